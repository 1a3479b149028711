/*
 * Spreads one 64-bit seed over four words of state, steps them with xoshiro256** and shapes the 64
 * bits of a step into doubles or whole numbers. The state goes out as text and comes back, after
 * which the same calls give the same sequence.
 */
#include "platform/random.h"

#include <cstdio>
#include <sstream>

namespace stalvorn {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::seed_with(uint64_t seed) {
  // splitmix moves seed on with each call and maps different inputs to different outputs, so the
  // four words differ and cannot all be zero.
  for (auto& s : s_) s = splitmix(seed);
}

uint64_t Random::next() {  // xoshiro256**
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// The top 53 bits fit a double exactly; times 2^-53 they give a fraction below one.
double Random::random(double n) { return (next() >> 11) * (1.0 / 9007199254740992.0) * n; }

int Random::irandom(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(next() % (static_cast<uint64_t>(n) + 1));
}

int Random::irandom_range(int a, int b) {
  if (a > b) std::swap(a, b);
  return a + static_cast<int>(next() % (static_cast<uint64_t>(b - a) + 1));
}

double Random::random_range(double a, double b) { return a + random(b - a); }

std::string Random::state() const {
  char buf[100];
  // Zero-padded to 16 digits a word, since set_state takes exactly 64 characters.
  std::snprintf(buf, sizeof buf, "%016llx%016llx%016llx%016llx",
                static_cast<unsigned long long>(s_[0]), static_cast<unsigned long long>(s_[1]),
                static_cast<unsigned long long>(s_[2]), static_cast<unsigned long long>(s_[3]));
  return buf;
}

bool Random::set_state(const std::string& s) {
  if (s.size() != 64) return false;
  uint64_t v[4] = {0, 0, 0, 0};
  for (int i = 0; i < 64; ++i) {
    char c = s[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0) return false;
    v[i / 16] = (v[i / 16] << 4) | static_cast<uint64_t>(d);
  }
  if ((v[0] | v[1] | v[2] | v[3]) == 0) return false;  // the generator would be stuck at zero
  for (int i = 0; i < 4; ++i) s_[i] = v[i];
  return true;
}

}  // namespace stalvorn
