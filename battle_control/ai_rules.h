#pragma once
// The computer's measure of an attack, shared by its attack and move measurers.
#include "battle/rules.h"

namespace battle_control {

inline constexpr int kSkillHighExplosive = 10;
inline constexpr int kSkillSniper = 16;
inline constexpr int kNoDamageScore = -99;

// The damage the acting unit could do to a target in one turn: the per-shot damage (doubled
// for high explosive, not floored) times its shots per turn, five-fold for a sniper; a hit that
// would do nothing scores -99.
inline int attack_estimate(int attack, int piercing, int armour, int max_shots, bool high_explosive,
                           bool sniper) {
  const int per_shot = battle::shot_damage_unfloored(attack, piercing, armour, high_explosive);
  const int total = per_shot * max_shots * (sniper ? 5 : 1);
  return total <= 0 ? kNoDamageScore : total;
}

}  // namespace battle_control
