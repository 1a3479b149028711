/*
 * Turns attack, armour, class and skill numbers into damage, reload times, offers and scatter,
 * keeping nothing between calls. Shots and rockets share one damage formula, so a change to it
 * moves both. A unit's two skills may stand in either order, and callers apply the results to the
 * units themselves.
 */
#include "battle/rules.h"

#include <algorithm>
#include <utility>

namespace battle {

// Attack 5 with piercing 2 at armour 4 leaves 2 unpierced and does 3, or 6 with high explosive.
// Surplus piercing adds nothing, and a negative result is doubled as well.
int shot_damage_unfloored(int attack, int piercing, int armour, bool high_explosive) {
  const int unpierced = armour - piercing;
  int damage = unpierced > 0 ? attack - unpierced : attack;
  if (high_explosive) damage *= 2;
  return damage;
}

ShotDamage shot_damage(int attack, int piercing, int armour, bool high_explosive) {
  return {armour - piercing,
          std::max(0, shot_damage_unfloored(attack, piercing, armour, high_explosive))};
}

int hit_points_per_shot(int per_shot, bool sniper) { return sniper ? 5 * per_shot : per_shot; }

int rocket_damage(int attack, int piercing, int armour) {
  return std::max(0, shot_damage_unfloored(attack, piercing, armour, false));
}

// Grades 1 and 2 exclude each other, and an attack of 0 or less gets no grade.
EffectGrades attack_effect_grades(int attack, int piercing) {
  EffectGrades g;
  g.on[1] = attack == 1 && piercing == 0;
  g.on[2] = attack == 1 && piercing > 0;
  g.on[3] = attack == 2 || attack == 3;
  g.on[4] = attack >= 3 && attack <= 7;
  g.on[5] = attack > 7;
  return g;
}

MuzzleSmoke muzzle_smoke(int grade) {
  switch (grade) {
    case 2:
      return {8, 52, 4};
    case 3:
      return {11, 57, 5};
    case 4:
      return {20, 64, 8};
    case 5:
      return {27, 75, 9};
    default:
      return {};
  }
}

const char* hit_effect_name(int grade) {
  switch (grade) {
    case 1:
      return "ob_Effekt_Puli";
    case 2:
    case 3:
      return "ob_Effekt_LP";
    case 4:
      return "ob_Effekt_TP";
    case 5:
      return "ob_Effekt_STP";
    default:
      return nullptr;
  }
}

bool has_skill(int skill_1, int skill_2, int skill) { return skill_1 == skill || skill_2 == skill; }

bool has_reload_skill(int skill_1, int skill_2) {
  auto reload = [](int s) { return s >= 4 && s <= 9; };
  return reload(skill_1) || reload(skill_2);
}

Reload reload_from_skills(int skill_1, int skill_2) {
  Reload r;
  // Counting upward lets the higher skill overwrite the lower: 4 and 6 give standing 4, while 5
  // and 8 fill both counters with 3.
  for (int s = 4; s <= 9; ++s) {
    if (!has_skill(skill_1, skill_2, s)) continue;
    if (s <= 6)
      r.standing = s - 2;
    else
      r.mobile = s - 5;
  }
  return r;
}

KillBonus kill_bonus(int klass, int skill_1, int skill_2) {
  KillBonus b;
  switch (klass) {
    case 8:
      b.moves = 1;
      break;
    case 9:
      b.heal = true;
      break;
    case 10:
      b.experience = true;
      break;
    case 11:
      if (!has_reload_skill(skill_1, skill_2)) b.shots = 1;
      break;
    default:
      break;
  }
  return b;
}

int grenade_kind(int skill_1, int skill_2) {
  constexpr std::array<std::pair<int, int>, 4> kinds{{{12, 1}, {13, 2}, {14, 3}, {18, 4}}};
  int kind = 0;
  for (auto [skill, k] : kinds)
    if (has_skill(skill_1, skill_2, skill)) kind = k;
  return kind;
}

int grenade_piercing(int kind) {
  constexpr std::array<int, 5> piercing{0, 1, 2, 4, 7};
  // The range test must come before the index, as any other kind would read outside the table.
  return kind >= 1 && kind <= 4 ? piercing[kind] : 0;
}

int class_ability_offer(int klass, bool dug_in, int skill_1, int skill_2) {
  // Tested first, so a dug-in unit is offered leaving even with rockets or a reload skill.
  if (dug_in) return kLeaveDugIn;
  if (has_skill(skill_1, skill_2, 17)) return 0;
  if ((klass == 7 || klass == 11) && has_reload_skill(skill_1, skill_2)) return 0;
  return klass;
}

int hp_after_leaving(int klass, int hp) {
  int loss = 0;
  switch (klass) {
    case 1:
      loss = 3;
      break;
    case 2:
      loss = 2;
      break;
    case 4:
      loss = 1;
      break;
    default:
      return hp;
  }
  // A class 1 unit with 2 hit points would drop to -1 and is held at 1.
  return std::max(1, hp - loss);
}

ScatterOffset rocket_scatter(int n) {
  // Draws run from 2 to 81, so 19 of 80 hit the target hex, five neighbours get 10 each and the
  // last one 11.
  if (n <= 20) return {0, 0};
  if (n <= 30) return {105, -140};
  if (n <= 40) return {-105, -140};
  if (n <= 50) return {105, 140};
  if (n <= 60) return {-105, 140};
  if (n <= 70) return {210, 0};
  return {-210, 0};
}

}  // namespace battle
