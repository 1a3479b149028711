// Every training mission played by the computer on both sides, as a soak: each must end in a
// victory or a defeat, and the table says how often side 1 wins.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "battle/units.h"
#include "battle_control/ai_objects.h"
#include "battle_control/turn_state.h"
#include "missions/markers.h"
#include "missions/result_screens.h"
#include "missions_fixture.h"
#include "tests/battle/random_player.h"

namespace missions_test {
namespace {

struct Outcome {
  bool ended = false, won = false;
  int turns = 0;
  int pushed = 0;  // side-1 turns played by the pusher
};

// The mission's own computer plays side 2; a second one plays side 1. The computer plays the same
// battle whatever the seed (only the ground's look is drawn at random), so from the second seed
// on the seeded random player opens side 1's first turn with a few actions of its own, and each
// seed plays another battle from there.
Outcome computer_against_computer(const std::string& room, uint64_t seed) {
  DataDir d;
  HarnessOptions o;
  o.seed = seed;
  o.data_dir = d.path();
  Harness h(o);
  Outcome out;
  if (!h.room(room)) return out;
  World& w = h.world();
  if (seed > 1) {
    h.frames(20);  // the briefing is up and the units stand
    battle_test::RandomPlayerOptions ro;
    ro.sides = {1};
    ro.seed = seed;
    battle_test::RandomPlayer opening(h, ro);
    opening.play(4);
    if (!opening.report().failure.empty()) {
      ADD_FAILURE() << room << " seed " << seed << ": " << opening.report().failure;
      return out;
    }
  }
  w.create<ob_AI_Atak>(0, 0);
  // A stand-off that side 1's computer has no plan for (nothing it can reach or hurt): after
  // four whole turns in which nothing on the field moved or lost a hit point, side 1 is played by
  // a player who only presses forward until a hit point is lost somewhere (or for 40 turns at
  // most); then the computer takes over again.
  battle_test::RandomPlayerOptions po;
  po.sides = {1};
  po.seed = seed;
  battle_test::RandomPlayer pusher(h, po);
  auto hit_points = [&] {
    int sum = 0;
    w.each<ob_Osn_Units>([&](ob_Osn_Units& u) { sum += u.HP; });
    return sum;
  };
  auto field = [&] {
    double sum = hit_points() * 7919.0;
    w.each<ob_Osn_Units>([&](ob_Osn_Units& u) { sum += u.x * 3.0 + u.y; });
    return sum;
  };
  int side = battle::side_to_move(w), quiet = 0, push_hp = 0, push_run = 0;
  double last = field();
  bool pushing = false;
  for (int f = 0; f < 60000; ++f) {
    h.frames(1);
    const int now = battle::side_to_move(w);
    if (now != side) {
      side = now, ++out.turns;
      const double seen = field();
      quiet = seen == last ? quiet + 1 : 0;
      last = seen;
      if (!pushing && side == 2 && quiet >= 8) {
        // Side 1's computer waits for its turn now: it leaves the field to the pusher.
        w.each<ob_Osn_AI_ZB>([](ob_Osn_AI_ZB& a) {
          if (a.side() == 1) a.destroy();
        });
        w.each<ob_Kont_AI_1>([](ob_Kont_AI_1& c) {
          if (c.Igrok == 1) c.destroy();
        });
        w.each<ob_Kont_AI_2_Go>([](ob_Kont_AI_2_Go& c) {
          if (c.Igrok == 1) c.destroy();
        });
        pushing = true, push_hp = hit_points(), push_run = 0;
      } else if (pushing && side == 1 && (hit_points() != push_hp || push_run >= 40)) {
        w.create<ob_AI_Atak>(0, 0);
        pushing = false, quiet = 0;
      } else if (pushing && side == 1) {
        pusher.advance_turn();
        if (!pusher.report().failure.empty()) {
          ADD_FAILURE() << room << " seed " << seed << ": " << pusher.report().failure;
          return out;
        }
        ++out.pushed, ++push_run;
      }
    }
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
  std::printf("mission | side-1 wins | ended | average turns | pushed turns\n");
  // A replay: STALVORN_SOAK_ONLY=F4 plays that mission only, STALVORN_SOAK_SEED=6 that seed only.
  const char* only = std::getenv("STALVORN_SOAK_ONLY");
  const char* one_seed = std::getenv("STALVORN_SOAK_SEED");
  const int first = one_seed ? std::max(1, std::atoi(one_seed)) : 1;
  const int last = one_seed ? first : seeds;
  for (int n = 1; n <= count; ++n) {
    const std::string name = std::string(1, letter) + std::to_string(n);
    if (only && name != only) continue;
    int wins = 0, ended = 0, turns = 0, pushed = 0;
    std::string unended;  // the seeds whose battle did not end, to replay them
    for (int s = first; s <= last; ++s) {
      const Outcome r = computer_against_computer("ZB_Miss_" + name, s);
      wins += r.won;
      ended += r.ended;
      turns += r.turns;
      pushed += r.pushed;
      if (!r.ended) unended += " " + std::to_string(s);
    }
    const int played = last - first + 1;
    std::printf("%s | %d/%d | %d/%d | %.1f | %d\n", name.c_str(), wins, played, ended, played,
                turns / 2.0 / played, pushed);
    std::fflush(stdout);
    EXPECT_EQ(ended, played) << name << " did not end with the seeds" << unended;
  }
}

INSTANTIATE_TEST_SUITE_P(Nations, CampaignComputerSoak,
                         ::testing::Values(std::pair{'R', 15}, std::pair{'G', 12},
                                           std::pair{'W', 12}, std::pair{'F', 11},
                                           std::pair{'A', 10}),
                         [](const auto& info) { return std::string(1, info.param.first); });

}  // namespace missions_test

namespace missions_test {

// In the Stalingrad mission three trucks carry protect markers through their own escorts: a
// marker stays on its truck while units pass close by, until the truck reaches the bank.
TEST(MissionsComputer, ProtectMarkersStayOnTheirOwnUnitsAsOthersPass) {
  DataDir d;
  HarnessOptions o;
  o.data_dir = d.path();
  Harness h(o);
  ASSERT_TRUE(h.room("ZB_Miss_R8"));
  World& w = h.world();
  w.create<ob_AI_Atak>(0, 0);
  h.frames(20);
  std::map<int, int> marker_of_truck;  // marker id -> truck id
  w.each<ob_Cel_Miss_Oborona>([&](ob_Cel_Miss_Oborona& m) {
    w.each<ob_Unit_At>([&](ob_Unit_At& u) {
      if (u.x == m.x && u.y == m.y) marker_of_truck[m.id()] = u.id();
    });
  });
  ASSERT_EQ(marker_of_truck.size(), 3u);
  for (int f = 0; f < 2500 && w.count<ob_Pobeda_Miss>() + w.count<ob_Lost_Miss>() == 0; ++f) {
    h.frames(1);
    w.each<ob_Cel_Miss_Oborona>([&](ob_Cel_Miss_Oborona& m) {
      if (m.y < 0) return;  // left behind at the evacuation point
      const Instance* truck = w.find(marker_of_truck[m.id()]);
      ASSERT_NE(truck, nullptr) << "frame " << f;
      EXPECT_EQ(std::make_pair(m.x, m.y), std::make_pair(truck->x, truck->y)) << "frame " << f;
    });
    if (HasFailure()) return;
  }
}

// Sets the running mission's alert rectangle.
bool set_alert_rectangle(World& w, int x1, int y1, int x2, int y2) {
  Instance* m = w.first("ob_Osn_Miss");
  if (!m) return false;
  return stalvorn::set_field(*m, "x_sek", std::to_string(x1)) &&
         stalvorn::set_field(*m, "y_sek", std::to_string(y1)) &&
         stalvorn::set_field(*m, "x_sek_2", std::to_string(x2)) &&
         stalvorn::set_field(*m, "y_sek_2", std::to_string(y2));
}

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
    // A rectangle in the top right corner, where no unit of side 1 stands; or the whole room.
    ASSERT_TRUE(alerted ? set_alert_rectangle(w, 0, 0, 1600, 1400)
                        : set_alert_rectangle(w, 1500, 0, 1600, 40));
    h.frames(20);  // the computer and its controller exist, the briefing is up
    ASSERT_EQ(w.count<ob_AI_Obor>(), 1);
    // By id: a unit that falls to return fire leaves the others where they were.
    std::map<int, std::pair<double, double>> before;
    w.each<ob_Unit_Ob>([&](ob_Unit_Ob& u) { before[u.id()] = {u.x, u.y}; });
    w.first<ob_FZB_8>()->Signal_AI = 1;  // side 1 hands its turn over
    for (int f = 0; f < 4000 && battle::side_to_move(w) != 2; ++f) h.frames(1);
    for (int f = 0; f < 6000 && battle::side_to_move(w) == 2; ++f) h.frames(1);
    ASSERT_EQ(battle::side_to_move(w), 1) << "the computer's turn ended";
    int moved = 0;
    w.each<ob_Unit_Ob>([&](ob_Unit_Ob& u) {
      const auto it = before.find(u.id());
      if (it != before.end() && it->second != std::pair{u.x, u.y}) ++moved;
    });
    if (alerted)
      EXPECT_GT(moved, 0);
    else
      EXPECT_EQ(moved, 0);
  }
}

// The rectangle holds back only the side that waits for the player: a computer playing side 1
// (computer against computer) advances though none of its units stands inside it.
TEST(MissionsComputer, TheAlertRectangleDoesNotHoldTheComputerPlayingSide1) {
  DataDir d;
  HarnessOptions o;
  o.data_dir = d.path();
  Harness h(o);
  ASSERT_TRUE(h.room("ZB_Miss_Ob1"));
  World& w = h.world();
  ASSERT_TRUE(set_alert_rectangle(w, 1500, 0, 1600, 40));
  h.frames(20);  // the units stand on the field
  w.create<ob_AI_Atak>(0, 0);
  std::map<int, std::pair<double, double>> before;
  w.each<ob_Unit_At>([&](ob_Unit_At& u) { before[u.id()] = {u.x, u.y}; });
  for (int f = 0; f < 8000 && battle::side_to_move(w) == 1; ++f) h.frames(1);
  ASSERT_EQ(battle::side_to_move(w), 2) << "side 1's turn ended";
  int moved = 0;
  w.each<ob_Unit_At>([&](ob_Unit_At& u) {
    const auto it = before.find(u.id());
    if (it != before.end() && it->second != std::pair{u.x, u.y}) ++moved;
  });
  EXPECT_GT(moved, 0);
}

}  // namespace missions_test
