// The map terrain and the map fog: the tiles' values, the move-cost rule, every map room laid on
// the hex grid, fog cleared by what the player owns and never returning, and the grass tiles'
// countryside pictures.
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "map_fixture.h"
#include "platform/assets.h"
#include "strategic_map/art.h"
#include "strategic_map/terrain.h"

namespace map_test {
namespace {

namespace sm = strategic_map;

constexpr const char* kNational = "karta_Kampain_GK_SSSR";
constexpr const char* kBattle = "Map_ZB_v4";

TEST(MoveCost, ADivisionEntersOpenGroundButNeverABlockedHex) {
  struct Case {
    int points, cost;
    bool enters;
  };
  const Case cases[] = {{2, 1, true},    {1, 1, true},    {0, 1, false},
                        {2, 100, false}, {1, 100, false}, {2, 2, true}};
  for (const Case& c : cases) EXPECT_EQ(sm::can_enter(c.points, c.cost), c.enters) << c.points;
}

TEST(Terrain, EachKindTakesItsCostGroundAndDecoration) {
  struct Case {
    const char* type;
    int cost, ground, variants;
    std::set<int> decorations;  // the pictures it may show; empty: none
  };
  const std::vector<Case> cases = {
      {"ob_Terr_Stop", 100, 0, 3, {}},        {"ob_Terr_Pysto", 1, 0, 3, {}},
      {"ob_Terr_Pysto2", 1, 1, 3, {}},        {"ob_Terr_Pysto3", 1, 9, 3, {}},
      {"ob_Terr_Pysto4", 1, 3, 3, {}},        {"ob_Terr_Pysto5", 1, 4, 3, {}},
      {"ob_Terr_Les_A", 100, 0, 3, {11, 12}}, {"ob_Terr_Les_B", 100, 0, 3, {13, 14}},
      {"ob_Terr_Les_C", 100, 0, 3, {15, 16}}, {"ob_Terr_Les_D", 100, 0, 3, {17}},
      {"ob_Terr_Oazis", 100, 0, 3, {18, 19}}, {"ob_Terr_Trava_1", 1, 0, 3, {}}};
  DataDir d;
  auto h = game(d);
  enter_map(*h, kBattle);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto* t = static_cast<ob_Osn_Terr_Map*>(h->world().create(c.type, 5000, 5000));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Rashod_Xoda, c.cost);
    EXPECT_EQ(t->osn_Fon_KT, c.ground);
    EXPECT_EQ(t->max_sp, c.variants);
    if (c.decorations.empty())
      EXPECT_EQ(t->Dop_Fon_SP, 0);
    else
      EXPECT_TRUE(c.decorations.count(t->Dop_Fon_SP)) << t->Dop_Fon_SP;
    // Lower tiles draw in front of higher ones.
    EXPECT_EQ(t->depth, -5000);
  }
}

TEST(Terrain, AForestTakesItsSecondDecorationInAboutAThirdOfItsTiles) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, kBattle);
  int second = 0;
  constexpr int kTiles = 600;
  for (int i = 0; i < kTiles; ++i) {
    auto* t = h->world().create<ob_Terr_Les_A>(5000, 5000 + i);
    if (t->Dop_Fon_SP == 12) {
      ++second;
      EXPECT_EQ(t->x_les, 105);
      EXPECT_EQ(t->y_les, 110);
    } else {
      EXPECT_EQ(t->Dop_Fon_SP, 11);
      EXPECT_EQ(t->y_les, 125);
    }
  }
  EXPECT_NEAR(second / double(kTiles), 0.35, 0.06);
}

