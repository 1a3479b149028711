// The battle's arithmetic, case by case.
#include <gtest/gtest.h>

#include <map>

#include "battle/rules.h"

using namespace battle;

struct DamageCase {
  int attack, piercing, armour;
  bool high_explosive, sniper;
  int unpierced, preview, taken;
};

TEST(ShotDamageRule, Table) {
  const DamageCase cases[] = {
      // attack 5, piercing 3, armour 6: 3 unpierced, 2 a shot; 4 with high explosive
      {5, 3, 6, false, false, 3, 2, 2},
      {5, 3, 6, true, false, 3, 4, 4},
      // unpierced armour above the attack: 0, never negative
      {6, 0, 9, false, false, 9, 0, 0},
      {6, 0, 9, true, false, 9, 0, 0},
      {2, 0, 9, true, true, 9, 0, 0},
      // piercing covers the armour (or more): the attack as it stands
      {4, 5, 3, false, false, -2, 4, 4},
      {4, 3, 3, false, false, 0, 4, 4},
      // a sniper shows the single value and takes five times it
      {1, 0, 0, false, true, 0, 1, 5},
      {3, 1, 2, true, true, 1, 4, 20},
      // no attack at all
      {0, 0, 0, false, false, 0, 0, 0},
      {0, 4, 1, true, true, -3, 0, 0},
      // attack equal to the unpierced armour
      {3, 0, 3, false, false, 3, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "A" << c.attack << " P" << c.piercing << " R" << c.armour
                                      << " HE" << c.high_explosive << " sniper" << c.sniper);
    const ShotDamage d = shot_damage(c.attack, c.piercing, c.armour, c.high_explosive);
    EXPECT_EQ(d.unpierced, c.unpierced);
    EXPECT_EQ(d.per_shot, c.preview);
    EXPECT_EQ(hit_points_per_shot(d.per_shot, c.sniper), c.taken);
  }
}

TEST(ShotDamageRule, UnflooredAndRocket) {
  // The computer's scores keep the sign; a rocket is never doubled and never below 0.
  EXPECT_EQ(shot_damage_unfloored(6, 0, 9, false), -3);
  EXPECT_EQ(shot_damage_unfloored(6, 0, 9, true), -6);
  EXPECT_EQ(rocket_damage(6, 0, 9), 0);
  EXPECT_EQ(rocket_damage(5, 3, 6), 2);
  EXPECT_EQ(rocket_damage(5, 6, 3), 5);
}

