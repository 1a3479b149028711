#pragma once
// The campaign map's arithmetic: the control of territories, when the campaign ends, which enemy
// slot's colours a lost territory takes, and the allies and enemies flag rows.
#include <array>
#include <cstddef>

namespace campaign {

// Control_Percentage: the weights of the territories held by team 1.
template <class Territories>
int control_percentage(const Territories& held) {
  int sum = 0;
  for (const auto& [team, weight] : held)
    if (team == 1) sum += weight;
  return sum;
}

// The end test after a recount, with the year of the battle launched last (0 before the first).
constexpr bool campaign_ends(int year, int percent) {
  return (year >= 1915 && (percent == 0 || percent == 100)) || year >= 1970;
}

// The colour band of the control panel's figure.
constexpr int control_colour(int percent) {
  if (percent < 25) return 2237149;
  if (percent < 50) return 4390901;
  if (percent < 70) return 13084536;
  return 6416740;
}

// The first Player_Slot, in the order 4, 3, 5, 2, on the enemy team (teams[k] is Game_k+1);
// 0 when none is.
constexpr int first_enemy_slot(const std::array<int, 5>& teams) {
  for (int slot : {4, 3, 5, 2})
    if (teams[static_cast<std::size_t>(slot - 1)] == 2) return slot;
  return 0;
}

// A flag field that shows no flag (sprite numbers start at 0).
inline constexpr int kNoFlag = -1;

// Allies_Enemies_Flags: the player's flag, up to two allies' and up to four enemies'.
struct FlagRows {
  int Flag_L_1 = kNoFlag, Flag_L_2 = kNoFlag, Flag_L_3 = kNoFlag;
  int Flag_P_1 = kNoFlag, Flag_P_2 = kNoFlag, Flag_P_3 = kNoFlag, Flag_P_4 = kNoFlag;
};

// Filled from the slots' teams and big flags (index 0 is slot 1, the player's).
constexpr FlagRows fill_flag_rows(const std::array<int, 5>& teams,
                                  const std::array<int, 5>& big_flags) {
  FlagRows f;
  f.Flag_L_1 = big_flags[0];
  for (std::size_t k = 1; k < 5; ++k) {
    if (teams[k] != 1) continue;
    if (f.Flag_L_2 == kNoFlag)
      f.Flag_L_2 = big_flags[k];
    else if (f.Flag_L_3 == kNoFlag)
      f.Flag_L_3 = big_flags[k];
  }
  for (std::size_t k = 1; k < 5; ++k) {
    if (teams[k] != 2) continue;
    if (f.Flag_P_1 == kNoFlag)
      f.Flag_P_1 = big_flags[k];
    else if (f.Flag_P_2 == kNoFlag)
      f.Flag_P_2 = big_flags[k];
    else if (f.Flag_P_3 == kNoFlag)
      f.Flag_P_3 = big_flags[k];
    else
      f.Flag_P_4 = big_flags[k];
  }
  return f;
}

// ---- the battle years ----

// The first battle year is one of 1910 to 1913; the later the first battle, the shorter the
// next interval, so that the second battle always falls in 1917 to 1919.
constexpr int first_year_correction(int first_year) {
  return first_year == 1912 ? -1 : first_year == 1913 ? -2 : 0;
}

// The base interval to the next battle, by the calendar year after the battle just fought.
constexpr int battle_interval_base(int year_after) {
  if (year_after <= 1916) return 6;
  if (year_after <= 1930) return 5;
  if (year_after <= 1935) return 4;
  if (year_after <= 1950) return 3;
  if (year_after <= 1960) return 4;
  return 3;
}

struct NextBattle {
  int year;        // Data_Bitvi
  int correction;  // x_dop_korektr carried into the interval after
};

// The next battle year from the last one, the calendar year after it, the draw (1 or 2) and the
// correction carried in: a late draw shortens the following interval by a year.
constexpr NextBattle next_battle(int battle_year, int year_after, int draw, int correction) {
  return {battle_year + battle_interval_base(year_after) + draw + correction, draw == 2 ? -1 : 0};
}

// Battle slots shown, and so divisions announced, by Difficulty_Mode.
constexpr int battle_slots(int difficulty) {
  return difficulty < 1 ? 1 : difficulty > 3 ? 3 : difficulty;
}

// ---- the campaign result ----

constexpr bool campaign_won(int percent) { return percent > 69; }

// Unit losses of one team by counter, in the order of kLossWeights.
inline constexpr int kLossClasses = 11;
inline constexpr double kLossWeights[kLossClasses] = {0.6, 0.8, 0.7, 1.2, 2.3, 1.8,
                                                      2.4, 3.1, 4,   3.2, 2.8};
using Losses = std::array<int, kLossClasses>;

// Effektiv_1 or Effektiv_2: a team's weighted losses plus one.
constexpr double weighted_losses(const Losses& l) {
  double sum = 1;
  for (std::size_t i = 0; i < l.size(); ++i) sum += l[i] * kLossWeights[i];
  return sum;
}

constexpr double difficulty_factor(int difficulty) {
  return difficulty == 1 ? 0.5 : difficulty == 2 ? 0.8 : 1.2;
}

// Campaign_Efficiency in whole percent, rounded up.
int campaign_efficiency(double own, double enemy, int difficulty);

// A defeat before 1970 shows no more than 30 + difficulty - nation; above that bound it shows
// the bound less the draw (1 to 10).
constexpr int defeat_efficiency(int efficiency, int year, int difficulty, int nation, int draw) {
  if (year >= 1970) return efficiency;
  const int bound = 30 + difficulty - nation;
  return efficiency > bound ? bound - draw : efficiency;
}

}  // namespace campaign
