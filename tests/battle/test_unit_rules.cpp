// The unit rules as plain functions, case by case.
#include <gtest/gtest.h>

#include <vector>

#include "battle/unit_rules.h"

using namespace battle;

TEST(ExperienceRules, FactorByDifficultyAndQuickBattle) {
  struct Case {
    bool params;
    int slog;
    bool quick;
    double factor;
  };
  const Case cases[] = {{false, 0, false, 1.7}, {true, 0, false, 1.7}, {true, 1, false, 3.8},
                        {true, 2, false, 2.4},  {true, 1, true, 5.3},  {true, 2, true, 5.3},
                        {false, 0, true, 5.3}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(experience_factor(c.params, c.slog, c.quick), c.factor)
        << c.params << " " << c.slog << " " << c.quick;
}

TEST(ExperienceRules, KillValueIsRoundedUpButAWholeProductStaysWhole) {
  struct Case {
    int opit;
    double factor;
    int gain;
  };
  const Case cases[] = {{10, 1.7, 17}, {3, 1.7, 6}, {1, 2.4, 3},       {5, 3.8, 19},
                        {7, 5.3, 38},  {0, 5.3, 0}, {4000, 1.7, 6800}, {11, 2.4, 27}};
  for (const Case& c : cases)
    EXPECT_EQ(kill_experience(c.opit, c.factor), c.gain) << c.opit << " x " << c.factor;
}

namespace {
TurnCounters unit(int st, int go, int dzot = 0) {
  return TurnCounters{0, 3, 0, 2, 4, 1, st, go, dzot, 0, 1};
}
}  // namespace

TEST(TurnRefresh, ReloadCountersGateShotsButNotMoves) {
  // A mobile reload of 2 after firing: no shots at the next turn, full at the one after, full
  // moves at both.
  TurnCounters c = unit(0, 2);
  c = turn_refresh(c);
  EXPECT_EQ(c.Vistr, 0);
  EXPECT_EQ(c.Skor, 3);
  EXPECT_EQ(c.Go, 1);
  c = turn_refresh(c);
  EXPECT_EQ(c.Vistr, 2);
  EXPECT_EQ(c.Skor, 3);
  // A standing reload counts down the same way.
  c = turn_refresh(unit(1, 0));
  EXPECT_EQ(c.Vistr, 2);
  EXPECT_EQ(c.St, 0);
}

TEST(TurnRefresh, DugInGetsNoMovesAndFullShotsAndPiercingIsRestored) {
  TurnCounters c = turn_refresh(unit(0, 0, /*dzot=*/1));
  EXPECT_EQ(c.Skor, 0);
  EXPECT_EQ(c.Vistr, 2);
  EXPECT_EQ(c.BB, 1);  // a grenade's piercing (4) is back to max_BB
}

TEST(TurnRefresh, GrenadeCooldownRearmsAtZero) {
  struct Case {
    int cooldown, after, armed;
  };
  const Case cases[] = {{2, 1, 0}, {1, 0, 1}, {0, 0, 1}};
  for (const Case& c : cases) {
    TurnCounters t = unit(0, 0);
    t.Perezar_RG = c.cooldown;
    t.Aktiv_Skill_F3 = 0;
    t = turn_refresh(t);
    EXPECT_EQ(t.Perezar_RG, c.after) << c.cooldown;
    EXPECT_EQ(t.Aktiv_Skill_F3, c.armed) << c.cooldown;
  }
}

TEST(TurnRefresh, CounterFireReadinessNeedsBothCountersAtZero) {
  struct Case {
    int st, go, shots;
  };
  const Case cases[] = {{0, 0, 2}, {1, 0, 0}, {0, 3, 0}};
  for (const Case& c : cases) {
    TurnCounters t = unit(c.st, c.go);
    t.Skor = 2;
    t = counter_fire_readiness(t);
    EXPECT_EQ(t.Vistr, c.shots) << c.st << "/" << c.go;
    EXPECT_EQ(t.Skor, 0);
    EXPECT_EQ(t.St, c.st);  // the enemy's turn counts nothing down
  }
}

TEST(HqRounds, ThreeLostPointsEarnARoundWithoutCarryingTheRest) {
  // Hit points after each hit and whether the hit earns a round.
  struct Case {
    int hp;
    bool round;
  };
  const std::vector<Case> hits = {{35, true},  {33, false}, {32, true}, {31, false},
                                  {30, false}, {29, true},  {22, true}};
  int prov = 40;
  for (const Case& c : hits) {
    const bool earned = hq_extra_round(prov, c.hp);
    EXPECT_EQ(earned, c.round) << "to " << c.hp;
    if (earned) prov = c.hp;
  }
}

TEST(LossCounters, OnlyClassesOneToEleven) {
  const int cases[][2] = {{0, 0}, {1, 1}, {11, 11}, {12, 0}, {15, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(loss_counter_class(c[0]), c[1]) << c[0];
}
