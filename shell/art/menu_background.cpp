// fon_Menu_2: a battlefield at dusk behind the main menu.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/paint.h"
#include "shell/art/shell_art.h"

namespace shell::art {

using namespace stalvorn;

namespace {

// A hull, turret and gun in one colour, standing on (bx, by); dir 1 faces right.
void tank_silhouette(Pixmap& p, double bx, double by, double s, int dir, int colour) {
  auto P = [&](double x, double y) { return std::make_pair(bx + dir * x * s, by + y * s); };
  p.fill_polygon({P(-64, 0), P(62, 0), P(74, -12), P(60, -24), P(-58, -24), P(-72, -12)}, colour);
  p.fill_polygon({P(-30, -24), P(26, -24), P(20, -44), P(-22, -46)}, colour);
  p.line(bx + dir * 18 * s, by - 36 * s, bx + dir * 92 * s, by - 39 * s, 5 * s, colour);
  p.fill_rect(static_cast<int>(bx + std::min(dir * 4.0, dir * 14.0) * s),
              static_cast<int>(by - 56 * s),
              static_cast<int>(bx + std::max(dir * 4.0, dir * 14.0) * s),
              static_cast<int>(by - 44 * s), colour);
}

}  // namespace

// ---- fon_Menu_2: a battlefield at dusk ----
void paint_menu_background(Pixmap& p, const AssetRow&, int) {
  const int w = p.width(), h = p.height();
  // Sky in three stops down to a burning horizon.
  // Every loop over rows keeps to the rows the picture holds: it is painted in bands.
  const int top = p.first_row(), end = p.end_row();
  for (int y = top; y < end; ++y) {
    double t = double(y) / 600;
    int col = t < 0.6 ? merge_colour(make_colour(9, 13, 28), make_colour(46, 36, 58), t / 0.6)
                      : merge_colour(make_colour(46, 36, 58), make_colour(168, 86, 38),
                                     std::min(1.0, (t - 0.6) / 0.4));
    p.fill_rect(0, y, w - 1, y, col);
  }
  // The glow of fires beyond the hills. Each is symmetric about its centre column (the offsets
  // either side are the same numbers negated): a row works out one half and paints both.
  std::vector<double> half(static_cast<size_t>(w) + 1);
  for (int y = top; y < std::min(720, end); ++y) {
    const double gy = (y - 640) * 1.5;
    int reach = 0;  // columns either side of 560 that the glow reaches
    for (int k = 0; k <= w; ++k) {
      // Past 532 the glow is below what is painted at all: not worth a root and a power.
      const double gx = k * 0.8;
      if (gx * gx + gy * gy > 532.0 * 532.0) break;
      double d = std::hypot(gx, gy);
      half[static_cast<size_t>(k)] = std::pow(std::max(0.0, 1 - d / 560), 2) * 0.75;
      reach = k + 1;
    }
    for (int x = std::max(0, 560 - reach + 1); x < std::min(w, 560 + reach); ++x) {
      const double a = half[static_cast<size_t>(std::abs(x - 560))];
      if (a > 0.002) p.blend(x, y, make_colour(255, 150, 60), a);
    }
  }
  // Drifting cloud banks.
  struct Cloud {
    double cx, cy, rx, ry, a;
  };
  const Cloud clouds[] = {{300, 150, 420, 38, 0.35}, {1050, 110, 520, 30, 0.3},
                          {760, 260, 600, 26, 0.22}, {1400, 300, 380, 22, 0.25},
                          {180, 380, 340, 18, 0.2},  {980, 420, 460, 16, 0.18}};
  // A bank is symmetric about its centre column too (whole numbers), as the glow is.
  for (const Cloud& c : clouds) {
    const int cx = static_cast<int>(c.cx);
    for (int y = std::max(top, static_cast<int>(c.cy - c.ry * 2)); y < c.cy + c.ry * 2 && y < end;
         ++y) {
      const double uy = (y - c.cy) / c.ry;
      int reach = 0;
      for (int k = 0; k < c.rx * 1.5; ++k) {
        const double ux = k / c.rx;
        if (ux * ux + uy * uy > 1.0001) break;  // outside the bank
        double d = std::hypot(ux, uy);
        half[static_cast<size_t>(k)] = std::max(0.0, 1 - d) * c.a;
        reach = k + 1;
      }
      for (int x = std::max(static_cast<int>(c.cx - c.rx * 1.5), cx - reach + 1);
           x < std::min(c.cx + c.rx * 1.5, static_cast<double>(cx + reach)); ++x) {
        const double a = half[static_cast<size_t>(std::abs(x - cx))];
        if (a > 0) p.blend(x, y, make_colour(30, 24, 38), a);
      }
    }
  }
  // Smoke columns leaning with the wind.
  auto smoke = [&](double x0, double y0, double scale) {
    for (int i = 0; i < 26; ++i) {
      double t = i / 25.0;
      double cx = x0 + t * t * 260 * scale + std::sin(i * 0.9) * 12;
      double cy = y0 - t * 520 * scale;
      double r = (26 + t * 95) * scale;
      p.fill_circle(cx, cy, r, make_colour(36, 30, 34), 0.16 * (1 - t * 0.6));
    }
  };
  smoke(1010, 640, 1.0);
  smoke(250, 660, 0.8);
  smoke(1420, 650, 0.7);
  // Far hills and the near ridge with its armour.
  std::vector<std::pair<double, double>> hills{{0, h}, {0, 585}};
  for (int x = 0; x <= w; x += 20)
    hills.emplace_back(x, 568 + 18 * std::sin(x * 0.006) + 9 * std::sin(x * 0.021 + 1.3));
  hills.emplace_back(w, h);
  p.fill_polygon(hills, make_colour(54, 40, 46));
  const int ridge_col = make_colour(24, 20, 22);
  std::vector<std::pair<double, double>> ridge{{0, h}};
  for (int x = 0; x <= w; x += 16)
    ridge.emplace_back(x, 640 + 16 * std::sin(x * 0.004 + 0.6) + 6 * std::sin(x * 0.03));
  ridge.emplace_back(w, h);
  p.fill_polygon(ridge, ridge_col);
  tank_silhouette(p, 420, 644, 1.25, 1, ridge_col);
  tank_silhouette(p, 760, 636, 0.9, 1, ridge_col);
  tank_silhouette(p, 1160, 650, 1.05, -1, ridge_col);
  // A gun flash at the muzzle of the lead tank.
  const double fx = 420 + 94 * 1.25, fy = 644 - 39 * 1.25;
  for (int r = 60; r > 0; r -= 4) p.fill_circle(fx + 6, fy, r, make_colour(255, 190, 90), 0.05);
  p.fill_polygon(star_points(fx + 10, fy, 22, 7, 0), make_colour(255, 236, 170), 0.95);
  // Ground falling into darkness, with shell craters.
  std::vector<double> ridge_at(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x)
    ridge_at[x] = 640 + 16 * std::sin(x * 0.004 + 0.6) + 6 * std::sin(x * 0.03);
  for (int y = std::max(top, 660); y < end; ++y) {
    double t = (y - 660) / double(h - 660);
    const int ground = merge_colour(make_colour(30, 25, 22), make_colour(9, 8, 7), t);
    for (int x = 0; x < w; ++x)
      if (y > ridge_at[x] + 6) p.blend(x, y, ground, 0.85);
  }
  const double craters[][3] = {{180, 800, 70}, {640, 760, 50}, {980, 840, 90}, {1380, 780, 60}};
  for (auto& c : craters) {
    for (int y = std::max(top, static_cast<int>(c[1] - c[2] / 3)); y < c[1] + c[2] / 3 && y < end;
         ++y)
      for (int x = static_cast<int>(c[0] - c[2]); x < c[0] + c[2]; ++x) {
        double d = std::hypot((x - c[0]) / c[2], (y - c[1]) / (c[2] / 3));
        if (d < 1) p.blend(x, y, d > 0.75 ? make_colour(52, 42, 34) : make_colour(6, 5, 5), 0.7);
      }
  }
  // Barbed wire on leaning posts across the foreground.
  const int wire = make_colour(70, 66, 62);
  for (int i = 0; i < 9; ++i) {
    double x = 40 + i * 150, top = 742 + (i % 2) * 10;
    p.line(x, top, x + (i % 2 ? 8 : -6), top + 90, 5, make_colour(14, 12, 11));
    if (i < 8) {
      double nx = x + 150, ntop = 742 + ((i + 1) % 2) * 10;
      for (int k = 0; k < 2; ++k) {
        double ya = top + 12 + k * 34, yb = ntop + 12 + k * 34;
        p.line(x, ya, nx, yb, 1.6, wire, 0.9);
        for (int b = 1; b < 10; ++b) {
          double bx = x + (nx - x) * b / 10, by = ya + (yb - ya) * b / 10;
          p.line(bx - 4, by - 4, bx + 4, by + 4, 1.2, wire);
          p.line(bx - 4, by + 4, bx + 4, by - 4, 1.2, wire);
        }
      }
    }
  }
  // Vignette that keeps the eye in the middle, symmetric about the middle column.
  const int mid = w / 2;
  for (int y = top; y < end; ++y) {
    const double vy = (y - h / 2.0) / (h / 2.0);
    for (int k = 0; k <= mid; ++k) {
      const double vx = k / (w / 2.0);
      double a = 0;
      if (vx * vx + vy * vy >= 0.69 * 0.69) a = smoothstep(0.7, 1.45, std::hypot(vx, vy)) * 0.7;
      half[static_cast<size_t>(k)] = a;  // 0: the clear middle
    }
    for (int x = 0; x < w; ++x) {
      const double a = half[static_cast<size_t>(std::abs(x - mid))];
      if (a > 0) p.blend(x, y, 0, a);
    }
  }
}

}  // namespace shell::art
