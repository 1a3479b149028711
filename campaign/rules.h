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

}  // namespace campaign