TEST(Terrain, EveryMapRoomLiesOnTheHexGridLargerThanTheView) {
  const char* rooms[] = {"karta_Kampain_GK_SSSR",
                         "karta_Kampain_GK_Germ",
                         "karta_Kampain_GK_WB",
                         "karta_Kampain_GK_Franc",
                         "karta_Kampain_GK_USSA",
                         "Map_Sxvatka",
                         "Map_ZB_v1",
                         "Map_ZB_v2",
                         "Map_ZB_v3",
                         "Map_ZB_v4",
                         "Map_ZB_v5",
                         "Map_ZB_v6",
                         "Map_ZB_v7",
                         "Map_ZB_v8",
                         "Map_ZB_v9",
                         "Map_ZB_v10",
                         "Map_ZB_v11",
                         "Map_ZB_v12",
                         "Map_ZB_Pes_v1",
                         "Map_ZB_Pes_v2",
                         "Map_ZB_Pes_v3",
                         "Map_ZB_Pes_v4",
                         "Map_ZB_Pes_v5"};
  DataDir d;
  auto h = game(d);
  std::set<std::vector<int>> layouts;
  for (const char* room : rooms) {
    SCOPED_TRACE(room);
    enter_map(*h, room);
    World& w = h->world();
    EXPECT_GE(w.room_width(), 1600);
    EXPECT_GE(w.room_height(), 900);
    std::set<std::pair<int, int>> places;
    std::vector<int> layout;
    int open = 0, sand = 0;
    w.each<ob_Osn_Terr_Map>([&](ob_Osn_Terr_Map& t) {
      const int row = static_cast<int>(std::lround((t.y - sm::kHexRow / 2) / sm::kHexRow));
      EXPECT_DOUBLE_EQ(t.y, sm::hex_y(row));
      const double col = (t.x - sm::hex_x(0, row)) / sm::kHexAcross;
      EXPECT_DOUBLE_EQ(col, std::floor(col)) << t.x << "," << t.y;
      EXPECT_TRUE(places.insert({int(t.x), int(t.y)}).second) << "two tiles on one hex";
      layout.push_back(t.Rashod_Xoda * 16 + t.osn_Fon_KT + t.Dop_Fon_SP * 1000);
      if (t.Rashod_Xoda == 1) ++open;
      if (t.osn_Fon_KT == 9) ++sand;
    });
    EXPECT_GT(open, static_cast<int>(places.size()) / 3);
    const bool desert = std::string(room).find("Pes") != std::string::npos;
    EXPECT_EQ(sand > open / 2, desert) << "desert maps lie on sand, the others do not";
    layouts.insert(layout);
  }
  EXPECT_EQ(layouts.size(), std::size(rooms)) << "every map is a map of its own";
}

TEST(Terrain, TheStartUpCheckFindsMapRoomsOffTheGrid) {
  struct Case {
    const char* room;
    const char* finding;  // empty: sound
  };
  const Case cases[] = {
      {"@room M 1600 900\nob_Karta_Pole 0 0\nob_Terr_Pysto 105 70\nob_Terr_Stop 210 210\n", ""},
      {"@room M 1600 900\nob_Karta_Pole 0 0\nob_Terr_Pysto 100 70\n", "off the hex grid"},
      {"@room M 1600 900\nob_Karta_Pole 0 0\nob_Terr_Pysto 105 100\n", "off the hex grid"},
      {"@room M 1600 900\nob_Karta_Pole 0 0\nob_Terr_Pysto 105 70\nob_Terr_Les_A 105 70\n",
       "a second terrain tile on one hex"},
      {"@room M 1600 900\nob_Karta_Pole 0 0\nob_Terr_Pysto 2205 70\n", "outside the room"},
      {"@room M 1000 900\nob_Karta_Pole 0 0\nob_Terr_Pysto 105 70\n", "smaller than the view"},
      {"@room M 1600 900\nob_Karta_Pole 0 0\n", "without terrain"},
      // Rooms without a map ground are not map rooms.
      {"@room M 800 600\nob_Terr_Pysto 3 3\n", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    Registry r;
    register_game(r);
    ASSERT_EQ(r.add_room_file(c.room, "strategic_map/rooms/M.room"), "");
    std::vector<std::string> found;
    for (std::string& f : sm::check_map_rooms(r))
      if (f.find("/M.room") != std::string::npos) found.push_back(f);
    if (*c.finding == 0) {
      EXPECT_TRUE(found.empty()) << found.front();
    } else {
      ASSERT_EQ(found.size(), 1u);
      EXPECT_NE(found[0].find(c.finding), std::string::npos) << found[0];
    }
  }
}

TEST(MapFog, ANationalMapKeepsNoFogABattleMapOneTileAHex) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, kNational);
  EXPECT_GT(h->count("ob_Osn_Terr_Map"), 100);
  EXPECT_EQ(h->count("ob_KF_Tuman"), 0);
  enter_map(*h, kBattle);
  EXPECT_EQ(h->count("ob_KF_Tuman"), h->count("ob_Osn_Terr_Map"));
  // A city placed on a map marks it national: its fog goes in the next frame.
  h->world().create<ob_Osn_Gorod>(-500, -500)->Igrok = 2;
  h->frames(1);
  EXPECT_EQ(h->count("ob_KF_Tuman"), 0);
}

