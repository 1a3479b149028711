// Pictures made ahead for some rooms alone are held only near them: far away their pixels and
// kept textures go, and they come back, made ahead again and the same, as the player returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "shell/main_menu.h"
#include "shell/shell_assets.h"
#include "strategic_map/bar.h"
#include "tests/harness.h"

using namespace stalvorn;

namespace {

constexpr int kW = 640, kH = 360;

// Draws the picture its room names, straight, or painted into a layer from its pixels.
class ob_Near_Probe : public Instance {
  STALVORN_TYPE(ob_Near_Probe, Instance)
 public:
  std::string picture;
  int layer = 0;
  void on_draw(Canvas& c) override {
    if (picture.empty()) return;
    if (!layer) {
      c.draw_sprite(spr(picture), 0, 50, 40);
      return;
    }
    Canvas::Layer l;
    l.key = 91, l.version = 1, l.x = 50, l.y = 40, l.w = kW, l.h = kH;
    const std::string name = picture;
    l.paint = [name](Canvas& k) { k.draw_sprite(spr(name), 0, 50, 40); };
    c.cached_layers({l});
  }
  void fields(Archive& a) override {
    Instance::fields(a);
    STALVORN_FIELDS(a, picture, layer);
  }
};

// A board-like room that paints the desk into a layer, its map one room change before it, an
// arena-like room that draws the desk straight, and a room far from all three. The card is
// shown on the board alone, and held there and on its map.
void near_registration(Registry& r) {
  Assets& a = Assets::get();
  a.add_family("near_probe", [](Pixmap& pm, const AssetRow& row, int) {
    const int k = static_cast<int>(row.params[0]);
    for (int y = pm.first_row(); y < pm.end_row(); ++y)
      for (int x = 0; x < pm.width(); ++x)
        pm.set(x, y, make_colour((x * k) & 255, y & 255, (x ^ y) & 255), ((x + y) % 5 + 1) / 5.0);
  });
  for (auto [name, k] : {std::pair{"spr_near_desk", 3}, std::pair{"spr_near_card", 7}}) {
    a.add({name, AssetKind::Sprite, kW, kH, 1, 0, 0, "near_probe", {double(k)}});
    a.make_ahead(name);
  }
  a.hold_near("spr_near_desk", {"rm_Near_Map", "rm_Near_Board", "rm_Near_Arena"});
  a.keep_pixels_near("spr_near_desk", {"rm_Near_Map", "rm_Near_Board"});
  a.hold_near("spr_near_card", {"rm_Near_Map", "rm_Near_Board"});
  r.add<ob_Near_Probe>();
  struct Room {
    const char* name;
    const char* desk_drawn;  // "0" straight, "1" into a layer, "" not at all
    bool card;
  };
  for (const Room& room : {Room{"rm_Near_Map", "", false}, Room{"rm_Near_Board", "1", true},
                           Room{"rm_Near_Arena", "0", false}, Room{"rm_Near_Far", "", false}}) {
    RoomDef d;
    d.name = room.name;
    if (*room.desk_drawn)
      d.placements.push_back(
          {"ob_Near_Probe", 0, 0, {{"picture", "spr_near_desk"}, {"layer", room.desk_drawn}}, 1});
    if (room.card)
      d.placements.push_back({"ob_Near_Probe", 0, 0, {{"picture", "spr_near_card"}}, 1});
    r.add_room(d);
  }
}

bool wait_until(Harness& h, const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done() && std::chrono::steady_clock::now() < give_up) h.frames(1);
  return done();
}

}  // namespace

