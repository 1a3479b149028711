#pragma once
// Small painting tools the field's pictures share: deterministic noise, colour mixing and the
// hexagon of the field.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/assets.h"
#include "platform/canvas.h"

namespace battle::art {

inline double hash01(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffffu) / 65535.0;
}

// Smooth value noise in [0, 1] with features about `scale` pixels wide.
inline double value_noise(double x, double y, double scale, int seed) {
  const double fx = x / scale, fy = y / scale;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  double tx = fx - ix, ty = fy - iy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
  const double c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// Three octaves of value noise, in [0, 1].
inline double fbm(double x, double y, double scale, int seed) {
  return (value_noise(x, y, scale, seed) * 0.57 + value_noise(x, y, scale / 2, seed + 7) * 0.29 +
          value_noise(x, y, scale / 4, seed + 13) * 0.14);
}

inline int shade(int colour, double f) {
  auto ch = [&](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
  return stalvorn::make_colour(ch(colour & 255), ch((colour >> 8) & 255), ch((colour >> 16) & 255));
}

inline int mix(int a, int b, double t) {
  return stalvorn::merge_colour(a, b, std::clamp(t, 0.0, 1.0));
}

// Signed distance to the field's pointy-top hexagon (negative inside), half width hw and half
// height hh, centred at (cx, cy).
inline double hex_distance(double px, double py, double cx, double cy, double hw, double hh) {
  const double dx = std::abs(px - cx), dy = std::abs(py - cy);
  // Slanted edge from (0, hh) to (hw, hh / 2), measured along its normal.
  const double nx = hh / 2, ny = hw, len = std::hypot(nx, ny);
  const double slant = (dx * nx + dy * ny - hh * ny) / len;
  return std::max(dx - hw, slant);
}

// A soft filled ellipse.
inline void soft_ellipse(stalvorn::Pixmap& p, double cx, double cy, double rx, double ry,
                         int colour, double alpha, double softness = 1.5) {
  const int x1 = static_cast<int>(cx - rx - 2), x2 = static_cast<int>(cx + rx + 2);
  const int y1 = static_cast<int>(cy - ry - 2), y2 = static_cast<int>(cy + ry + 2);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const double d = std::hypot((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry);
      const double edge = (1 - d) * std::min(rx, ry) / softness;
      const double cover = std::clamp(edge, 0.0, 1.0);
      if (cover > 0) p.blend(x, y, colour, alpha * cover);
    }
}

// A shaded round crown (a tree seen from above and the side), lit from the upper left.
inline void crown(stalvorn::Pixmap& p, double cx, double cy, double r, int colour, int seed) {
  soft_ellipse(p, cx + r * 0.45, cy + r * 0.55, r * 1.05, r * 0.6, 0, 0.28, 3);  // shadow
  const int x1 = static_cast<int>(cx - r - 1), x2 = static_cast<int>(cx + r + 1);
  const int y1 = static_cast<int>(cy - r - 1), y2 = static_cast<int>(cy + r + 1);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r;
      const double lumpy = 1 - 0.12 * value_noise(x, y, r * 0.45, seed);
      const double d = std::hypot(dx, dy) / lumpy;
      const double cover = std::clamp((1 - d) * r / 1.2, 0.0, 1.0);
      if (cover <= 0) continue;
      const double light = std::clamp(0.75 - 0.45 * dx - 0.5 * dy, 0.35, 1.35);
      const double leaf = 0.85 + 0.3 * value_noise(x, y, 3.5, seed + 3);
      p.blend(x, y, shade(colour, light * leaf), cover);
    }
}

}  // namespace battle::art
