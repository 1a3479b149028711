// The map computer player: its scores, its progress strip, its five cycles a turn, and the real
// divisions it moves on a battle map.
#include <gtest/gtest.h>

#include <memory>

#include "divisions/division.h"
#include "map_fixture.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/map_objects.h"
#include "tests/divisions/ready_division.h"
#include "tests/harness.h"

namespace map_ai_test {
namespace {

using namespace stalvorn;
namespace sm = strategic_map;

// The score is the base less distance / 105, plus the stores divided by 100 and rounded up. The
// rich structure works out as 80 - 40 + 15 = 55, above the human division's 80 - 30 = 50. A single
// unit of stores at distance 420 gives 80 - 4 + 1 = 77.
TEST(TargetScore, DistanceCostsAPointPer105PixelsAndStoresAddAPointPerStarted100) {
  struct Case {
    double base, distance;
    int stores;
    double score;
  };
  const Case cases[] = {
      {80, 0, 0, 80},            // touching
      {80, 30 * 105, 0, 50},     // a human division 30 hexes' worth away
      {80, 40 * 105, 1500, 55},  // a rich structure further away beats it
      {80, 420, 1, 77},          // a single unit of stores is a whole point
      {80, 52.5, 0, 79.5},       // half a step costs half a point
      {10, 0, 0, 10},            // the ruin above the map
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(sm::target_score(c.base, c.distance, c.stores), c.score)
        << c.base << " " << c.distance << " " << c.stores;
}

// The first two bars fill within one cycle each, a cartridge at each of phases 3, 4 and 5. The
// third gains one cartridge a cycle over cycles 2, 3 and 4, so it still shows 1 at cycle 3 phase 0
// and reaches 2 by phase 5.
TEST(ProgressStrip, EachBarFillsInItsOwnCyclesAndStaysFull) {
  struct Case {
    int cycle, phase, lit[3];
  };
  const Case cases[] = {
      {0, 0, {0, 0, 0}}, {0, 3, {1, 0, 0}}, {0, 4, {2, 0, 0}}, {0, 5, {3, 0, 0}},
      {0, 6, {3, 0, 0}}, {1, 0, {3, 0, 0}}, {1, 4, {3, 2, 0}}, {2, 0, {3, 3, 0}},
      {2, 3, {3, 3, 1}}, {3, 0, {3, 3, 1}}, {3, 5, {3, 3, 2}}, {4, 4, {3, 3, 3}},
  };
  for (const Case& c : cases)
    for (int bar = 0; bar < 3; ++bar)
      EXPECT_EQ(sm::cartridges_lit(bar, c.cycle, c.phase), c.lit[bar])
          << "bar " << bar << " cycle " << c.cycle << " phase " << c.phase;
}

// ---- the turn without divisions ----

struct Turn : ::testing::Test {
  // Declaration order matters here: the game is built on the data directory and the record comes
  // from the running game, so each member needs the one above it.
  map_test::DataDir d;
  std::unique_ptr<Harness> h = map_test::game(d);
  ob_Parametri_Games_Sxvatka* record = map_test::enter_map(*h, "Map_ZB_v2");
  void SetUp() override { record->Igrok_Atak = 1; }

  World& w() { return h->world(); }
  ob_AI_Game_2* ai() { return w().first<ob_AI_Game_2>(); }
  void end_turn() { ASSERT_TRUE(map_test::tap<ob_MM_Konec_Xoda>(*h)); }
  // Runs frames until the human has the move again; the frames it took, or -1.
  int until_human(int limit = 400) {
    // The frame runs before the check, so a success is at least 1 and the callers' test for >= 0
    // rules out only the -1.
    for (int i = 1; i <= limit; ++i) {
      h->frames(1);
      if (record->Igrok == 1) return i;
    }
    return -1;
  }
};

TEST_F(Turn, WithNoDivisionEachCycleFinishesAtOnceAndTheTurnComesBackAfterFive) {
  end_turn();
  ASSERT_EQ(record->Igrok, 2);
  ASSERT_EQ(ai()->Xod_AI, 1);
  // The cycle counter is back at 0 once the turn is over, so its peak has to be sampled after
  // every frame.
  int max_cycle = 0;
  bool computer_page = true;
  for (int i = 0; i < 40 && ai()->Xod_AI == 1; ++i) {
    h->frames(1);
    max_cycle = std::max(max_cycle, ai()->TAIM_CIKLOV);
    // The turn is checked again after the frame, because the frame that ends it may already have
    // brought the human's page back.
    if (ai()->Xod_AI == 1) computer_page = computer_page && map_test::hub(*h)->Aktiv_M == 0;
  }
  EXPECT_EQ(max_cycle, sm::kAiCycles);
  EXPECT_TRUE(computer_page) << "the bar hides its buttons while the computer plays";
  EXPECT_EQ(ai()->Xod_AI, 0);
  EXPECT_EQ(ai()->TAIM_CIKLOV, 0);
  EXPECT_GE(until_human(), 0);
  EXPECT_EQ(map_test::hub(*h)->Aktiv_M, sm::kPageMain);
}

TEST_F(Turn, FastMapSpeedRaisesTheFrameRateOnlyWhileTheComputerPlays) {
  for (int speed : {1, 2}) {
    w().first<ob_Sistem>()->Skor_Karta = speed;
    end_turn();
    h->frames(2);
    EXPECT_EQ(w().fps(), speed == 2 ? 45 : 30) << speed;
    EXPECT_GE(until_human(), 0) << speed;
    EXPECT_EQ(w().fps(), 30) << speed;
    // Both speeds run in the same game, so the bar's block is cleared by hand before the next End
    // Turn.
    map_test::hub(*h)->Aktiv_Blok = 0;
    h->frames(2);
  }
}

TEST_F(Turn, AWonBattleMapHasNoComputerAndTurnsPassWithoutOne) {
  // The value 2 stands for a map already won; one frame later the computer player's object is
  // gone.
  ai()->Aktiv_DAI = 2;
  h->frames(1);
  EXPECT_EQ(h->count("ob_AI_Game_2"), 0);
  end_turn();
  EXPECT_EQ(record->Igrok, 1) << "no one plays side 2";
}

// ---- real divisions on a battle map ----

// Map_ZB_v1: rows 4 and 5 are grass from column 1 to 7 (row 4 from column 4 to 6).
struct Computer : ::testing::Test {
  void SetUp() override {
    h = std::make_unique<Harness>(HarnessOptions{});
    record = map_test::enter_map(*h, "Map_ZB_v1", 1, 1);
    ASSERT_EQ(h->world().room(), "Map_ZB_v1");
    // The map's own structures would draw the computer: each test lays what it scores.
    w().each<ob_Osn_Vnech_Stroi>([](ob_Osn_Vnech_Stroi& s) { s.destroy(); });
    // The frame runs before a test lays its own structures, so only those are there to be scored.
    h->frames(1);
  }
  World& w() { return h->world(); }

  ob_Osn_Shtab* division(int owner, int col, int row) {
    ob_Osn_Shtab* d = division_test::set_down(w(), sm::hex_x(col, row), sm::hex_y(row),
                                              {.owner = owner, .attack = 1});
    d->Osn_Skor_Sch = 1;
    d->Cvet_Rassi_1 = owner == 1 ? 987135 : 9406556;
    d->Cvet_Rassi_2 = owner == 1 ? 4233439 : 5460819;
    return d;
  }
  // All three stores get the same amount, so a case's 1500 means 1500 of each.
  ob_Osn_Vnech_Stroi* structure(int col, int row, int stores) {
    auto* s = w().create<ob_Osn_Vnech_Stroi>(sm::hex_x(col, row), sm::hex_y(row));
    s->dox_Armi = s->dox_Strk = s->dox_Nauk = stores;
    return s;
  }
  void end_turn() {
    h->frames(3);
    auto* b = w().first<ob_MM_Konec_Xoda>();
    // A button parked off screen can't be tapped, so this stops before the tap is sent to a
    // meaningless place.
    ASSERT_NE(b->x, sm::kOffScreen);
    // Taps take view coordinates while instances stand in room coordinates, hence the subtraction.
    h->tap(b->x - w().view.x, b->y - w().view.y);
    ASSERT_EQ(record->Igrok, 2);
  }
  std::unique_ptr<Harness> h;
  ob_Parametri_Games_Sxvatka* record = nullptr;
};

TEST_F(Computer, StepsOneHexTowardsTheBestTarget) {
  struct Case {
    const char* what;
    int human_col, structure_col, stores, to_col, to_row;
  };
  // A column of -1 leaves that piece out. The computer starts at column 4, row 5: in the second
  // case both targets are two columns away, and the stores tip the choice to the left, to column
  // 3.
  const Case cases[] = {
      {"towards the human division", 6, -1, 0, 5, 5},
      {"a rich structure beats a human division as far", 6, 2, 1500, 3, 5},
      {"a poor structure further away loses", 6, 1, 0, 5, 5},
      {"alone: towards the ruin above the map", -1, -1, 0, 5, 4},
  };
  for (const Case& c : cases) {
    // Each case gets a new game, so no division or structure carries over; pointers into the
    // previous game are dead from here on.
    SetUp();
    if (c.human_col >= 0) division(1, c.human_col, 5);
    auto* computer = division(2, 4, 5);
    if (c.structure_col >= 0) structure(c.structure_col, 5, c.stores);
    end_turn();
    const double from_x = computer->x, from_y = computer->y;
    // A standing division has its own position as its destination, so the loop ends as soon as a
    // move is ordered. The checks below therefore read the chosen hex without waiting for the
    // arrival.
    for (int i = 0; i < 300 && computer->xto == from_x && computer->yto == from_y; ++i)
      h->frames(1);
    EXPECT_DOUBLE_EQ(computer->xto, sm::hex_x(c.to_col, c.to_row)) << c.what;
    EXPECT_DOUBLE_EQ(computer->yto, sm::hex_y(c.to_row)) << c.what;
    EXPECT_EQ(computer->Blok_PX, 1) << c.what;
  }
}

TEST_F(Computer, TheTurnEndsAfterFiveCyclesAndTheHumanMovesAgain) {
  division(1, 1, 5);
  division(2, 4, 5);
  end_turn();
  // The cap turns a computer turn that never ends into a failed check instead of a hang.
  int frames = 0;
  while (record->Igrok == 2 && frames < 1500) h->frames(1), ++frames;
  EXPECT_EQ(record->Igrok, 1);
  EXPECT_EQ(w().first<ob_AI_Game_2>()->Xod_AI, 0);
  // The objects the computer uses during its turn must not outlast it, while ob_Xodilka_AI stays
  // on the map and only goes inactive.
  EXPECT_EQ(h->count("ob_Michonok_GK"), 0);
  EXPECT_EQ(h->count("ob_Celi_GK_1"), 0);
  EXPECT_EQ(w().first<ob_Xodilka_AI>()->Aktiv, 0);
}

}  // namespace
}  // namespace map_ai_test