// The fog tiles left on the hex at (x, y) and on its six neighbours.
int fog_around(Harness& h, double x, double y) {
  int n = 0;
  h.world().each<ob_KF_Tuman>([&](ob_KF_Tuman& f) {
    if (std::hypot(f.x - x, f.y - y) < 215) ++n;
  });
  return n;
}

TEST(MapFog, ClearedAroundWhatThePlayerOwnsAndNeverComesBack) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, kBattle);
  World& w = h->world();
  const double x = sm::hex_x(4, 4), y = sm::hex_y(4);
  ASSERT_EQ(fog_around(*h, x, y), 7);
  struct Case {
    const char* what;
    int owner;
    bool clears;
  };
  const Case cases[] = {{"ob_Osn_Shtab", 2, false},
                        {"ob_Osn_Vnech_Stroi", 2, false},
                        {"ob_Osn_Gorod", 2, false},
                        {"ob_Osn_Shtab", 1, true},
                        {"ob_Osn_Vnech_Stroi", 1, true}};
  double cx = sm::hex_x(2, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " of side " + std::to_string(c.owner));
    cx += 630;
    const double cy = sm::hex_y(2 + (c.owner == 1 ? 4 : 0));
    const int before = fog_around(*h, cx, cy);
    Instance* i = w.create(c.what, cx, cy);
    ASSERT_NE(i, nullptr);
    // On this one only: the map's own structures keep their owner.
    ASSERT_TRUE(set_field(*i, "Igrok", std::to_string(c.owner)));
    if (std::string(c.what) == "ob_Osn_Gorod") {
      // A city marks a national map; here only its owner is under test.
      i->destroy();
      h->frames(1);
      continue;
    }
    h->frames(2);
    EXPECT_EQ(fog_around(*h, cx, cy), c.clears ? 0 : before);
    // Moved away (or gone), the cleared hexes stay clear; a side-2 one cleared nothing.
    i->x = -2000;
    h->frames(2);
    EXPECT_EQ(fog_around(*h, cx, cy), c.clears ? 0 : before);
    i->destroy();
    h->frames(1);
  }
  // A hex two rings away from everything kept its fog.
  EXPECT_EQ(fog_around(*h, x, y), 7);
}

TEST(MapFog, AfterTheWholeStateSaveTheFogStillClearsAndClearedHexesStayClear) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, kBattle);
  World& w = h->world();
  const double ax = sm::hex_x(2, 2), ay = sm::hex_y(2), bx = sm::hex_x(7, 4), by = sm::hex_y(4);
  auto* first = w.create<ob_Osn_Vnech_Stroi>(ax, ay);
  first->Igrok = 1;
  h->frames(2);
  ASSERT_EQ(fog_around(*h, ax, ay), 0);
  const int fog = h->count("ob_KF_Tuman");
  first->destroy();
  h->frames(1);
  const std::string saved = w.save_state();
  ASSERT_TRUE(w.load_state(saved));
  h->frames(1);
  EXPECT_EQ(h->count("ob_KF_Tuman"), fog);
  EXPECT_EQ(fog_around(*h, ax, ay), 0);
  ASSERT_EQ(fog_around(*h, bx, by), 7);
  h->world().create<ob_Osn_Vnech_Stroi>(bx, by)->Igrok = 1;
  h->frames(2);
  EXPECT_EQ(fog_around(*h, bx, by), 0);
}

TEST(MapFog, DrawnInPiecesThatRepaintOnlyWhereTheFogChanged) {
  DataDir d;
  auto h = game(d);
  h->game().canvas().set_raster(true);
  enter_map(*h, kBattle);
  h->frames(2);
  Canvas& c = h->game().canvas();
  const int settled = c.layers_painted();
  h->frames(3);
  EXPECT_EQ(c.layers_painted(), settled) << "nothing changed: nothing painted";
  auto* s = h->world().create<ob_Osn_Vnech_Stroi>(sm::hex_x(2, 2), sm::hex_y(2));
  s->Igrok = 1;
  h->frames(3);
  const int repainted = c.layers_painted() - settled;
  EXPECT_GT(repainted, 0);
  EXPECT_LE(repainted, 4) << "only the fog pieces round the cleared hexes";
}

