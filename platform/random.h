#pragma once
// The game's one generator; its state goes into the whole-state save.
#include <cstdint>
#include <string>

namespace stalvorn {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { seed_with(seed); }
  void seed_with(uint64_t seed);
  uint64_t next();
  double random(double n);                     // [0, n)
  int irandom(int n);                          // 0..n inclusive
  int irandom_range(int a, int b);             // a..b inclusive
  double random_range(double a, double b);     // [a, b)
  std::string state() const;                   // for the save
  bool set_state(const std::string& s);        // false: left unchanged

 private:
  uint64_t s_[4];
};

}  // namespace stalvorn
