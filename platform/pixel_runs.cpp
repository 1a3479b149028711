#include "platform/pixel_runs.h"

#include <algorithm>
#include <cstring>

namespace stalvorn {

std::vector<PixelRun> find_runs(const uint32_t* pixels, int pitch, int w, int h) {
  std::vector<PixelRun> runs;
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = pixels + static_cast<int64_t>(y) * pitch;
    for (int x = 0; x < w;) {
      if ((row[x] >> 24) == 0) {
        ++x;
        continue;
      }
      const int x0 = x;
      bool opaque = true;
      for (; x < w && (row[x] >> 24) != 0; ++x) opaque = opaque && (row[x] >> 24) == 255;
      runs.push_back(
          {static_cast<uint16_t>(y), static_cast<uint16_t>(x0), static_cast<uint16_t>(x), opaque});
    }
  }
  return runs;
}

namespace {
// The renderer's blend of a pixel that is neither clear nor opaque: each channel's two products,
// the picture's by its alpha and the target's by the rest, each shifted down by eight bits and
// added; the alpha likewise with 255 for the picture's. Red and blue (green and alpha) share one
// multiplication: no product reaches the next channel's sixteen bits, no sum carries.
uint32_t blend_pixel(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24, keep = 255 - a;
  s |= 0xff000000u;
  const uint32_t rb = ((((s & 0x00ff00ffu) * a) >> 8) & 0x00ff00ffu) +
                      ((((d & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu);
  const uint32_t ga = (((((s >> 8) & 0x00ff00ffu) * a) >> 8) & 0x00ff00ffu) +
                      (((((d >> 8) & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu);
  return rb | (ga << 8);
}
}  // namespace

void blend_runs(const PixelTarget& t, const uint32_t* pixels, int pitch,
                const std::vector<PixelRun>& runs, int x, int y) {
  if (!t.pixels) return;
  for (const PixelRun& r : runs) {
    const int ty = y + r.y;
    if (ty < t.clip_y0 || ty >= t.clip_y1) continue;
    const int x0 = std::max(t.clip_x0, x + r.x0), x1 = std::min(t.clip_x1, x + r.x1);
    if (x0 >= x1) continue;
    const uint32_t* from = pixels + static_cast<int64_t>(r.y) * pitch + (x0 - x);
    uint32_t* out = t.pixels + static_cast<int64_t>(ty) * t.pitch + x0;
    if (r.opaque) {
      std::memcpy(out, from, static_cast<size_t>(x1 - x0) * 4);
      continue;
    }
    for (int k = 0; k < x1 - x0; ++k) {
      const uint32_t s = from[k];
      out[k] = (s >> 24) == 255 ? s : blend_pixel(s, out[k]);
    }
  }
}

}  // namespace stalvorn