// SCIENCE frees the textures on the way to the research board; the map's last frame still shows
// its terrain from the pieces it painted, instead of painting them all again for one frame.
TEST(MapTerrain, TheFrameThatLeavesForTheResearchBoardPaintsNoPieceAgain) {
  DataDir d;
  auto h = game(d);
  Canvas& c = h->game().canvas();
  c.set_raster(true);
  enter_map(*h, kNational);
  h->frames(2);
  ASSERT_GT(c.layers_painted(), 0);
  int before = 0, leaving = -1;
  std::string left_for;
  h->before_frame = [&] { before = c.layers_painted(); };
  h->after_frame = [&] {
    if (leaving < 0 && h->world().room() != kNational) {
      leaving = c.layers_painted() - before;
      left_for = h->world().room();
    }
  };
  ASSERT_TRUE(tap<ob_MM_Nauka>(*h));
  h->frames(3);
  h->before_frame = h->after_frame = nullptr;
  EXPECT_EQ(left_for, "rm_ZN_R");
  EXPECT_EQ(leaving, 0);
}

// A new game's national map opens under the shutter: the pieces its leaves still hide are
// painted as they uncover them, and the opened map shows what painting it whole shows.
TEST(MapTerrain, UnderTheShutterAPieceIsPaintedOnceUncoveredAndTheOpenedMapIsWhole) {
  DataDir d;
  auto h = game(d, false);
  Canvas& c = h->game().canvas();
  c.set_raster(true);
  // The first start (English, sound on), then GLOBAL MAP, DOMINATION and the USSR from the
  // modes page, which no plank of the top page opens.
  h->frames(2);
  h->tap(560, 700);
  h->frames(2);
  h->tap(1040, 700);
  h->frames(60);
  ASSERT_TRUE(h->set("ob_Sozdanie_Game", "Menu", "2"));
  ASSERT_TRUE(h->set("ob_Osn_MenuDelo", "Aktiv", "1"));
  h->frames(50);
  h->tap(1425, 155);
  h->frames(50);
  h->tap(1425, 475);
  h->frames(50);
  std::vector<int> painted;  // pieces painted in each frame on the map while the shutter opens
  int before = 0;
  h->before_frame = [&] { before = c.layers_painted(); };
  h->after_frame = [&] {
    const auto* shutter = h->world().first<ob_Parametri_Games_Sxvatka>();
    // From the map's first frame on (not the menu's last, which enters it at its end).
    if (h->world().room() == kNational && h->world().last_cost().room_ms == 0 && shutter &&
        shutter->oborot > 0)
      painted.push_back(c.layers_painted() - before);
  };
  h->tap(1425, 155);
  h->frames(60);
  h->before_frame = h->after_frame = nullptr;
  ASSERT_EQ(h->world().room(), kNational);
  ASSERT_GE(painted.size(), 10u);
  const int all = std::accumulate(painted.begin(), painted.end(), 0);
  EXPECT_GT(painted[0], 0) << "the middle, seen at once";
  EXPECT_LT(painted[0], all) << "the first frame paints only what the leaves leave in view";
  // Once open, a map whose every piece is painted again at once looks the same.
  h->frames(5);
  const std::vector<uint32_t> spread = h->screen_pixels();
  h->world().flush_textures();
  const int repainted = c.layers_painted();
  h->frames(1);
  EXPECT_GT(c.layers_painted(), repainted);
  EXPECT_EQ(differing_pixels(spread, h->screen_pixels()), 0);
}