TEST(ShotDamageRule, ReactionTestMatchesDamage) {
  // The reaction scan's "piercing + attack above armour" picks exactly the neighbours a shot
  // with some attack would hurt.
  struct Case {
    int piercing, attack, armour;
    bool hurts;
  } cases[] = {
      {0, 2, 2, false}, {0, 2, 1, true}, {3, 1, 4, false}, {3, 2, 4, true}, {1, 1, 0, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(shot_hurts(c.piercing, c.attack, c.armour), c.hurts);
    EXPECT_EQ(shot_damage(c.attack, c.piercing, c.armour, false).per_shot > 0, c.hurts);
  }
}

TEST(AttackEffectGrade, Table) {
  struct Case {
    int attack, piercing;
    std::array<bool, 6> on;
  } cases[] = {
      {0, 0, {false, false, false, false, false, false}},
      {1, 0, {false, true, false, false, false, false}},
      {1, 2, {false, false, true, false, false, false}},
      {2, 0, {false, false, false, true, false, false}},
      {3, 0, {false, false, false, true, true, false}},  // both medium and heavy
      {4, 5, {false, false, false, false, true, false}},
      {7, 0, {false, false, false, false, true, false}},
      {8, 0, {false, false, false, false, false, true}},
      {12, 3, {false, false, false, false, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "attack " << c.attack << " piercing " << c.piercing);
    EXPECT_EQ(attack_effect_grades(c.attack, c.piercing).on, c.on);
  }
  EXPECT_FALSE(attack_effect_grades(0, 3).any());
  EXPECT_EQ(muzzle_smoke(1).puffs, 0);
  EXPECT_EQ(muzzle_smoke(2).puffs, 8);
  EXPECT_EQ(muzzle_smoke(5).reach, 75);
  EXPECT_STREQ(hit_effect_name(1), "ob_Effekt_Puli");
  EXPECT_STREQ(hit_effect_name(3), "ob_Effekt_LP");
  EXPECT_STREQ(hit_effect_name(5), "ob_Effekt_STP");
}

TEST(ArtilleryReload, CountersBySkill) {
  struct Case {
    int skill_1, skill_2, standing, mobile;
  } cases[] = {
      {0, 0, 0, 0},  {4, 0, 2, 0},  {5, 0, 3, 0}, {6, 0, 4, 0}, {0, 7, 0, 2},
      {8, 0, 0, 3},  {9, 0, 0, 4},  {6, 4, 4, 0}, {4, 6, 4, 0},  // the higher skill wins
      {5, 9, 3, 4},                                              // one of each gives both
      {2, 10, 0, 0}, {3, 17, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "skills " << c.skill_1 << "," << c.skill_2);
    const Reload r = reload_from_skills(c.skill_1, c.skill_2);
    EXPECT_EQ(r.standing, c.standing);
    EXPECT_EQ(r.mobile, c.mobile);
  }
}

TEST(ArtilleryReload, FiresEveryNthTurn) {
  // Skill 4/7 fires at most every second own turn, 5/8 every third, 6/9 every fourth.
  for (int skill = 4; skill <= 9; ++skill) {
    SCOPED_TRACE(skill);
    const Reload start = reload_from_skills(skill, 0);
    int standing = start.standing, mobile = start.mobile;
    int turns = 0;
    do {
      standing = reload_tick(standing);
      mobile = reload_tick(mobile);
      ++turns;
    } while (shots_at_turn_start(3, standing, mobile) == 0);
    EXPECT_EQ(turns, skill <= 6 ? skill - 2 : skill - 5);
  }
  EXPECT_EQ(reload_tick(0), 0);
}

TEST(KillBonusByClass, Table) {
  struct Case {
    int klass, skill_1, skill_2, moves, shots;
    bool heal, experience;
  } cases[] = {
      {1, 0, 0, 0, 0, false, false},  {7, 0, 0, 0, 0, false, false},
      {8, 0, 0, 1, 0, false, false},  {8, 11, 4, 1, 0, false, false},
      {9, 0, 0, 0, 0, true, false},   {10, 0, 0, 0, 0, false, true},
      {11, 0, 0, 0, 1, false, false}, {11, 4, 0, 0, 0, false, false},
      {11, 0, 9, 0, 0, false, false}, {11, 10, 16, 0, 1, false, false},
      {0, 0, 0, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "class " << c.klass);
    const KillBonus b = kill_bonus(c.klass, c.skill_1, c.skill_2);
    EXPECT_EQ(b.moves, c.moves);
    EXPECT_EQ(b.shots, c.shots);
    EXPECT_EQ(b.heal, c.heal);
    EXPECT_EQ(b.experience, c.experience);
  }
  EXPECT_EQ(heal_after_kill(5, 7), 6);
  EXPECT_EQ(heal_after_kill(7, 7), 7);
  EXPECT_EQ(heal_after_kill(9, 7), 9);  // dug-in extra hit points are not taken away
}

TEST(Grenades, KindAndPiercing) {
  struct Case {
    int skill_1, skill_2, kind, piercing;
  } cases[] = {{0, 0, 0, 0},  {12, 0, 1, 1},  {0, 13, 2, 2},  {14, 0, 3, 4},
               {18, 0, 4, 7}, {12, 14, 3, 4}, {14, 12, 3, 4}, {18, 13, 4, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(grenade_kind(c.skill_1, c.skill_2), c.kind);
    EXPECT_EQ(grenade_piercing(c.kind), c.piercing);
  }
}

TEST(ClassAbility, OfferAndLeave) {
  struct Case {
    int klass;
    bool dug_in;
    int skill_1, skill_2, offer;
  } cases[] = {{1, false, 0, 0, 1},  {1, true, 0, 0, 12},  {5, true, 17, 0, 12},
               {3, false, 17, 0, 0}, {7, false, 4, 0, 0},  {11, false, 0, 9, 0},
               {8, false, 4, 0, 8},  {7, false, 10, 0, 7}, {10, false, 0, 0, 10}};
  for (const auto& c : cases)
    EXPECT_EQ(class_ability_offer(c.klass, c.dug_in, c.skill_1, c.skill_2), c.offer)
        << "class " << c.klass;

  struct Leave {
    int klass, hp, after;
  } leaves[] = {{1, 8, 5}, {1, 3, 1}, {1, 2, 1}, {2, 6, 4},
                {2, 2, 1}, {4, 5, 4}, {4, 1, 1}, {5, 4, 4}};
  for (const auto& c : leaves) EXPECT_EQ(hp_after_leaving(c.klass, c.hp), c.after);
}

TEST(AttackLocks, ShotFramesAndLockLengths) {
  struct Case {
    int shots;
    bool computer;
    int lock, last_shot;
  } cases[] = {{1, false, 15, 11}, {3, false, 45, 33}, {3, true, 42, 33}, {5, true, 70, 55}};
  for (const auto& c : cases) {
    EXPECT_EQ(attack_lock(c.shots, c.computer), c.lock);
    EXPECT_EQ(shot_frame(c.shots), c.last_shot);
  }
  EXPECT_EQ(reaction_lock(2), 30);
}

TEST(RocketScatter, SharesOverTheWholeDraw) {
  // Every whole draw k of 1..80 gives n = 1 + k: 19 of 80 on the target, 11 on the west
  // neighbour, 10 on each other neighbour; no draw is lost or doubled.
  std::map<std::pair<int, int>, int> share;
  for (int k = kRocketDrawLow; k <= kRocketDrawHigh; ++k) {
    const ScatterOffset o = rocket_scatter(1 + k);
    ++share[{o.dx, o.dy}];
  }
  EXPECT_EQ(share.size(), 7u);
  EXPECT_EQ((share[{0, 0}]), 19);
  EXPECT_EQ((share[{-210, 0}]), 11);
  for (auto o : {std::pair{105, -140}, {-105, -140}, {105, 140}, {-105, 140}, {210, 0}})
    EXPECT_EQ(share[o], 10);
}
