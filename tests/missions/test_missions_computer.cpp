// Every training mission played by the computer on both sides, as a soak: each must end in a
// victory or a defeat, and the table says how often side 1 wins.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/turn_state.h"
#include "missions/result_screens.h"
#include "missions_fixture.h"

namespace missions_test {
namespace {

struct Outcome {
  bool ended = false, won = false;
  int turns = 0;
};

// The mission's own computer plays side 2; a second one, made at once, plays side 1.
Outcome computer_against_computer(const std::string& room, uint64_t seed) {
  DataDir d;
  HarnessOptions o;
  o.seed = seed;
  o.data_dir = d.path();
  Harness h(o);
  Outcome out;
  if (!h.room(room)) return out;
  World& w = h.world();
  w.create<ob_AI_Atak>(0, 0);
  int side = battle::side_to_move(w);
  for (int f = 0; f < 60000; ++f) {
    h.frames(1);
    if (battle::side_to_move(w) != side) side = battle::side_to_move(w), ++out.turns;
    if (w.count<ob_Pobeda_Miss>() + w.count<ob_Lost_Miss>() > 0) {
      out.ended = true;
      out.won = w.count<ob_Pobeda_Miss>() > 0;
      break;
    }
  }
  return out;
}

}  // namespace

TEST(MissionsComputerSoak, EveryTrainingMissionEnds) {
  const char* env = std::getenv("STALVORN_SOAK_SEEDS");
  if (!env) GTEST_SKIP() << "the soak runs under its own label";
  const int seeds = std::max(1, std::atoi(env));
  std::printf("training | side-1 wins | ended | average turns\n");
  for (int n = 1; n <= 12; ++n) {
    int wins = 0, ended = 0, turns = 0;
    for (int s = 1; s <= seeds; ++s) {
      const Outcome r = computer_against_computer("ZB_Miss_Ob" + std::to_string(n), s);
      wins += r.won;
      ended += r.ended;
      turns += r.turns;
    }
    std::printf("%d | %d/%d | %d/%d | %.1f\n", n, wins, seeds, ended, seeds, turns / 2.0 / seeds);
    EXPECT_EQ(ended, seeds) << "training " << n;
  }
}

// Every campaign mission of a nation, computer against computer over the soak's seeds: each
// ends in a victory or a defeat; the table gives side 1's wins and the average turns.
class CampaignComputerSoak : public ::testing::TestWithParam<std::pair<char, int>> {};

TEST_P(CampaignComputerSoak, EveryMissionEnds) {
  const char* env = std::getenv("STALVORN_SOAK_SEEDS");
  if (!env) GTEST_SKIP() << "the soak runs under its own label";
  const int seeds = std::max(1, std::atoi(env));
  const auto [letter, count] = GetParam();
  std::printf("mission | side-1 wins | ended | average turns\n");
  for (int n = 1; n <= count; ++n) {
    const std::string name = std::string(1, letter) + std::to_string(n);
    int wins = 0, ended = 0, turns = 0;
    for (int s = 1; s <= seeds; ++s) {
      const Outcome r = computer_against_computer("ZB_Miss_" + name, s);
      wins += r.won;
      ended += r.ended;
      turns += r.turns;
    }
    std::printf("%s | %d/%d | %d/%d | %.1f\n", name.c_str(), wins, seeds, ended, seeds,
                turns / 2.0 / seeds);
    std::fflush(stdout);
    EXPECT_EQ(ended, seeds) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Nations, CampaignComputerSoak,
                         ::testing::Values(std::pair{'R', 15}, std::pair{'G', 12},
                                           std::pair{'W', 12}, std::pair{'F', 11},
                                           std::pair{'A', 10}),
                         [](const auto& info) { return std::string(1, info.param.first); });

}  // namespace missions_test

namespace missions_test {

// Until a unit of side 1 stands in the mission's alert rectangle, the computer's units keep
// their hexes (they may still fire); once one does, they leave them.
TEST(MissionsComputer, TheAlertRectangleHoldsTheComputersUnitsBack) {
  for (bool alerted : {false, true}) {
    SCOPED_TRACE(alerted ? "side 1 inside the rectangle" : "rectangle empty");
    DataDir d;
    HarnessOptions o;
    o.data_dir = d.path();
    Harness h(o);
    ASSERT_TRUE(h.room("ZB_Miss_Ob1"));
    World& w = h.world();
    Instance* m = w.first("ob_Osn_Miss");
    ASSERT_NE(m, nullptr);
    // A rectangle in the top right corner, where no unit of side 1 stands; or the whole room.
    const std::string x1 = alerted ? "0" : "1500", y2 = alerted ? "1400" : "40";
    ASSERT_TRUE(stalvorn::set_field(*m, "x_sek", x1));
    ASSERT_TRUE(stalvorn::set_field(*m, "y_sek", "0"));
    ASSERT_TRUE(stalvorn::set_field(*m, "x_sek_2", "1600"));
    ASSERT_TRUE(stalvorn::set_field(*m, "y_sek_2", y2));
    h.frames(20);  // the computer and its controller exist, the briefing is up
    ASSERT_EQ(w.count<ob_AI_Obor>(), 1);
    std::vector<std::pair<double, double>> before;
    w.each<ob_Unit_Ob>([&](ob_Unit_Ob& u) { before.push_back({u.x, u.y}); });
    w.first<ob_FZB_8>()->Signal_AI = 1;  // side 1 hands its turn over
    for (int f = 0; f < 4000 && battle::side_to_move(w) != 2; ++f) h.frames(1);
    for (int f = 0; f < 6000 && battle::side_to_move(w) == 2; ++f) h.frames(1);
    ASSERT_EQ(battle::side_to_move(w), 1) << "the computer's turn ended";
    int moved = 0, i = 0;
    w.each<ob_Unit_Ob>([&](ob_Unit_Ob& u) {
      if (i < static_cast<int>(before.size()) && (u.x != before[static_cast<size_t>(i)].first ||
                                                  u.y != before[static_cast<size_t>(i)].second))
        ++moved;
      ++i;
    });
    if (alerted)
      EXPECT_GT(moved, 0);
    else
      EXPECT_EQ(moved, 0);
  }
}

// The rectangle holds back only the side it guards: a computer playing side 1 (test mode)
// advances while none of its units stands inside, or no mission with a rectangle away from
// side 1's start could end with the computer on both sides.
TEST(MissionsComputer, TheAlertRectangleDoesNotHoldSideOneBack) {
  DataDir d;
  HarnessOptions o;
  o.data_dir = d.path();
  Harness h(o);
  ASSERT_TRUE(h.room("ZB_Miss_R1"));
  World& w = h.world();
  Instance* m = w.first("ob_Osn_Miss");
  ASSERT_NE(m, nullptr);
  // A rectangle in the top right corner, where no unit of side 1 stands.
  ASSERT_TRUE(stalvorn::set_field(*m, "x_sek", "2200"));
  ASSERT_TRUE(stalvorn::set_field(*m, "y_sek", "0"));
  ASSERT_TRUE(stalvorn::set_field(*m, "x_sek_2", "2310"));
  ASSERT_TRUE(stalvorn::set_field(*m, "y_sek_2", "40"));
  w.create<ob_AI_Atak>(0, 0);
  h.frames(2);  // the models have become battle units
  std::vector<std::pair<double, double>> before;
  w.each<ob_Unit_At>([&](ob_Unit_At& u) { before.push_back({u.x, u.y}); });
  ASSERT_FALSE(before.empty());
  // Through side 1's first two turns (its first one passes before the computer acts).
  int side = battle::side_to_move(w), changes = 0;
  for (int f = 0; f < 12000 && changes < 3; ++f) {
    h.frames(1);
    if (battle::side_to_move(w) != side) side = battle::side_to_move(w), ++changes;
  }
  ASSERT_EQ(changes, 3) << "side 1 played two turns";
  int moved = 0, i = 0;
  w.each<ob_Unit_At>([&](ob_Unit_At& u) {
    if (i < static_cast<int>(before.size()) && (u.x != before[static_cast<size_t>(i)].first ||
                                                u.y != before[static_cast<size_t>(i)].second))
      ++moved;
    ++i;
  });
  EXPECT_GT(moved, 0);
}

}  // namespace missions_test
