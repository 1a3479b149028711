// Pixels of a software surface, for the tests that compare our own drawing with the renderer's.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace stalvorn::test {

// A background with every channel varying, alpha too (a layer's texture has one).
inline void fill_background(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
          (((x * 7 + y) & 255) << 24) | (((x * 3) & 255) << 16) | (((y * 5) & 255) << 8) |
          ((x + y) & 255);
}

inline std::vector<uint32_t> pixels(SDL_Surface* s) {
  std::vector<uint32_t> v(static_cast<size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      v[y * s->w + x] = static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
  return v;
}

inline int differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

}  // namespace stalvorn::test