// The way a player goes: the map, the board, the arena, far away, the map and the board again.
// Far away both pictures hold nothing; near again they are made ahead with their textures, the
// board's first frame paints no picture, and every screen is the one a game that makes
// everything on first use shows.
TEST(HeldNear, PicturesFarAwayGoAndComeBackTheSameWhenThePlayerReturns) {
  const char* kWay[] = {"rm_Near_Map", "rm_Near_Board", "rm_Near_Arena",
                        "rm_Near_Far", "rm_Near_Map",   "rm_Near_Board"};
  std::vector<uint32_t> shots[2][std::size(kWay)];
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "made ahead" : "made on first use");
    HarnessOptions o;
    o.registration = near_registration;
    o.start = false;
    o.make_ahead = ahead;
    Harness h(o);
    h.game().canvas().set_raster(true);
    Assets& a = Assets::get();
    const Backend& b = *h.game().canvas().backend();
    const int desk = spr("spr_near_desk"), card = spr("spr_near_card");
    const auto kept = [&](int id) {
      bool k = false;
      return b.texture_bytes(id, 0, &k) > 0 && k;
    };
    for (size_t i = 0; i < std::size(kWay); ++i) {
      const std::string room = kWay[i];
      SCOPED_TRACE(room);
      if (ahead && room == "rm_Near_Board") {
        // Made ahead on the map, its texture kept, the desk's pixels beside its texture.
        EXPECT_TRUE(wait_until(h, [&] { return kept(card) && a.holds_pixels(desk, 0); }));
        EXPECT_FALSE(a.away(card));
      }
      const double painted = a.generation_ms();
      ASSERT_TRUE(h.room(room));
      h.frames(1);
      if (ahead && room == "rm_Near_Board") {
        EXPECT_EQ(a.generation_ms(), painted);
      }
      if (ahead && room == "rm_Near_Arena") {
        // The desk is drawn from its kept texture alone; the card is let go, its pixels at once
        // or, while they are still being written to the art cache (long on a loaded machine),
        // once written, and its texture once the room's first frame is drawn.
        EXPECT_TRUE(wait_until(h, [&] {
          return kept(desk) && !a.holds_pixels(desk, 0) && !a.holds_pixels(card, 0) &&
                 b.texture_bytes(card, 0) == 0;
        }));
        EXPECT_TRUE(a.away(card));
        EXPECT_FALSE(a.holds_pixels(card, 0));
      }
      if (ahead && room == "rm_Near_Far") {
        h.frames(30);
        for (int id : {desk, card}) {
          EXPECT_TRUE(a.away(id));
          EXPECT_FALSE(a.made(id, 0));  // nor made again by the work ahead
          EXPECT_EQ(b.texture_bytes(id, 0), 0u);
        }
      }
      shots[ahead][i] = h.screen_pixels();
    }
  }
  for (size_t i = 0; i < std::size(kWay); ++i)
    EXPECT_TRUE(shots[0][i] == shots[1][i]) << "screen " << i << " " << kWay[i];
}

// The game's own tables: every room they name is a room, and each picture is held in the room
// that shows it and in one a room change before it, and let go where neither is near: the desk
// at the menu's top page, from which no control leads to an arena, the campaign map's
// pictures on a battle map whose end is not near, and the main menu's on the maps.
TEST(HeldNear, TheGamesTablesHoldEachPictureWhereItIsShownAndLetItGoFarAway) {
  {
    Harness h;
    const std::vector<std::string> rooms = h.game().registry().assets().near_rooms();
    EXPECT_FALSE(rooms.empty());
    for (const std::string& room : rooms)
      EXPECT_NE(h.game().registry().room(room), nullptr) << room;
  }
  struct Case {
    const char* picture;
    std::vector<const char*> held;  // rooms where it is held
    std::vector<const char*> far;   // rooms where it is let go
  };
  const Case kCases[] = {
      {"ris_Fon_Nauka",
       {"rm_Arena_G", "karta_Kampain_GK_Germ", "rm_ZN_G"},
       {"ZB_Miss_R1", "rm_Osn_Menu"}},
      {"ris_Obvodka_GK_4",
       {"karta_Kampain_GK_WB", "rm_Kamp_GK"},
       {"rm_Osn_Menu", "Map_ZB_v3", "Map_Sxvatka"}},
      {"ris_Generals_Tabl", {"room_Miss_F", "ZB_Miss_F2"}, {"rm_Osn_Menu"}},
      {"fon_Menu_2",
       {"rm_Osn_Menu", "rm_Kamp_GK", "ZB_Miss_R1", "rm_Arena_G"},
       {"Map_ZB_v3", "karta_Kampain_GK_Germ", "Map_Sxvatka"}},
  };
  HarnessOptions o;
  o.make_ahead = true;
  Harness h(o);
  Assets& a = Assets::get();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.picture);
    const int id = a.sprite(c.picture);
    for (const char* room : c.held) {
      ASSERT_TRUE(h.room(room));
      EXPECT_FALSE(a.away(id)) << room;
    }
    for (const char* room : c.far) {
      ASSERT_TRUE(h.room(room));
      h.frames(2);  // nothing the room's first frames do asks for it
      EXPECT_TRUE(a.away(id)) << room;
    }
  }
}

