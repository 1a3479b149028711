#pragma once
// The arithmetic of battle units: experience, the turn refresh, the HQ's extra rounds and the
// choice of a move sound. Plain functions, so that each rule is tested with a table of cases.
#include <cmath>
#include <string>

namespace battle {

// Unit_Skill numbers the unit core reads.
inline constexpr int kSkillSturm = 2;
inline constexpr int kSkillHeavy = 3;

// Experience_Factor: a quick battle overrides the difficulty.
inline double experience_factor(bool have_game_parameters, int difficulty_mode, bool quick_battle) {
  if (quick_battle) return 5.3;
  if (!have_game_parameters) return 1.7;
  if (difficulty_mode == 1) return 3.8;
  if (difficulty_mode == 2) return 2.4;
  return 1.7;
}

// The enemy's Battle_Experience gain for destroying a unit: ceil(opit x factor). The small
// allowance keeps a product that is a whole number in decimals (10 x 1.7) from rounding up.
inline int kill_experience(int opit, double factor) {
  return static_cast<int>(std::ceil(opit * factor - 1e-9));
}

inline constexpr int kHqDestroyedExperience = 50;
inline constexpr int kSauKillExperience = 15;

// What a unit holds for the turn change.
struct TurnCounters {
  int Skor, max_Skor, Vistr, max_Vistr, BB, max_BB;
  int St, Go;  // Artillery_Reload counters, standing and mobile
  int Dzot;
  int Perezar_RG, Aktiv_Skill_F3;
};

// Its own side's turn starts: reloads count down, moves and shots are refilled.
inline TurnCounters turn_refresh(TurnCounters c) {
  if (c.St > 0) --c.St;
  if (c.Go > 0) --c.Go;
  c.Skor = c.Dzot == 1 ? 0 : c.max_Skor;
  c.Vistr = (c.St == 0 && c.Go == 0) ? c.max_Vistr : 0;
  if (c.Perezar_RG > 0) --c.Perezar_RG;
  if (c.Perezar_RG == 0) c.Aktiv_Skill_F3 = 1;
  c.BB = c.max_BB;
  return c;
}

// The enemy's turn starts: shots for counter-fire and reactions, no moves.
inline TurnCounters counter_fire_readiness(TurnCounters c) {
  if (c.St == 0 && c.Go == 0) c.Vistr = c.max_Vistr;
  c.BB = c.max_BB;
  c.Skor = 0;
  return c;
}

// A battle HQ earns one extra round each time it has lost 3 or more hit points since the last
// one; the loss beyond that is not carried over.
inline bool hq_extra_round(int prov_hp, int hp) { return prov_hp > hp + 2; }

// Class_Loss_Counters slot of a class: 1-11, else 0 (not counted).
inline int loss_counter_class(int klass) { return klass >= 1 && klass <= 11 ? klass : 0; }

}  // namespace battle
