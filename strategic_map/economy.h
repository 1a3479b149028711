#pragma once
// The arithmetic of the player's pools, the turn's calendar and the battle map's ambient sounds.
#include <functional>

namespace strategic_map {

// Every spender tests this before paying: a pool never goes below 0.
constexpr bool covers(int pool, int price) { return price >= 0 && pool >= price; }

// REINFORCE pays `price` from both the army and the industry pool, or nothing.
struct Reinforce {
  bool paid = false;
  int army = 0, industry = 0;  // the pools after the attempt
};
constexpr Reinforce reinforce(int army, int industry, int price, bool players_turn) {
  if (!players_turn || price <= 0 || !covers(army, price) || !covers(industry, price))
    return {false, army, industry};
  return {true, army - price, industry - price};
}

// The row of last incomes: shown while the count is above 1, sliding up by a pixel a frame over
// its last 45 frames; the count runs to 155 and then stops at 0.
inline constexpr int kIncomeShown = 155;
constexpr int income_row_rise(int shown) { return shown > 110 ? shown - 110 : 0; }
constexpr int next_income_count(int shown) {
  if (shown <= 0) return 0;
  return shown + 1 > kIncomeShown ? 0 : shown + 1;
}

// Turns still needed after this End Turn to reach January of the battle year, from the date
// before this turn's months are added; 0 without a battle year and once it is reached.
int turns_left(int battle_year, int year, int month);

// The ambient sound picked from a list of `count`: the first, then each further one taken when
// its draw in [0, 100) is above `threshold` (the last is the likeliest).
int ambient_pick(int count, double threshold, const std::function<double()>& draw);

// The ambient lists by Terrain_Class: 1 normal ground (seven), 2 desert (five).
struct AmbientList {
  const char* const* sounds;
  int count;
  double threshold;
};
AmbientList ambient_list(int terrain_class);

}  // namespace strategic_map
