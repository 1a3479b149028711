// Rounds: counting down by side 2's End Turn, the HQ's extra rounds, the end phases.
#include <gtest/gtest.h>

#include "shell/game_parameters.h"
#include "tests/battle/battle_fixture.h"

using battle_test::Battle;

namespace {

// Plays whole rounds with both sides pressing End Turn; returns the rounds played until the
// battle's end began.
int play_until_end(Battle& b, int limit = 40) {
  int rounds = 0;
  while (rounds < limit && b.rounds().Stop_Boi == 0) {
    for (int side = 0; side < 2 && b.rounds().Stop_Boi == 0; ++side) {
      b.settle();
      b.tap_end_turn();
      b.h.frames(1);
    }
    ++rounds;
  }
  return rounds;
}

}  // namespace

TEST(Rounds, EightLeftMeansNineRoundsAndTheCounterShowsZeroInTheLast) {
  Battle b;
  b.settle();
  int shown_in_last = -5;
  int rounds = 0;
  while (b.rounds().Stop_Boi == 0 && rounds < 20) {
    shown_in_last = b.rounds().Taimer_Xodov;
    for (int side = 0; side < 2; ++side) {
      b.settle();
      b.tap_end_turn();
    }
    b.h.frames(1);
    ++rounds;
  }
  EXPECT_EQ(rounds, 9);
  EXPECT_EQ(shown_in_last, 0);
  EXPECT_EQ(b.rounds().Taimer_Xodov, -2);
}

TEST(Rounds, HqDamageAddsRounds) {
  struct Case {
    const char* name;
    std::vector<int> hits;  // the HQ's hit points after each hit
    int added;
  };
  const Case cases[] = {{"2 then 1 more", {38, 37}, 1},
                        {"7 at once", {33}, 1},
                        {"5, then 2, then 1", {35, 33, 32}, 2},
                        {"nothing", {}, 0}};
  for (const Case& c : cases) {
    Battle b;
    b.settle();
    for (int hp : c.hits) {
      b.hq_ob().HP = hp;
      b.h.frames(1);
    }
    EXPECT_EQ(b.rounds().Taimer_Xodov, 8 + c.added) << c.name;
    EXPECT_EQ(b.w().count("ob_Effekt_Taim_XD"), c.added) << c.name;
    EXPECT_EQ(play_until_end(b), 9 + c.added) << c.name;
  }
}

TEST(Rounds, ADestroyedHqEndsTheBattleOnceAfterCountingItsLastRound) {
  for (int side : {1, 2}) {
    Battle b;
    b.settle();
    b.w().create("ob_Osn_Shtab", -100, -100);
    ob_Osn_Units& hq =
        side == 1 ? static_cast<ob_Osn_Units&>(b.hq_at()) : static_cast<ob_Osn_Units&>(b.hq_ob());
    b.rounds().Taimer_Xodov = 3;
    hq.HP = 0;  // 40 lost at once: one extra round first, then the end
    b.h.frames(1);
    EXPECT_EQ(b.w().count("ob_Effekt_Taim_XD"), 1);
    EXPECT_EQ(side == 1 ? b.experience().Opit_AT : b.experience().Opit_OB, 50);
    EXPECT_EQ(side == 1 ? b.experience().Opit_OB : b.experience().Opit_AT, 0);
    stalvorn::Instance* stats = b.w().first("ob_Statist_Boia");
    EXPECT_EQ(stalvorn::get_field(*stats, "ChtabD_Arena"), std::to_string(side));
    stalvorn::Instance* division = b.w().first("ob_Osn_Shtab");
    EXPECT_EQ(stalvorn::get_field(*division, side == 1 ? "Ataka_D" : "Oborona_D"), "1");
    EXPECT_EQ(stalvorn::get_field(*division, side == 1 ? "Oborona_D" : "Ataka_D"), "0");
    // Set to -1 (not lowered by one from 4): the end starts in the next frame of the counter.
    b.h.frames(1);
    EXPECT_EQ(b.rounds().Stop_Boi, 1);
    EXPECT_EQ(b.rounds().Taimer_Xodov, -2);
    b.h.frames(10);
    EXPECT_EQ(b.w().count<ob_Osn_Units>(), 0);
    EXPECT_EQ(side == 1 ? b.experience().Opit_AT : b.experience().Opit_OB, 50);
    EXPECT_EQ(b.rounds().Taimer_Xodov, -2);
  }
}

TEST(Rounds, EndPhasesByFrame) {
  Battle b;
  b.settle();
  b.rounds().Taimer_Xodov = -1;
  auto& params = *b.w().first<ob_Parametri_Games_Sxvatka>();
  params.Aktiv_Perexod = 10;
  const int expected_phase[] = {1, 1, 2, 3, 4, 5};
  for (int f = 0; f < 6; ++f) {
    b.h.frames(1);
    EXPECT_EQ(b.rounds().Stop_Boi, expected_phase[f]) << "frame " << f;
    if (f == 0) {
      EXPECT_EQ(b.hub().Aktiv_M, 2);
      EXPECT_GE(battle::input_lock(b.w()), 99);
    }
    // The record takes the request in its own next frame.
    EXPECT_EQ(params.Aktiv_Perexod == 3, f == 3) << "frame " << f;
  }
}
