// Thousands of random taps over a fixture battle: the lock always runs out, nothing piles up,
// and the battle ends when its rounds run out.
#include <iostream>

#include "tests/battle/combat_fixture.h"
#include "tests/battle/random_player.h"

using namespace combat_fixture;

namespace {

class RandomPlay : public CombatTest {
 protected:
  // Four units a side with every kind of shot: skills that reload, advance, snipe, support,
  // explode and keep their moves, grenades and the classes that pay kill bonuses.
  void line_up() {
    const UnitSpec side1[] = {{1, 1, 0, 1, 6, 0, 1, 12, 2},
                              {8, 4, 2, 2, 9, 3, 3, 11, 0},
                              {4, 3, 3, 1, 5, 1, 1, 4, 10},
                              {9, 5, 3, 1, 12, 5, 2, 3, 0}};
    const UnitSpec side2[] = {{2, 2, 0, 2, 7, 1, 1, 13, 15},
                              {11, 5, 4, 1, 8, 4, 2, 7, 0},
                              {7, 2, 1, 3, 6, 2, 3, 16, 0},
                              {10, 6, 2, 1, 7, 2, 2, 0, 0}};
    for (int i = 0; i < 4; ++i) {
      unit(1, 1 + i % 2, 1 + i, side1[i]);
      auto& d = unit(2, 5 + i % 2, 1 + i, side2[i]);
      if (i == 0) d.Oborona_Aktiv = 1;  // a defender watching for reaction fire
    }
  }
};

TEST_F(RandomPlay, LockRunsOutAndNothingPilesUp) {
  for (uint64_t seed : {1u, 7u, 42u, 2024u}) {
    SCOPED_TRACE(seed);
    SetUp();
    line_up();
    battle_test::RandomPlayerOptions o;
    o.seed = seed;
    battle_test::RandomPlayer p(*h, o);
    const auto& r = p.play(1500);
    std::cout << "seed " << seed << ": " << r.actions << " actions, " << r.frames
              << " frames, longest lock " << r.longest_lock << ", most instances "
              << r.most_instances << ", hand-overs " << r.end_turns
              << (r.battle_ended ? ", battle ended" : "") << "\n";
    EXPECT_EQ(r.failure, "");
    // Once End Turn hands the turn over, the rounds run out within the actions played.
    if (r.end_turns > 0) {
      EXPECT_TRUE(r.battle_ended);
    }
  }
}

}  // namespace