// An attack opens its battle map from the national map: the pieces its first frame shows are
// painted between the room's creation and that frame, and show what painting them in the frame
// shows; a tile changed in between is shown as it is now.
TEST(MapTerrain, PiecesPaintedBeforeTheBattleMapsFirstFrameShowWhatThatFrameWouldPaint) {
  struct Entry {
    std::string room;
    std::vector<uint32_t> first;  // the battle map's first frame
    int taken = 0;                // pieces taken as painted ahead
  };
  auto enter = [](bool ahead, bool change) {
    DataDir d;
    auto h = game(d);
    Canvas& c = h->game().canvas();
    c.set_raster(true);
    c.set_layers_ahead(ahead);
    auto* record = enter_map(*h, kNational);
    h->frames(2);
    record->klass_Ter = 1;
    record->Aktiv_Perexod = 2;
    h->frames(1);  // asks for the battle map, made as the frame ends
    Entry e;
    e.room = h->world().room();
    if (change) {
      // The tile nearest the middle of the view takes the other ground.
      const View& v = h->world().view;
      ob_Osn_Terr_Map* middle = nullptr;
      auto off = [&](const Instance& t) {
        return std::hypot(t.x - v.x - v.w / 2, t.y - v.y - v.h / 2);
      };
      h->world().each<ob_Osn_Terr_Map>([&](ob_Osn_Terr_Map& t) {
        if (!middle || off(t) < off(*middle)) middle = &t;
      });
      if (middle) middle->osn_Fon_KT = middle->osn_Fon_KT == 9 ? 0 : 9;
    }
    const int taken = c.layers_taken_ahead();
    h->frames(1);
    e.first = h->screen_pixels();
    e.taken = c.layers_taken_ahead() - taken;
    return e;
  };
  const Entry painted_there = enter(false, false), ahead = enter(true, false);
  ASSERT_TRUE(painted_there.room.starts_with("Map_ZB_")) << painted_there.room;
  ASSERT_EQ(ahead.room, painted_there.room) << "the same game, the same map";
  EXPECT_EQ(painted_there.taken, 0);
  EXPECT_GE(ahead.taken, 6) << "the terrain in view, at least";
  EXPECT_TRUE(ahead.first == painted_there.first) << "pixel for pixel";

  const Entry changed_there = enter(false, true), changed_ahead = enter(true, true);
  EXPECT_FALSE(changed_there.first == painted_there.first) << "the change shows";
  EXPECT_TRUE(changed_ahead.first == changed_there.first) << "pixel for pixel";
  EXPECT_GT(changed_ahead.taken, 0);
  EXPECT_LT(changed_ahead.taken, ahead.taken) << "the pieces the tile reaches are painted again";
}

TEST(GrassTile, ShowsTheCountrysideBuildingOfItsMarkAtTwoPlaces) {
  DataDir d;
  auto h = game(d);
  enter_map(*h, kNational);
  World& w = h->world();
  ob_Terr_Trava_1* grass = nullptr;
  w.each<ob_Terr_Trava_1>([&](ob_Terr_Trava_1& g) {
    const double vx = g.x - w.view.x, vy = g.y - w.view.y;
    if (!grass && vx > 400 && vx < 1200 && vy > 200 && vy < 600) grass = &g;
  });
  ASSERT_NE(grass, nullptr) << "a grass tile in view";
  EXPECT_EQ(grass->stroika_N1, 0);
  auto pictures = [&](const char* name) {
    h->record(true);
    h->frames(1);
    h->record(false);
    // A tile reaching into several pieces is painted in each of them.
    std::set<std::pair<double, double>> at;
    for (const DrawCall& call : h->game().canvas().calls())
      if (call.kind == DrawCall::Sprite && call.what == name) at.insert({call.x, call.y});
    return std::vector<std::pair<double, double>>(at.begin(), at.end());
  };
  EXPECT_TRUE(pictures("ris_STR_Neft").empty());
  grass->stroika_N1 = 13;
  const auto oil = pictures("ris_STR_Neft");
  ASSERT_EQ(oil.size(), 2u);
  const double gx = grass->x, gy = grass->y;
  using Places = std::vector<std::pair<double, double>>;
  const Places one = {{gx - 32, gy - 25}, {gx + 29, gy + 26}};
  const Places two = {{gx - 30, gy + 29}, {gx + 33, gy - 26}};
  EXPECT_TRUE(oil == one || oil == two);
  // A new mark shows at the same places; 0, or a type without a picture, shows nothing.
  grass->stroika_N1 = 8;
  const auto farm = pictures("ris_STR_Zemledel");
  EXPECT_EQ(farm, oil);
  for (int none : {0, 12}) {
    grass->stroika_N1 = none;
    EXPECT_TRUE(pictures("ris_STR_Zemledel").empty()) << none;
  }
}

}  // namespace
}  // namespace map_test
