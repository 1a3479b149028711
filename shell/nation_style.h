#pragma once
// The five nations' letters, colours and big flags, as every screen that shows a nation uses them.
#include <string_view>

#include "platform/canvas.h"

namespace shell {

struct NationStyle {
  std::string_view letter;    // R, G, W, F, A: ends the names of per-nation rooms and objects
  int colour_a = 0;           // main colour
  int colour_b = 0;           // second colour
  std::string_view big_flag;  // sprite name
  // The paint of the nation's unit pictures: the base paint of its vehicles, how much of the
  // main colour tints it, and its uniforms.
  int vehicle_paint = 0;
  double paint_tint = 0;
  int uniform = 0;
};

// Indexed by Nation_Number 1 to 5; entry 0 is no nation (greys, for pictures that several
// nations share).
inline constexpr NationStyle kNationStyle[6] = {
    {"", 0, 0, "", stalvorn::make_colour(128, 126, 118), 0, stalvorn::make_colour(110, 108, 100)},
    {"R", 987135, 4233439, "ris_Flag_B_R", stalvorn::make_colour(70, 100, 52), 0.12,
     stalvorn::make_colour(112, 108, 72)},
    {"G", 9406556, 5460819, "ris_Flag_B_G", stalvorn::make_colour(92, 98, 104), 0.2,
     stalvorn::make_colour(92, 100, 88)},
    {"W", 3274235, 9225367, "ris_Flag_B_W", stalvorn::make_colour(138, 126, 84), 0.2,
     stalvorn::make_colour(140, 120, 80)},
    {"F", 15244343, 10084835, "ris_Flag_B_F", stalvorn::make_colour(92, 108, 128), 0.25,
     stalvorn::make_colour(100, 116, 140)},
    {"A", 2338613, 7975163, "ris_Flag_B_A", stalvorn::make_colour(112, 106, 62), 0.12,
     stalvorn::make_colour(112, 100, 68)},
};

constexpr bool valid_nation(int n) { return n >= 1 && n <= 5; }

}  // namespace shell
