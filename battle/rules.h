#pragma once
// The battle's arithmetic: plain functions of their inputs, so that the objects that apply them,
// the battle computer's scores and the tests all share one rule.
#include <array>

namespace battle {

// Per-shot damage of attack `attack` with armour-piercing `piercing` at armour `armour`.
struct ShotDamage {
  int unpierced = 0;  // armour the shot does not pierce (may be negative)
  int per_shot = 0;   // hit points one shot takes before the sniper's factor; the preview
};
// The whole rule: unpierced armour taken off the attack, doubled for high explosive, floor 0.
ShotDamage shot_damage(int attack, int piercing, int armour, bool high_explosive);
// The same without the floor at 0, for scores that must tell "no damage" from "a little".
int shot_damage_unfloored(int attack, int piercing, int armour, bool high_explosive);
// Hit points one shot takes: a sniper's shot takes five times the per-shot damage.
int hit_points_per_shot(int per_shot, bool sniper);
// A rocket's strike: neither doubled nor multiplied, never below 0.
int rocket_damage(int attack, int piercing, int armour);
// The reaction scan's test: would a shot of this unit hurt a neighbour of that armour?
inline bool shot_hurts(int piercing, int attack, int armour) { return piercing + attack > armour; }

// Attack_Effect_Grade: one shot may pass two grades (attack 3 is both 3 and 4).
struct EffectGrades {
  std::array<bool, 6> on{};  // on[1] .. on[5]
  bool any() const { return on[1] || on[2] || on[3] || on[4] || on[5]; }
};
EffectGrades attack_effect_grades(int attack, int piercing);
// The muzzle smoke of a grade (2 to 5; grade 1 has none).
struct MuzzleSmoke {
  int puffs = 0;
  int reach = 0;   // farthest puff, pixels ahead of the firing hex (nearest is 30)
  int spread = 0;  // farthest puff, pixels off the firing row
};
MuzzleSmoke muzzle_smoke(int grade);
// The hit effect object of a grade.
const char* hit_effect_name(int grade);

// Unit_Skill numbers the rules test.
bool has_skill(int skill_1, int skill_2, int skill);
bool has_reload_skill(int skill_1, int skill_2);  // any of 4 to 9

// Artillery_Reload started after firing: standing from skills 4-6, mobile from 7-9 (2, 3, 4
// turns); of two skills setting one counter the higher number wins.
struct Reload {
  int standing = 0;  // OPArt_Stop
  int mobile = 0;    // OPArt_Go
};
Reload reload_from_skills(int skill_1, int skill_2);
// One own turn start: each counter down by 1 to 0.
inline int reload_tick(int counter) { return counter > 0 ? counter - 1 : 0; }
// Shots at a turn start: full only when neither counter still runs.
inline int shots_at_turn_start(int max_shots, int standing, int mobile) {
  return standing == 0 && mobile == 0 ? max_shots : 0;
}

// Kill_Bonus_By_Class, paid when the unit's own attack destroyed its target.
struct KillBonus {
  int moves = 0;            // class 8
  int shots = 0;            // class 11 without a reload skill
  bool heal = false;        // class 9: Aktiv_Topl, one hit point up to the maximum
  bool experience = false;  // class 10: Aktiv_Opit, kSauKillExperience for its side
};
KillBonus kill_bonus(int klass, int skill_1, int skill_2);
constexpr int kSauKillExperience = 15;
// The heavy tank's heal: one hit point, never past the maximum.
inline int heal_after_kill(int hp, int max_hp) { return hp < max_hp ? hp + 1 : hp; }

// Grenade_Kind offered on F3 (skills 12, 13, 14, 18 tested in that order, the last found wins),
// and the armour-piercing a thrown grenade gives.
int grenade_kind(int skill_1, int skill_2);
int grenade_piercing(int kind);
constexpr int kGrenadeCooldown = 2;

// The class ability F2 offers: the class, 0 for rockets or a light tank / tank destroyer with a
// reload skill, 12 (leave) for a dug-in unit.
int class_ability_offer(int klass, bool dug_in, int skill_1, int skill_2);
constexpr int kLeaveDugIn = 12;
// Hit points after leaving the dug-in position: 3, 2, 1 off for classes 1, 2, 4, never below 1.
int hp_after_leaving(int klass, int hp);

// Locks of an attack, counted in frames: the units' and the card bar's lock from the start of an
// attack, and the reaction trigger's global lock.
constexpr int kShotInterval = 11;  // a shot on the 11th frame of the attack and every 11 after
inline int attack_lock(int shots, bool computer) { return (computer ? 14 : 15) * shots; }
inline int reaction_lock(int max_shots) { return 15 * max_shots; }
// The frame of the attack (1 = its first) on which shot k (1 = first) lands.
inline int shot_frame(int k) { return kShotInterval * k; }

// Rocket scatter: a whole-number draw k in 1..80 gives n = 1 + k; n chooses the hex.
struct ScatterOffset {
  int dx = 0, dy = 0;
};
ScatterOffset rocket_scatter(int n);
constexpr int kRocketDrawLow = 1, kRocketDrawHigh = 80;

// The six neighbours of a hex, in the order of the selection's markers, with the arrow angle.
struct Neighbour {
  int dx, dy, angle;
};
constexpr std::array<Neighbour, 6> kMarkerNeighbours{{
    {210, 0, 0},
    {-210, 0, 180},
    {105, 140, -45},
    {105, -140, 45},
    {-105, 140, -135},
    {-105, -140, 135},
}};
// The reaction scan's order: east, south-east, south-west, west, north-west, north-east.
constexpr std::array<Neighbour, 6> kScanNeighbours{{
    {210, 0, 0},
    {105, 140, 0},
    {-105, 140, 0},
    {-210, 0, 0},
    {-105, -140, 0},
    {105, -140, 0},
}};

}  // namespace battle
