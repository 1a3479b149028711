#pragma once
// The five nations' letters, colours and big flags, as every screen that shows a nation uses them.
#include <string_view>

namespace shell {

struct NationStyle {
  std::string_view letter;    // R, G, W, F, A: ends the names of per-nation rooms and objects
  int colour_a = 0;           // main colour
  int colour_b = 0;           // second colour
  std::string_view big_flag;  // sprite name
};

// Indexed by Nation_Number 1 to 5; entry 0 is no nation.
inline constexpr NationStyle kNationStyle[6] = {
    {"", 0, 0, ""},
    {"R", 987135, 4233439, "ris_Flag_B_R"},
    {"G", 9406556, 5460819, "ris_Flag_B_G"},
    {"W", 3274235, 9225367, "ris_Flag_B_W"},
    {"F", 15244343, 10084835, "ris_Flag_B_F"},
    {"A", 2338613, 7975163, "ris_Flag_B_A"},
};

constexpr bool valid_nation(int n) { return n >= 1 && n <= 5; }

}  // namespace shell
