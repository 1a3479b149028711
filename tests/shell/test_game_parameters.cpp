// The game-parameters record: the ally and enemy draw, the room transitions and the shutter.
#include <chrono>
#include <set>

#include "tests/shell/shell_fixture.h"

namespace shell_test {
namespace {

// The quick-battle launcher of a later part, known here only by its name.
// Kept, with empty map rooms: the transitions are under test, not what the real ones then start.
namespace fake {
class ob_Parametri_Bistr_Boi : public Instance {
  STALVORN_TYPE(ob_Parametri_Bistr_Boi, Instance)
 public:
  ob_Parametri_Bistr_Boi() { persistent = true; }
};
}  // namespace fake

// Rooms of later parts of the game, empty, and the launcher.
void map_rooms(Registry& r) {
  r.add<fake::ob_Parametri_Bistr_Boi>();
  for (const char* name :
       {"karta_Kampain_GK_SSSR", "karta_Kampain_GK_Germ", "Map_Sxvatka", "Zona_Boia"}) {
    RoomDef d;
    d.name = name;
    r.add_room(d);
  }
  for (int i = 1; i <= 12; ++i) {
    RoomDef d;
    d.name = "Map_ZB_v" + std::to_string(i);
    r.add_room(d);
  }
  for (int i = 1; i <= 5; ++i) {
    RoomDef d;
    d.name = "Map_ZB_Pes_v" + std::to_string(i);
    r.add_room(d);
  }
}

struct DrawCase {
  int slog;
  int enemies;         // of slots 2 to 5
  double slot2_enemy;  // share of games in which slot 2 is an enemy
  double slot5_enemy;
};

class TeamDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(TeamDraw, GivesEachDifficultyItsAlliesAndEnemies) {
  const DrawCase c = GetParam();
  HarnessOptions o;
  o.seed = 20240 + static_cast<uint64_t>(c.slog);
  Harness h(o);
  constexpr int kGames = 4000;
  std::vector<ob_Parametri_Games_Sxvatka*> games;
  for (int i = 0; i < kGames; ++i) {
    auto* g = h.world().create<ob_Parametri_Games_Sxvatka>(0, 0);
    g->Slog = c.slog;
    g->Aktiv_Perexod = 0;  // no room change, as the quick battle makes it
    games.push_back(g);
  }
  h.frames(1);
  int slot2 = 0, slot5 = 0;
  for (auto* g : games) {
    ASSERT_EQ(g->Game_1, 1);
    ASSERT_EQ(g->rasch_Slot, 0);
    int enemies = 0;
    for (int k = 2; k <= 5; ++k) {
      ASSERT_TRUE(*g->team(k) == 1 || *g->team(k) == 2);
      enemies += *g->team(k) == 2;
    }
    ASSERT_EQ(enemies, c.enemies);
    slot2 += g->Game_2 == 2;
    slot5 += g->Game_5 == 2;
  }
  EXPECT_NEAR(slot2 / double(kGames), c.slot2_enemy, 0.03);
  EXPECT_NEAR(slot5 / double(kGames), c.slot5_enemy, 0.03);
}

// Training: two enemies, slot 2 in about 62 % of games, slot 5 in 38 %; confrontation: one ally,
// slot 5 in about half the games; the hard scenarios and the quick battle: all enemies.
INSTANTIATE_TEST_SUITE_P(Difficulties, TeamDraw,
                         ::testing::Values(DrawCase{1, 2, 0.625, 0.375}, DrawCase{2, 3, 0.958, 0.5},
                                           DrawCase{3, 4, 1, 1}, DrawCase{4, 4, 1, 1},
                                           DrawCase{0, 4, 1, 1}),
                         [](const auto& i) { return "Slog" + std::to_string(i.param.slog); });

class Shutter : public ::testing::TestWithParam<int> {};  // Audio

TEST_P(Shutter, ClosesIn20FramesEntersTheMapAndOpensIn17) {
  const int audio = GetParam();
  DataDir dir;
  auto h = game_on(dir, map_rooms);
  first_run(*h, false, audio == 1);
  show_page(*h, 50);
  tap_plank(*h, 2);  // CONFRONTATION
  settle(*h);
  ASSERT_EQ(menu(*h)->Menu, 3);
  h->game().audio().clear_started();
  tap_plank(*h, 2);  // Germany
  auto* g = h->world().first<ob_Parametri_Games_Sxvatka>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->SXVATKA, 0);
  EXPECT_EQ(g->Koord_Map, 102);
  EXPECT_EQ(g->Slog, 2);
  EXPECT_EQ(g->Epoxa, 1);
  EXPECT_EQ(g->Igrok, 1);
  EXPECT_EQ(g->Osnovn_Igrok_1, 1);
  for (int f = 1; f <= 19; ++f) {
    h->frames(1);
    ASSERT_EQ(g->oborot, 1) << "frame " << f;
    ASSERT_LT(g->left_x_ST, -5);
  }
  EXPECT_EQ(started(*h, "sn_Kolon_Stop"), false);
  h->frames(1);  // the 20th: closed
  EXPECT_EQ(g->left_x_ST, -5);
  EXPECT_EQ(g->oborot, 2);
  EXPECT_EQ(g->Aktiv_Perexod, 1);
  EXPECT_EQ(started(*h, "sn_Kolon_Stop"), audio == 1);
  EXPECT_EQ(h->world().room(), "rm_Osn_Menu");
  h->frames(1);  // the 21st: the national map is entered, the menu music stops
  EXPECT_EQ(h->world().room(), "karta_Kampain_GK_Germ");
  EXPECT_EQ(g->Aktiv_Perexod, 0);
  EXPECT_FALSE(h->game().audio().is_playing("sn_MiuzNach"));
  EXPECT_EQ(h->world().first<ob_Parametri_Games_Sxvatka>(), g);  // it crossed with the game
  for (int f = 2; f <= 16; ++f) {
    h->frames(1);
    ASSERT_EQ(g->oborot, 2) << "opening frame " << f;
  }
  h->frames(1);  // the 17th frame of the opening
  EXPECT_EQ(g->oborot, 0);
  EXPECT_EQ(g->left_x_ST, -850);
  EXPECT_FALSE(h->game().audio().is_playing("sn_Kolon_Dvig"));
  if (audio == 0) {
    EXPECT_TRUE(h->game().audio().started().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(SoundOnAndOff, Shutter, ::testing::Values(1, 0),
                         [](const auto& i) { return i.param ? "SoundOn" : "SoundOff"; });

// The nation chosen, the shutters close from that very frame: their leaves are made while the
// page of nations is open, and no frame of the closing paints a picture of its own.
TEST(GameParameters, TheShutterLeavesAreMadeWhileTheNationsAreChosen) {
  DataDir dir;
  auto h = game_on(dir, map_rooms, true);
  h->game().canvas().set_raster(true);
  first_run(*h, false, false);
  show_page(*h, 50);
  tap_plank(*h, 2);  // CONFRONTATION
  settle(*h);
  ASSERT_EQ(menu(*h)->Menu, 3);
  Assets& a = Assets::get();
  const auto made = [&] {
    return a.made(spr("ris_Ob_Stvorka_A"), 0) && a.made(spr("ris_Ob_Stvorka_B"), 0);
  };
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!made() && std::chrono::steady_clock::now() < give_up) h->frames(1);
  ASSERT_TRUE(made());
  const double painted = a.generation_ms();
  tap_plank(*h, 2);  // Germany
  auto* g = h->world().first<ob_Parametri_Games_Sxvatka>();
  ASSERT_NE(g, nullptr);
  for (int f = 0; f < 60 && g->oborot != 2; ++f) h->frames(1);
  EXPECT_EQ(g->oborot, 2) << "closed";
  EXPECT_EQ(a.generation_ms(), painted);
  h->game().canvas().set_raster(false);
}

TEST(GameParameters, ShutterLeavesMeetInTheMiddleOfTheScreenWhenClosed) {
  Harness h;
  auto* g = h.world().create<ob_Parametri_Games_Sxvatka>(0, 0);
  g->Aktiv_Perexod = 0;
  g->oborot = 1;  // one step from closing
  g->left_x_ST = -10;
  g->skor_Sten = 25;
  h.record(true);
  h.frames(1);
  ASSERT_EQ(g->left_x_ST, -5);
  int found = 0;
  for (const DrawCall& c : h.game().canvas().calls()) {
    if (c.what == "ris_Ob_Stvorka_A") {
      EXPECT_EQ(c.x + 805, 800);  // its right edge
      ++found;
    }
    if (c.what == "ris_Ob_Stvorka_B") {
      EXPECT_LT(c.scale_x, 0);  // mirrored: it spans from x - 805 to x
      EXPECT_EQ(c.x - 805, 800);
      ++found;
    }
  }
  EXPECT_EQ(found, 2);
}

TEST(GameParameters, ATransitionWithoutItsRoomDoesNothingVisibleAndLogsOneLine) {
  Harness h;  // no national or battle maps in this build yet
  if (h.world().room_exists("karta_Kampain_GK_SSSR")) GTEST_SKIP() << "the maps are built";
  h.tap(kRuX, kViborY);
  h.tap(kRuX, kViborY);
  settle(h);
  show_page(h, 3);
  clear_log();
  tap_plank(h, 1);
  h.frames(3);
  EXPECT_EQ(h.count("ob_Parametri_Games_Sxvatka"), 0);
  EXPECT_EQ(plank<1>(h)->Aktiv, 3);  // still at rest, still tappable
  EXPECT_EQ(logged_lines().size(), 1u);

  // Made some other way, the record logs once and stays idle without closing the shutters.
  clear_log();
  auto* g = h.world().create<ob_Parametri_Games_Sxvatka>(0, 0);
  g->Koord_Map = 101;
  g->Igrok = 1;
  h.frames(5);
  EXPECT_EQ(g->oborot, 0);
  EXPECT_EQ(g->Aktiv_Perexod, 0);
  g->Aktiv_Perexod = 2;
  g->klass_Ter = 1;
  h.frames(2);
  g->Aktiv_Perexod = 3;
  h.frames(2);
  EXPECT_EQ(h.world().room(), "rm_Osn_Menu");
  EXPECT_EQ(logged_lines().size(), 3u);
}

TEST(GameParameters, BattleMapsAreDrawnByTerrainAndTheReturnFindsTheSameMap) {
  DataDir dir;
  auto h = game_on(dir, map_rooms);
  h->frames(1);
  auto* g = h->world().create<ob_Parametri_Games_Sxvatka>(0, 0);
  g->Aktiv_Perexod = 0;
  std::set<std::string> normal, desert;
  for (int i = 0; i < 120; ++i) {
    g->klass_Ter = i % 2 ? 2 : 1;
    g->Aktiv_Perexod = 2;
    h->frames(1);
    EXPECT_EQ(g->Aktiv_Perexod, 0);
    EXPECT_EQ(g->klass_Ter, 0);
    EXPECT_EQ(g->Klass_Audio, i % 2 ? 2 : 1);
    (i % 2 ? desert : normal).insert(h->world().room());
  }
  EXPECT_EQ(normal.size(), 12u);
  EXPECT_EQ(desert.size(), 5u);
  EXPECT_EQ(*desert.begin(), "Map_ZB_Pes_v1");

  g->Terr_VzV = 0;
  g->Terr_VzV2 = 4;  // a battle fought from desert map 4
  for (int battle = 0; battle < 2; ++battle) {
    h->room("Zona_Boia");
    g->Aktiv_Perexod = 3;
    h->frames(1);
    EXPECT_EQ(h->world().room(), "Map_ZB_Pes_v4");
    EXPECT_EQ(g->Karta_N2, 0);
    EXPECT_EQ(g->Terr_VzV2, 4);
  }
  // A quick battle returns to its staging map instead.
  h->world().create<fake::ob_Parametri_Bistr_Boi>(0, 0);
  g->Aktiv_Perexod = 3;
  h->frames(1);
  EXPECT_EQ(h->world().room(), "Map_Sxvatka");
}

TEST(GameParameters, TheMapWaitsForASideToMoveAndTheRecordLeavesWhenAsked) {
  DataDir dir;
  auto h = game_on(dir, map_rooms);
  h->frames(1);
  auto* g = h->world().create<ob_Parametri_Games_Sxvatka>(0, 0);
  g->Aktiv_Perexod = 1;
  g->Koord_Map = 101;
  h->frames(3);
  EXPECT_EQ(g->Aktiv_Perexod, 1);  // Igrok 0: waits
  g->Igrok = 1;
  h->frames(1);
  EXPECT_EQ(h->world().room(), "karta_Kampain_GK_SSSR");
  g->Sistem_D = 2;
  h->frames(1);
  EXPECT_EQ(h->count("ob_Parametri_Games_Sxvatka"), 0);
}

}  // namespace
}  // namespace shell_test