// The desk the arena stands on is held at the menu only on the pages that lead to an arena: the
// top page, from which no control opens one, lets it go; the modes page (the program started
// with --modes) and the arena's own pages bring it back, made ahead with its kept texture, so
// that the arena's first frame finds it.
TEST(HeldNear, TheMenuHoldsTheArenasDeskOnlyOnThePagesThatLeadToAnArena) {
  struct Case {
    const char* what;
    bool modes;  // started with --modes
    int page;    // the page then shown, 0 the one it opens on
    bool held;
  };
  const Case kCases[] = {
      {"the top page", false, 0, false},
      {"the top page's settings", false, 27, false},
      {"the modes page", true, 0, true},
      {"an arena's nations, reached from the modes page", true, 31, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    HarnessOptions o;
    o.make_ahead = true;
    Harness h(o);
    Assets& a = h.game().registry().assets();
    const Backend& b = *h.game().canvas().backend();
    const int desk = a.sprite("ris_Fon_Nauka");
    if (c.modes) shell::open_first_menu_on_modes_page(h.world());
    ASSERT_TRUE(h.room("rm_Osn_Menu"));
    h.frames(2);
    ASSERT_EQ(shell::menu_page(h.world()), c.modes ? shell::kModesPage : shell::kTopPage);
    if (c.page) h.world().first<ob_Sozdanie_Game>()->Menu = c.page;
    bool kept = false;
    const auto held = [&] { return b.texture_bytes(desk, 0, &kept) > 0 && kept; };
    if (c.held) {
      EXPECT_TRUE(wait_until(h, held));
      EXPECT_FALSE(a.away(desk));
    } else {
      h.frames(60);
      EXPECT_TRUE(a.away(desk));
      EXPECT_FALSE(held());
      EXPECT_FALSE(a.holds_pixels(desk, 0));
    }
  }
}

// A map lets the main menu's pictures go; its menu page, whose EXIT leads to the main menu,
// brings them back, made ahead with their kept textures, and lets them go again as it closes.
// Left for the main menu from the open page, the menu's first frame paints none of them.
TEST(HeldNear, AMapHoldsTheMainMenusPicturesOnlyWhileItsMenuPageIsOpen) {
  for (const char* map : {"Map_ZB_v3", "karta_Kampain_GK_Germ"}) {
    SCOPED_TRACE(map);
    HarnessOptions o;
    o.make_ahead = true;
    Harness h(o);
    Assets& a = h.game().registry().assets();
    const Backend& b = *h.game().canvas().backend();
    std::vector<int> pictures;
    for (const char* name : shell::kMainMenuPictures) pictures.push_back(a.sprite(name));
    const auto held = [&] {
      for (int id : pictures)
        for (int f = 0; f < a.sprite_row(id).frames; ++f) {
          bool kept = false;
          if (a.away(id) || b.texture_bytes(id, f, &kept) == 0 || !kept) return false;
        }
      return true;
    };
    const auto none_held = [&] { return all_let_go(h, pictures); };
    ASSERT_TRUE(h.room(shell::kMainMenuRoom));
    EXPECT_TRUE(wait_until(h, held));
    ASSERT_TRUE(h.room(map));
    EXPECT_TRUE(wait_until(h, none_held));  // one being written to the art cache goes after
    auto* hub = h.world().first<ob_MM_obnovit>();
    ASSERT_NE(hub, nullptr);
    hub->Aktiv_M = strategic_map::kPageMenu;
    EXPECT_TRUE(wait_until(h, held));
    hub->Aktiv_M = strategic_map::kPageMain;
    EXPECT_TRUE(wait_until(h, none_held));
    hub->Aktiv_M = strategic_map::kPageMenu;
    EXPECT_TRUE(wait_until(h, held));
    const double painted = a.generation_ms();
    ASSERT_TRUE(h.room(shell::kMainMenuRoom));
    h.frames(1);
    EXPECT_EQ(a.generation_ms(), painted);
  }
}
