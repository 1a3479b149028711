#pragma once
// Ranges for what a save may hold, and whole-number arithmetic that stays inside an int: a value
// read from a file a player can edit is brought into its range once, on load, and sums that
// accumulate over a game saturate rather than wrap.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace stalvorn {

// What any number of a loaded save is held within, before its type's own ranges: held inside
// it, a sum of up to 21 of them still fits an int.
inline constexpr int kSaveNumberLimit = 100000000;

inline void bound(int& v, int lo, int hi) { v = std::clamp(v, lo, hi); }
inline void bound(double& v, double lo, double hi) {
  v = std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
}

// The nearest int to a wider whole number.
constexpr int saturate(long long v) {
  return static_cast<int>(
      std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
// a += b, held at the ends of an int.
constexpr void add_saturated(int& a, long long b) { a = saturate(static_cast<long long>(a) + b); }

}  // namespace stalvorn

#include "platform/archive.h"

namespace stalvorn {

// Brings every number field the object lists into [lo, hi] (a non-finite fraction to lo): for a
// type whose quantities the rules keep small, one range for all of them.
template <class T>
void bound_fields(T& object, double lo, double hi) {
  class Bounder : public Archive {
   public:
    Bounder(double l, double h) : lo_(l), hi_(h) {}
    void field(const char*, int& v) override {
      bound(v, static_cast<int>(std::max(lo_, -2147483648.0)),
            static_cast<int>(std::min(hi_, 2147483647.0)));
    }
    void field(const char*, double& v) override { bound(v, lo_, hi_); }
    void field(const char*, bool&) override {}
    void field(const char*, std::string&) override {}
    void sprite(const char*, int&) override {}

   private:
    double lo_, hi_;
  } b(lo, hi);
  object.fields(b);
}

}  // namespace stalvorn
