#pragma once
// A city's arithmetic: an output's value from its base, its workers' part and its percent bonus,
// the food balance, and what an end of turn pays. Values are kept in hundredths, so that the
// rounding up the game does on them is exact. The results saturate at the ends of an int: a
// city's numbers are bounded when a save is loaded, but their products need not fit.
#include "platform/bounds.h"

namespace cities {

// (base + workers) + (base + workers) * bonus / 100, in hundredths.
constexpr long gross_hundredths(int base, int workers, int bonus) {
  return static_cast<long>(base + workers) * (100 + bonus);
}

// The smallest whole number at or above n / d, d above 0.
constexpr long ceil_div(long n, long d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }

// An output rounded up, as it is paid with food to spare.
constexpr int rounded_up(long hundredths) { return stalvorn::saturate(ceil_div(hundredths, 100)); }

// Food balance: the food made, less what the people eat, rounded up.
constexpr int food_balance(long food_hundredths, int people, int ration) {
  return stalvorn::saturate(ceil_div(food_hundredths - 100L * ration * people, 100));
}

// What one output pays at an end of turn: whole with food to spare (balance 0 or more), half of
// it with a food deficit, both rounded up; nothing while the free people are below 0.
constexpr int payment(long hundredths, int balance, int free_people) {
  if (free_people < 0) return 0;
  return stalvorn::saturate(balance >= 0 ? ceil_div(hundredths, 100) : ceil_div(hundredths, 200));
}

// The worker-made parts, from the workers at work in every slot of a type.
struct WorkerCounts {
  int base = 0, plant = 0, lab = 0, farm = 0, big_farm = 0, sawmill = 0, mines = 0, oil = 0;
};
struct WorkerParts {
  int food = 0, industry = 0, army = 0, science = 0;
};
// Per worker and turn, fixed for every city (Worker_Yields).
struct Yields {
  int base_army = 1, base_science = 3, plant = 7, lab = 9, farm = 3, big_farm = 8, sawmill = 2,
      mines = 7, oil_army = 3, oil_science = 5;
};
constexpr WorkerParts worker_parts(const WorkerCounts& n, const Yields& y = {}) {
  WorkerParts p;
  p.food = y.farm * n.farm + y.big_farm * n.big_farm;
  p.industry = y.sawmill * n.sawmill + y.mines * n.mines;
  p.army = y.oil_army * n.oil + y.base_army * n.base + y.plant * n.plant;
  p.science = y.oil_science * n.oil + y.lab * n.lab + y.base_science * n.base;
  return p;
}

}  // namespace cities
