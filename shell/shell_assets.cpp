#include "shell/shell_assets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/log.h"

namespace shell {

using stalvorn::AssetKind;
using stalvorn::AssetRow;
using stalvorn::Assets;
using stalvorn::make_colour;
using stalvorn::merge_colour;
using stalvorn::Pixmap;

namespace {

constexpr double kPi = 3.14159265358979323846;

int param(const AssetRow& r, size_t i, int def) {
  return i < r.params.size() ? static_cast<int>(r.params[i]) : def;
}

// Game colour of a stored 0xAARRGGBB pixel.
int colour_of(uint32_t px) {
  return static_cast<int>(((px >> 16) & 255) | (((px >> 8) & 255) << 8) | ((px & 255) << 16));
}
double alpha_of(uint32_t px) { return ((px >> 24) & 255) / 255.0; }

double smoothstep(double a, double b, double v) {
  double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Signed distance from a pixel centre to a rounded rectangle (negative inside).
double round_rect_distance(double px, double py, double x1, double y1, double x2, double y2,
                           double r) {
  double qx = std::max({x1 + r - px, 0.0, px - (x2 - r)});
  double qy = std::max({y1 + r - py, 0.0, py - (y2 - r)});
  if (qx > 0 || qy > 0) return std::hypot(qx, qy) - r;
  return -std::min({px - x1, x2 - px, py - y1, y2 - py});
}

// A rounded rectangle filled with a vertical gradient, anti-aliased at its edge.
void round_gradient(Pixmap& p, double x1, double y1, double x2, double y2, double r, int top,
                    int bottom, double alpha = 1) {
  for (int y = std::max(0, static_cast<int>(y1)); y <= std::min(p.height() - 1, static_cast<int>(y2)); ++y) {
    double t = y2 > y1 ? (y - y1) / (y2 - y1) : 0;
    int col = merge_colour(top, bottom, t);
    for (int x = std::max(0, static_cast<int>(x1)); x <= std::min(p.width() - 1, static_cast<int>(x2)); ++x) {
      double d = round_rect_distance(x + 0.5, y + 0.5, x1, y1, x2 + 1, y2 + 1, r);
      double cover = std::clamp(0.5 - d, 0.0, 1.0);
      if (cover > 0) p.blend(x, y, col, alpha * cover);
    }
  }
}

// The band of a rounded rectangle's edge, `thickness` pixels wide, inside the outline.
void round_ring(Pixmap& p, double x1, double y1, double x2, double y2, double r, double thickness,
                int colour, double alpha = 1) {
  for (int y = std::max(0, static_cast<int>(y1)); y <= std::min(p.height() - 1, static_cast<int>(y2)); ++y)
    for (int x = std::max(0, static_cast<int>(x1)); x <= std::min(p.width() - 1, static_cast<int>(x2)); ++x) {
      double d = round_rect_distance(x + 0.5, y + 0.5, x1, y1, x2 + 1, y2 + 1, r);
      double cover = std::clamp(0.5 - d, 0.0, 1.0) * std::clamp(d + thickness + 0.5, 0.0, 1.0);
      if (cover > 0) p.blend(x, y, colour, alpha * cover);
    }
}

std::vector<std::pair<double, double>> star_points(double cx, double cy, double outer,
                                                   double inner, double turn = -90) {
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < 10; ++i) {
    double a = (turn + 36.0 * i) * kPi / 180.0;
    double r = i % 2 == 0 ? outer : inner;
    pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return pts;
}

void rivet(Pixmap& p, double cx, double cy, double r) {
  p.fill_circle(cx + 1, cy + 1.5, r, make_colour(0, 0, 0), 0.5);
  p.fill_circle(cx, cy, r, make_colour(70, 72, 70));
  p.fill_circle(cx - r * 0.3, cy - r * 0.3, r * 0.55, make_colour(190, 190, 180), 0.8);
}

// Text with an outline of `thick` pixels all round.
void outlined_text(Pixmap& p, double x, double y, std::string_view s, int size, int fill,
                   int outline, int thick, int halign = 1) {
  for (int dy = -thick; dy <= thick; ++dy)
    for (int dx = -thick; dx <= thick; ++dx)
      if (dx * dx + dy * dy <= thick * thick + 1)
        p.text(x + dx, y + dy, s, size, outline, true, halign, 1);
  p.text(x, y, s, size, fill, true, halign, 1);
}

// Text filled with a vertical gradient over its own height.
void gradient_text(Pixmap& p, double x, double y, std::string_view s, int size, int top,
                   int bottom, int halign = 1) {
  Pixmap mask(p.width(), p.height());
  mask.text(x, y, s, size, stalvorn::c_white, true, halign, 1);
  int ymin = p.height(), ymax = 0;
  for (int yy = 0; yy < p.height(); ++yy)
    for (int xx = 0; xx < p.width(); ++xx)
      if (alpha_of(mask.get(xx, yy)) > 0) ymin = std::min(ymin, yy), ymax = std::max(ymax, yy);
  if (ymax < ymin) return;
  for (int yy = ymin; yy <= ymax; ++yy) {
    double t = ymax > ymin ? double(yy - ymin) / (ymax - ymin) : 0;
    // A bright band just above the middle, as polished steel shows it.
    int col = t < 0.45 ? merge_colour(top, stalvorn::c_white, 0.35 * (t / 0.45))
                       : merge_colour(top, bottom, (t - 0.45) / 0.55);
    for (int xx = 0; xx < p.width(); ++xx) {
      double a = alpha_of(mask.get(xx, yy));
      if (a > 0) p.blend(xx, yy, col, a);
    }
  }
}

// A hull, turret and gun in one colour, standing on (bx, by); dir 1 faces right.
void tank_silhouette(Pixmap& p, double bx, double by, double s, int dir, int colour) {
  auto P = [&](double x, double y) { return std::make_pair(bx + dir * x * s, by + y * s); };
  p.fill_polygon({P(-64, 0), P(62, 0), P(74, -12), P(60, -24), P(-58, -24), P(-72, -12)}, colour);
  p.fill_polygon({P(-30, -24), P(26, -24), P(20, -44), P(-22, -46)}, colour);
  p.line(bx + dir * 18 * s, by - 36 * s, bx + dir * 92 * s, by - 39 * s, 5 * s, colour);
  p.fill_rect(static_cast<int>(bx + std::min(dir * 4.0, dir * 14.0) * s), static_cast<int>(by - 56 * s),
              static_cast<int>(bx + std::max(dir * 4.0, dir * 14.0) * s), static_cast<int>(by - 44 * s), colour);
}

// ---- fon_Menu_2: a battlefield at dusk ----
void paint_menu_background(Pixmap& p, const AssetRow&, int) {
  const int w = p.width(), h = p.height();
  // Sky in three stops down to a burning horizon.
  for (int y = 0; y < h; ++y) {
    double t = double(y) / 600;
    int col = t < 0.6 ? merge_colour(make_colour(9, 13, 28), make_colour(46, 36, 58), t / 0.6)
                      : merge_colour(make_colour(46, 36, 58), make_colour(168, 86, 38),
                                     std::min(1.0, (t - 0.6) / 0.4));
    p.fill_rect(0, y, w - 1, y, col);
  }
  // The glow of fires beyond the hills.
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < w; ++x) {
      double d = std::hypot((x - 560) * 0.8, (y - 640) * 1.5);
      double a = std::pow(std::max(0.0, 1 - d / 560), 2) * 0.75;
      if (a > 0.002) p.blend(x, y, make_colour(255, 150, 60), a);
    }
  // Drifting cloud banks.
  struct Cloud { double cx, cy, rx, ry, a; };
  const Cloud clouds[] = {{300, 150, 420, 38, 0.35}, {1050, 110, 520, 30, 0.3},
                          {760, 260, 600, 26, 0.22}, {1400, 300, 380, 22, 0.25},
                          {180, 380, 340, 18, 0.2},  {980, 420, 460, 16, 0.18}};
  for (const Cloud& c : clouds)
    for (int y = static_cast<int>(c.cy - c.ry * 2); y < c.cy + c.ry * 2; ++y)
      for (int x = static_cast<int>(c.cx - c.rx * 1.5); x < c.cx + c.rx * 1.5; ++x) {
        double d = std::hypot((x - c.cx) / c.rx, (y - c.cy) / c.ry);
        double a = std::max(0.0, 1 - d) * c.a;
        if (a > 0) p.blend(x, y, make_colour(30, 24, 38), a);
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
  for (int y = 660; y < h; ++y) {
    double t = (y - 660) / double(h - 660);
    for (int x = 0; x < w; ++x) {
      double ridge_y = 640 + 16 * std::sin(x * 0.004 + 0.6) + 6 * std::sin(x * 0.03);
      if (y > ridge_y + 6)
        p.blend(x, y, merge_colour(make_colour(30, 25, 22), make_colour(9, 8, 7), t), 0.85);
    }
  }
  const double craters[][3] = {{180, 800, 70}, {640, 760, 50}, {980, 840, 90}, {1380, 780, 60}};
  for (auto& c : craters) {
    for (int y = static_cast<int>(c[1] - c[2] / 3); y < c[1] + c[2] / 3; ++y)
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
  // Vignette that keeps the eye in the middle.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double d = std::hypot((x - w / 2.0) / (w / 2.0), (y - h / 2.0) / (h / 2.0));
      double a = smoothstep(0.7, 1.45, d) * 0.7;
      if (a > 0) p.blend(x, y, 0, a);
    }
}

// ---- fon_Znach_Game: the title ----
void paint_title(Pixmap& p, const AssetRow&, int) {
  const double ecx = 110, ecy = 104;
  // Emblem: a red star in a gilded ring.
  p.fill_circle(ecx + 4, ecy + 6, 94, 0, 0.5);
  p.fill_circle(ecx, ecy, 94, make_colour(120, 84, 20));
  p.fill_circle(ecx, ecy, 88, make_colour(232, 184, 72));
  p.fill_circle(ecx, ecy, 78, make_colour(92, 16, 14));
  p.ring(ecx, ecy, 70, 2, make_colour(232, 184, 72));
  p.fill_polygon(star_points(ecx + 3, ecy + 5, 60, 24), 0, 0.5);
  p.fill_polygon(star_points(ecx, ecy, 60, 24), make_colour(214, 32, 26));
  p.fill_polygon(star_points(ecx - 4, ecy - 4, 26, 10), make_colour(255, 120, 90), 0.6);
  // The name in polished steel with a heavy dark edge.
  const double tx = 236, ty = 86;
  p.text(tx + 7, ty + 8, "STALVORN", 112, 0, true, 0, 1);
  outlined_text(p, tx, ty, "STALVORN", 112, make_colour(20, 20, 24), make_colour(8, 8, 10), 5, 0);
  gradient_text(p, tx, ty, "STALVORN", 112, make_colour(214, 218, 222), make_colour(96, 100, 108), 0);
  // A red ribbon with the years the game spans.
  const int rib = make_colour(150, 22, 18);
  p.fill_polygon({{236, 168}, {986, 168}, {968, 186}, {986, 204}, {236, 204}, {254, 186}}, rib);
  p.fill_rect(254, 170, 968, 171, make_colour(220, 90, 70), 0.7);
  outlined_text(p, 611, 186, "1900  \xE2\x80\xA2  1970", 26, make_colour(242, 200, 96), make_colour(40, 6, 4), 2);
}

// ---- ris_Osn_Menu_Plachk: frame 0 the plank, frame 1 its glint ----
// The plank is wider than the 350 pixels it shows at rest: its right end stays beyond the screen
// edge, as if the plank slid out of the frame.
void paint_plank(Pixmap& p, const AssetRow&, int frame) {
  const double x1 = 0, y1 = 0, x2 = p.width() - 7, y2 = 141, r = 16;
  if (frame == 0) {
    round_gradient(p, x1 + 4, y1 + 7, x2 + 5, y2 + 7, r, 0, 0, 0.5);  // drop shadow
    round_gradient(p, x1, y1, x2, y2, r, make_colour(16, 15, 12), make_colour(8, 8, 6));
    round_gradient(p, x1 + 3, y1 + 3, x2 - 3, y2 - 3, r - 3, make_colour(96, 100, 72),
                   make_colour(40, 42, 30));
    // Brushed metal: faint horizontal streaks.
    uint32_t seed = 12345;
    const int right = static_cast<int>(x2);
    for (int i = 0; i < 160; ++i) {
      seed = seed * 1103515245u + 12345u;
      int yy = 8 + static_cast<int>((seed >> 8) % 126);
      int xa = 12 + static_cast<int>((seed >> 4) % 230), len = 40 + static_cast<int>((seed >> 16) % 120);
      p.fill_rect(xa, yy, std::min(right - 12, xa + len), yy,
                  (seed >> 3) % 2 ? make_colour(150, 150, 120) : 0, 0.07);
    }
    p.fill_rect(18, 6, right - 18, 7, make_colour(200, 200, 160), 0.45);  // top bevel
    p.fill_rect(18, 134, right - 18, 135, make_colour(0, 0, 0), 0.45);    // bottom bevel
    round_ring(p, 11, 11, right - 11, 130, 9, 2, make_colour(236, 142, 38), 0.75);  // inlaid line
    for (auto [rx, ry] : {std::pair{22.0, 22.0}, {right - 22.0, 22.0}, {22.0, 119.0}, {right - 22.0, 119.0}})
      rivet(p, rx, ry, 5);
    // Two more rivets where the plank leaves the screen, so the visible end is finished too.
    rivet(p, 330, 22, 5);
    rivet(p, 330, 119, 5);
  } else {
    // The glint: a lit rim, a warm sheen and a bright diagonal sweep.
    round_ring(p, x1, y1, x2, y2, r, 4, make_colour(255, 236, 170), 0.95);
    for (int y = 0; y <= y2; ++y)
      for (int x = 0; x <= x2; ++x) {
        if (round_rect_distance(x + 0.5, y + 0.5, x1, y1, x2 + 1, y2 + 1, r) > -4) continue;
        double band = std::fabs((x + 0.55 * y) - 150);
        double a = 0.12 + 0.5 * std::max(0.0, 1 - band / 34) + 0.18 * std::max(0.0, 1 - y / 40.0);
        p.blend(x, y, make_colour(255, 244, 200), std::min(0.75, a));
      }
  }
}

// ---- Big flags, 64 by 42, one per nation ----
void paint_flag(Pixmap& p, const AssetRow& row, int) {
  const int nation = param(row, 0, 1);
  const int W = p.width(), H = p.height();
  Pixmap f(W, H);
  const int x1 = 2, y1 = 2, x2 = W - 3, y2 = H - 3;
  const int fw = x2 - x1 + 1, fh = y2 - y1 + 1;
  switch (nation) {
    case 1: {  // USSR: red field, gold star
      f.fill_rect(x1, y1, x2, y2, make_colour(204, 16, 16));
      f.fill_polygon(star_points(x1 + 13, y1 + 11, 8, 3.2), make_colour(255, 214, 40));
      break;
    }
    case 2: {  // Germany: the black, white and red of the empire
      f.fill_rect(x1, y1, x2, y1 + fh / 3 - 1, make_colour(16, 16, 16));
      f.fill_rect(x1, y1 + fh / 3, x2, y1 + 2 * fh / 3 - 1, make_colour(244, 244, 240));
      f.fill_rect(x1, y1 + 2 * fh / 3, x2, y2, make_colour(210, 20, 24));
      break;
    }
    case 3: {  // Britain: the union flag
      f.fill_rect(x1, y1, x2, y2, make_colour(10, 40, 130));
      f.line(x1, y1, x2 + 1, y2 + 1, 8, make_colour(250, 250, 250));
      f.line(x1, y2 + 1, x2 + 1, y1, 8, make_colour(250, 250, 250));
      f.line(x1, y1, x2 + 1, y2 + 1, 3, make_colour(204, 20, 40));
      f.line(x1, y2 + 1, x2 + 1, y1, 3, make_colour(204, 20, 40));
      f.fill_rect(x1, y1 + fh / 2 - 6, x2, y1 + fh / 2 + 5, make_colour(250, 250, 250));
      f.fill_rect(x1 + fw / 2 - 6, y1, x1 + fw / 2 + 5, y2, make_colour(250, 250, 250));
      f.fill_rect(x1, y1 + fh / 2 - 3, x2, y1 + fh / 2 + 2, make_colour(204, 20, 40));
      f.fill_rect(x1 + fw / 2 - 3, y1, x1 + fw / 2 + 2, y2, make_colour(204, 20, 40));
      break;
    }
    case 4: {  // France: blue, white, red
      f.fill_rect(x1, y1, x1 + fw / 3 - 1, y2, make_colour(20, 50, 160));
      f.fill_rect(x1 + fw / 3, y1, x1 + 2 * fw / 3 - 1, y2, make_colour(246, 246, 246));
      f.fill_rect(x1 + 2 * fw / 3, y1, x2, y2, make_colour(220, 30, 40));
      break;
    }
    default: {  // USA: stripes and a starred canton
      for (int i = 0; i < 13; ++i) {
        int ya = y1 + i * fh / 13, yb = y1 + (i + 1) * fh / 13 - 1;
        f.fill_rect(x1, ya, x2, yb, i % 2 ? make_colour(246, 246, 246) : make_colour(196, 24, 40));
      }
      const int cx2 = x1 + fw * 2 / 5, cy2 = y1 + fh * 7 / 13 - 1;
      f.fill_rect(x1, y1, cx2, cy2, make_colour(24, 40, 110));
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
          f.fill_circle(x1 + 3 + c * 5 + (r % 2) * 2.5, y1 + 3 + r * 5, 1.3, make_colour(255, 255, 255));
      break;
    }
  }
  // Cloth folds: soft light and shade across the width.
  for (int x = x1; x <= x2; ++x) {
    double s = std::sin((x - x1) * 2 * kPi / fw * 1.5);
    for (int y = y1; y <= y2; ++y) {
      uint32_t px = f.get(x, y);
      int col = colour_of(px);
      col = s > 0 ? merge_colour(col, stalvorn::c_white, 0.14 * s) : merge_colour(col, 0, -0.22 * s);
      f.set(x, y, col, alpha_of(px));
    }
  }
  p.fill_rect(1, 2, W - 1, H - 1, 0, 0.45);  // shadow
  p.fill_rect(0, 0, W - 2, H - 2, make_colour(20, 18, 14));
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      uint32_t px = f.get(x, y);
      if (alpha_of(px) > 0) p.blend(x, y, colour_of(px), alpha_of(px));
    }
  p.rect_outline(1, 1, W - 3, H - 3, make_colour(230, 200, 120), 1, 0.6);
}

// ---- ris_KnopMeny_B: caption plate; frame 0 steel, frame 1 with a lit orange edge ----
void paint_caption_plate(Pixmap& p, const AssetRow&, int frame) {
  const double x2 = p.width() - 2, y2 = p.height() - 3;
  round_gradient(p, 2, 3, x2 + 1, y2 + 2, 9, 0, 0, 0.45);
  round_gradient(p, 0, 0, x2, y2, 9, make_colour(12, 12, 12), make_colour(4, 4, 4));
  if (frame == 0)
    round_gradient(p, 2, 2, x2 - 2, y2 - 2, 7, make_colour(84, 88, 92), make_colour(34, 36, 40));
  else  // a light plate, so that coloured values with their dark outline stand out on it
    round_gradient(p, 2, 2, x2 - 2, y2 - 2, 7, make_colour(226, 216, 182), make_colour(170, 158, 120));
  p.fill_rect(10, 3, static_cast<int>(x2) - 10, 3, stalvorn::c_white, frame == 0 ? 0.35 : 0.6);
  round_ring(p, 2, 2, x2 - 2, y2 - 2, 7, frame == 0 ? 1 : 2,
             frame == 0 ? make_colour(150, 150, 150) : make_colour(236, 142, 38), 0.8);
}

// ---- ris_KnopMeny_A: round button plate; frame 1 pressed ----
void paint_round_button(Pixmap& p, const AssetRow&, int frame) {
  const double c = p.width() / 2.0, r = c - 4;
  p.fill_circle(c + 2, c + 3, r, 0, 0.45);
  p.fill_circle(c, c, r, make_colour(14, 14, 14));
  for (int y = 0; y < p.height(); ++y) {
    double t = double(y) / p.height();
    int col = frame == 0 ? merge_colour(make_colour(110, 114, 100), make_colour(36, 38, 32), t)
                         : merge_colour(make_colour(60, 62, 54), make_colour(96, 100, 88), t);
    for (int x = 0; x < p.width(); ++x) {
      double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
      double cover = std::clamp(r - 4 - d + 0.5, 0.0, 1.0);
      if (cover > 0) p.blend(x, y, col, cover);
    }
  }
  p.ring(c, c, r - 5, 2, make_colour(236, 142, 38), 0.8);
  p.fill_circle(c - r * 0.35, c - r * 0.4, r * 0.3, stalvorn::c_white, frame == 0 ? 0.12 : 0.04);
}

// ---- ris_Fon_Tabl_Miss: the board of the menu's info panel and the map's help boxes ----
void paint_board(Pixmap& p, const AssetRow&, int) {
  const double x2 = p.width() - 1, y2 = p.height() - 1;
  round_gradient(p, 0, 0, x2, y2, 18, make_colour(40, 34, 20), make_colour(26, 22, 14));
  round_gradient(p, 4, 4, x2 - 4, y2 - 4, 15, make_colour(150, 152, 118), make_colour(104, 108, 82));
  // A faint map grid.
  for (int x = 24; x < x2 - 20; x += 40) p.fill_rect(x, 10, x, static_cast<int>(y2) - 10, 0, 0.08);
  for (int y = 24; y < y2 - 20; y += 40) p.fill_rect(10, y, static_cast<int>(x2) - 10, y, 0, 0.08);
  round_ring(p, 8, 8, x2 - 8, y2 - 8, 12, 3, make_colour(255, 214, 112));
  round_ring(p, 16, 16, x2 - 16, y2 - 16, 6, 1, make_colour(255, 214, 112), 0.7);
  const int gold = make_colour(255, 224, 140);
  const int L = 34;
  for (auto [cx, cy, sx, sy] : {std::array<int, 4>{24, 24, 1, 1}, {static_cast<int>(x2) - 24, 24, -1, 1},
                                {24, static_cast<int>(y2) - 24, 1, -1},
                                {static_cast<int>(x2) - 24, static_cast<int>(y2) - 24, -1, -1}}) {
    p.line(cx, cy, cx + sx * L, cy, 4, gold);
    p.line(cx, cy, cx, cy + sy * L, 4, gold);
    p.fill_circle(cx, cy, 4, gold);
  }
}

// ---- ris_Znacher_dop: 0 discussion (Russian), 1 discussion (English), 2 rate the game ----
void paint_link_icon(Pixmap& p, const AssetRow&, int frame) {
  const double c = p.width() / 2.0, r = c - 3;
  p.fill_circle(c + 2, c + 3, r, 0, 0.5);
  p.fill_circle(c, c, r, make_colour(250, 246, 236));
  const int field = frame == 2 ? make_colour(214, 150, 24) : make_colour(36, 92, 172);
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
      double cover = std::clamp(r - 4 - d + 0.5, 0.0, 1.0);
      if (cover > 0)
        p.blend(x, y, merge_colour(merge_colour(field, stalvorn::c_white, 0.25), merge_colour(field, 0, 0.3),
                                   double(y) / p.height()),
                cover);
    }
  if (frame == 2) {
    p.fill_polygon(star_points(c + 2, c + 4, r * 0.68, r * 0.28), 0, 0.35);
    p.fill_polygon(star_points(c, c + 2, r * 0.68, r * 0.28), make_colour(255, 250, 230));
  } else {
    // A speech bubble with the language it talks in.
    const int white = make_colour(252, 252, 252);
    p.round_rect(static_cast<int>(c - 28), static_cast<int>(c - 22), static_cast<int>(c + 28),
                 static_cast<int>(c + 14), 10, white);
    p.fill_polygon({{c - 14, c + 12}, {c - 2, c + 12}, {c - 20, c + 26}}, white);
    p.text(c, c - 4, frame == 0 ? "RU" : "EN", 22, field, true, 1, 1);
  }
}

// ---- ris_Ob_Stvorka_A/B: a heavy steel shutter leaf, meeting edge on the right ----
void paint_shutter(Pixmap& p, const AssetRow& row, int) {
  const int W = p.width(), H = p.height();
  const bool second = param(row, 0, 0) == 1;
  const int top = second ? make_colour(92, 96, 98) : make_colour(104, 108, 110);
  const int bottom = second ? make_colour(48, 50, 54) : make_colour(56, 58, 62);
  p.gradient_v(0, 0, W - 1, H - 1, top, bottom);
  // Brushed streaks.
  uint32_t seed = second ? 777u : 4242u;
  for (int i = 0; i < 900; ++i) {
    seed = seed * 1664525u + 1013904223u;
    int y = static_cast<int>(seed % H), x = static_cast<int>((seed >> 10) % W), len = 30 + static_cast<int>((seed >> 20) % 160);
    p.fill_rect(x, y, std::min(W - 1, x + len), y, (seed >> 5) % 2 ? stalvorn::c_white : 0, 0.05);
  }
  // Plate seams with rivets.
  for (int y = 150; y < H; y += 150) {
    p.fill_rect(0, y - 2, W - 1, y, make_colour(20, 20, 22));
    p.fill_rect(0, y + 1, W - 1, y + 1, make_colour(180, 182, 184), 0.5);
    for (int x = 30; x < W - 60; x += 64) rivet(p, x, y + 14, 5), rivet(p, x, y - 14, 5);
  }
  // Two vertical ribs.
  for (int rx : {210, 500}) {
    for (int x = rx; x < rx + 30; ++x) {
      double t = (x - rx) / 29.0;
      int col = merge_colour(make_colour(150, 154, 156), make_colour(40, 42, 46), t);
      p.fill_rect(x, 0, x, H - 1, col, 0.9);
    }
    for (int y = 40; y < H; y += 110) rivet(p, rx + 15, y, 6);
  }
  // The outer edge and the hazard band at the meeting edge.
  p.fill_rect(0, 0, 10, H - 1, make_colour(30, 30, 32));
  const int band_x = W - 46;
  for (int y = 0; y < H; ++y)
    for (int x = band_x; x < W; ++x) {
      bool yellow = ((x - band_x) + y) / 26 % 2 == 0;
      p.set(x, y, yellow ? make_colour(232, 184, 28) : make_colour(22, 20, 18));
    }
  p.fill_rect(band_x - 4, 0, band_x - 1, H - 1, make_colour(16, 16, 16));
  p.fill_rect(W - 3, 0, W - 1, H - 1, make_colour(16, 16, 16));
  // Half of the emblem; the other leaf, mirrored, completes it.
  const double ex = W, ey = H / 2.0;
  p.fill_circle(ex, ey, 132, make_colour(16, 16, 16));
  p.fill_circle(ex, ey, 124, make_colour(180, 140, 56));
  p.fill_circle(ex, ey, 112, make_colour(88, 18, 14));
  p.ring(ex, ey, 100, 3, make_colour(200, 160, 70));
  p.fill_polygon(star_points(ex, ey, 86, 34), make_colour(196, 30, 24));
  p.fill_polygon(star_points(ex - 6, ey - 6, 36, 14), make_colour(255, 120, 90), 0.5);
}

// ---- Sounds ----

constexpr int kRate = stalvorn::kSoundRate;

double note_hz(std::string_view n) {
  static const int semis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (n.empty() || n[0] < 'A' || n[0] > 'G') return 0;
  int s = semis[n[0] - 'A'];
  size_t i = 1;
  if (i < n.size() && n[i] == '#') ++s, ++i;
  else if (i < n.size() && n[i] == 'b') --s, ++i;
  int octave = i < n.size() ? n[i] - '0' : 4;
  int midi = 12 * (octave + 1) + s;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Note {
  std::string name;
  int units;
};

// "A4/3 R/1 ..." with '|' as a bar line that only helps the reader.
std::vector<Note> parse_voice(std::string_view s) {
  std::vector<Note> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '|')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '|') ++j;
    if (j > i) {
      std::string_view tok = s.substr(i, j - i);
      size_t slash = tok.find('/');
      if (slash != std::string_view::npos)
        out.push_back({std::string(tok.substr(0, slash)), std::atoi(std::string(tok.substr(slash + 1)).c_str())});
    }
    i = j;
  }
  return out;
}

struct Noise {
  uint32_t s = 0x2545F491u;
  double next() {
    s ^= s << 13, s ^= s >> 17, s ^= s << 5;
    return s / 4294967295.0 * 2 - 1;
  }
};

void add_brass(std::vector<double>& mix, size_t start, size_t len, double hz, double gain,
               double bright, double staccato) {
  size_t sound = static_cast<size_t>(len * staccato);
  double phase = 0, lp = 0;
  for (size_t i = 0; i < sound + kRate / 30 && start + i < mix.size(); ++i) {
    double t = double(i) / kRate;
    double env = std::min(1.0, t / 0.012);
    env *= 0.78 + 0.22 * std::exp(-t / 0.07);
    if (i >= sound) env *= std::max(0.0, 1 - double(i - sound) / (kRate / 30.0));
    double vib = t > 0.12 ? 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) : 1;
    phase += hz * vib / kRate;
    double ph = phase - std::floor(phase);
    double raw = 0.6 * (2 * ph - 1) + 0.4 * (ph < 0.5 ? 1 : -1);
    double cutoff = std::min(0.95, bright * (0.35 + 0.65 * std::exp(-t / 0.09)) + 0.08);
    lp += cutoff * (raw - lp);
    mix[start + i] += lp * env * gain;
  }
}

void add_bass(std::vector<double>& mix, size_t start, size_t len, double hz, double gain) {
  for (size_t i = 0; i < len && start + i < mix.size(); ++i) {
    double t = double(i) / kRate;
    double env = std::min(1.0, t / 0.008) * std::exp(-t / 0.22);
    double v = std::sin(2 * kPi * hz * t) + 0.45 * std::sin(4 * kPi * hz * t) +
               0.18 * std::sin(6 * kPi * hz * t);
    mix[start + i] += v * env * gain;
  }
}

void add_drum(std::vector<double>& mix, size_t start, char kind, Noise& rnd) {
  const size_t len = static_cast<size_t>(kRate * (kind == 'C' ? 1.2 : 0.3));
  double bp1 = 0, bp2 = 0, hp_prev = 0;
  for (size_t i = 0; i < len && start + i < mix.size(); ++i) {
    double t = double(i) / kRate;
    double v = 0;
    if (kind == 'K' || kind == 'C') {
      double f = 45 + 70 * std::exp(-t / 0.04);
      v += 0.9 * std::sin(2 * kPi * f * t) * std::exp(-t / 0.16);
    }
    double n = rnd.next();
    if (kind == 'S') {
      bp1 += 0.45 * (n - bp1);
      bp2 += 0.2 * (bp1 - bp2);
      v += 0.9 * (bp1 - bp2) * std::exp(-t / 0.09) + 0.35 * std::sin(2 * kPi * 190 * t) * std::exp(-t / 0.05);
    }
    if (kind == 'C') {
      double hp = n - hp_prev;
      hp_prev = n;
      v += 0.32 * hp * std::exp(-t / 0.45);
    }
    mix[start + i] += v * (kind == 'S' ? 0.3 : kind == 'C' ? 0.42 : 0.45);
  }
}

// A small military band: lead brass, two horns on the off-beats, a tuba and the drums. The score
// is the row's text: voices "lead:", "horn:", "bass:" and "drum:" separated by ';'.
std::vector<float> synth_march(const AssetRow& row) {
  const double bpm = row.params.size() > 0 ? row.params[0] : 116;
  const double vol = row.params.size() > 1 ? row.params[1] : 0.8;
  const double unit = 60.0 / bpm / 4;  // a sixteenth
  std::vector<std::pair<std::string, std::vector<Note>>> voices;
  std::string_view text = row.text;
  size_t i = 0;
  while (i < text.size()) {
    size_t j = text.find(';', i);
    if (j == std::string_view::npos) j = text.size();
    std::string_view part = text.substr(i, j - i);
    size_t colon = part.find(':');
    if (colon != std::string_view::npos) {
      std::string_view name = part.substr(0, colon);
      while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
      voices.emplace_back(std::string(name), parse_voice(part.substr(colon + 1)));
    }
    i = j + 1;
  }
  int longest = 0;
  for (auto& [name, notes] : voices) {
    int u = 0;
    for (auto& n : notes) u += n.units;
    longest = std::max(longest, u);
  }
  std::vector<double> mix(static_cast<size_t>((longest * unit + 1.5) * kRate), 0.0);
  Noise rnd;
  for (auto& [name, notes] : voices) {
    double at = 0;
    for (auto& n : notes) {
      size_t start = static_cast<size_t>(at * kRate), len = static_cast<size_t>(n.units * unit * kRate);
      if (name == "drum") {
        if (n.name != "R") add_drum(mix, start, n.name[0], rnd);
      } else if (double hz = note_hz(n.name); hz > 0) {
        if (name == "lead") add_brass(mix, start, len, hz, 0.62, 0.55, 0.9);
        else if (name == "horn") add_brass(mix, start, len, hz, 0.16, 0.3, 0.7);
        else add_bass(mix, start, len, hz, 0.4);
      }
      at += n.units * unit;
    }
  }
  // A little room: two short echoes.
  const size_t d1 = static_cast<size_t>(0.071 * kRate), d2 = static_cast<size_t>(0.113 * kRate);
  for (size_t k = mix.size(); k-- > d2;) mix[k] += 0.22 * mix[k - d1] + 0.14 * mix[k - d2];
  double peak = 1e-9;
  for (double v : mix) peak = std::max(peak, std::fabs(v));
  std::vector<float> out(mix.size());
  for (size_t k = 0; k < mix.size(); ++k) out[k] = static_cast<float>(mix[k] / peak * vol);
  return out;
}

// A heavy steel door slamming home: a low thump and ringing metal.
std::vector<float> synth_clang(const AssetRow& row) {
  const double vol = row.params.empty() ? 0.8 : row.params[0];
  const size_t n = static_cast<size_t>(0.9 * kRate);
  std::vector<float> out(n);
  Noise rnd;
  const double partials[][3] = {{212, 1.0, 0.5}, {503, 0.6, 0.35}, {917, 0.45, 0.25},
                                {1391, 0.3, 0.18}, {2207, 0.2, 0.1}};
  double lp = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    double v = 1.1 * std::sin(2 * kPi * (52 + 40 * std::exp(-t / 0.03)) * t) * std::exp(-t / 0.12);
    for (auto& pt : partials) v += 0.25 * pt[1] * std::sin(2 * kPi * pt[0] * t) * std::exp(-t / pt[2]);
    lp += 0.3 * (rnd.next() - lp);
    v += 0.8 * lp * std::exp(-t / 0.03);
    out[i] = static_cast<float>(std::clamp(v * 0.45 * vol * std::min(1.0, i / 30.0), -1.0, 1.0));
  }
  return out;
}

// The menu march, D minor, 2/4, 24 bars.
const char* kMarch =
    "lead: A4/3 A4/1 D5/4 | A4/3 A4/1 F5/4 | E5/2 D5/2 C#5/2 E5/2 | A4/6 R/2 |"
    " D5/3 D5/1 D5/2 E5/2 | F5/4 D5/4 | E5/3 E5/1 E5/2 F5/2 | G5/4 E5/4 |"
    " A5/3 G5/1 F5/2 E5/2 | F5/2 D5/2 A4/4 | Bb4/3 C5/1 D5/2 E5/2 | C#5/4 A4/2 R/2 |"
    " D5/3 D5/1 D5/2 E5/2 | F5/4 D5/4 | G5/3 G5/1 G5/2 A5/2 | Bb5/4 G5/4 |"
    " A5/3 F5/1 D5/2 F5/2 | E5/3 C#5/1 A4/4 | D5/2 F5/2 E5/2 C#5/2 | D5/4 R/2 A4/2 |"
    " D5/2 A4/2 F5/2 D5/2 | A5/6 R/2 | E5/3 F5/1 E5/2 C#5/2 | D5/8;"
    "horn: R/2 F4/2 R/2 F4/2 | R/2 F4/2 R/2 F4/2 | R/2 C#4/2 R/2 C#4/2 | R/2 C#4/2 R/2 C#4/2 |"
    " R/2 F4/2 R/2 F4/2 | R/2 F4/2 R/2 F4/2 | R/2 E4/2 R/2 E4/2 | R/2 E4/2 R/2 E4/2 |"
    " R/2 A3/2 R/2 A3/2 | R/2 F4/2 R/2 F4/2 | R/2 D4/2 R/2 D4/2 | R/2 C#4/2 R/2 C#4/2 |"
    " R/2 F4/2 R/2 F4/2 | R/2 F4/2 R/2 F4/2 | R/2 Bb3/2 R/2 Bb3/2 | R/2 Bb3/2 R/2 Bb3/2 |"
    " R/2 F4/2 R/2 F4/2 | R/2 C#4/2 R/2 C#4/2 | R/2 D4/2 R/2 C#4/2 | R/2 F4/2 R/2 F4/2 |"
    " R/2 F4/2 R/2 F4/2 | R/2 A3/2 R/2 A3/2 | R/2 C#4/2 R/2 C#4/2 | F4/8;"
    "horn: R/2 A4/2 R/2 A4/2 | R/2 A4/2 R/2 A4/2 | R/2 E4/2 R/2 E4/2 | R/2 E4/2 R/2 E4/2 |"
    " R/2 A4/2 R/2 A4/2 | R/2 A4/2 R/2 A4/2 | R/2 G4/2 R/2 G4/2 | R/2 G4/2 R/2 G4/2 |"
    " R/2 C4/2 R/2 C4/2 | R/2 A4/2 R/2 A4/2 | R/2 F4/2 R/2 F4/2 | R/2 E4/2 R/2 E4/2 |"
    " R/2 A4/2 R/2 A4/2 | R/2 A4/2 R/2 A4/2 | R/2 D4/2 R/2 D4/2 | R/2 D4/2 R/2 D4/2 |"
    " R/2 A4/2 R/2 A4/2 | R/2 E4/2 R/2 E4/2 | R/2 F4/2 R/2 E4/2 | R/2 A4/2 R/2 A4/2 |"
    " R/2 A4/2 R/2 A4/2 | R/2 C4/2 R/2 C4/2 | R/2 E4/2 R/2 G4/2 | A4/8;"
    "bass: D3/2 R/2 A2/2 R/2 | D3/2 R/2 A2/2 R/2 | A2/2 R/2 E3/2 R/2 | A2/2 R/2 E2/2 R/2 |"
    " D3/2 R/2 A2/2 R/2 | D3/2 R/2 A2/2 R/2 | C3/2 R/2 G2/2 R/2 | C3/2 R/2 G2/2 R/2 |"
    " F2/2 R/2 C3/2 R/2 | D3/2 R/2 A2/2 R/2 | Bb2/2 R/2 F2/2 R/2 | A2/2 R/2 E2/2 R/2 |"
    " D3/2 R/2 A2/2 R/2 | D3/2 R/2 A2/2 R/2 | G2/2 R/2 D3/2 R/2 | G2/2 R/2 D3/2 R/2 |"
    " D3/2 R/2 A2/2 R/2 | A2/2 R/2 E2/2 R/2 | Bb2/2 R/2 A2/2 R/2 | D3/2 R/2 A2/2 R/2 |"
    " D3/2 R/2 A2/2 R/2 | F2/2 R/2 C3/2 R/2 | A2/2 R/2 A2/2 R/2 | D3/4 D2/4;"
    "drum: K/2 R/2 S/1 S/1 S/2 | K/2 R/2 S/1 S/1 S/2 | K/2 R/2 S/2 R/2 | K/2 S/1 S/1 S/1 S/1 S/1 S/1 |"
    " C/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/2 S/2 |"
    " K/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 S/1 S/1 S/1 S/1 S/1 S/1 |"
    " C/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/2 S/2 |"
    " K/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 S/1 S/1 S/1 S/1 S/1 S/1 |"
    " C/2 R/2 S/2 R/2 | K/2 R/2 S/2 R/2 | K/2 R/2 S/1 S/1 S/1 S/1 | C/8";

}  // namespace

void register_shell_assets() {
  Assets& a = Assets::get();
  a.add_family("shell_menu_background", paint_menu_background);
  a.add_family("shell_title", paint_title);
  a.add_family("shell_plank", paint_plank);
  a.add_family("shell_flag", paint_flag);
  a.add_family("shell_caption_plate", paint_caption_plate);
  a.add_family("shell_round_button", paint_round_button);
  a.add_family("shell_board", paint_board);
  a.add_family("shell_link_icon", paint_link_icon);
  a.add_family("shell_shutter", paint_shutter);
  a.add_sound_family("shell_march", synth_march);
  a.add_sound_family("shell_clang", synth_clang);

  const AssetKind S = AssetKind::Sprite, B = AssetKind::Background, Snd = AssetKind::Sound;
  a.add_table({
      {"fon_Menu_2", B, 1600, 900, 1, 0, 0, "shell_menu_background", {}},
      {"fon_Znach_Game", B, 1000, 220, 1, 0, 0, "shell_title", {}},
      {"ris_Osn_Menu_Plachk", S, 386, 150, 2, 0, 0, "shell_plank", {}},
      {"ris_Flag_B_R", S, 64, 42, 1, 32, 21, "shell_flag", {1}},
      {"ris_Flag_B_G", S, 64, 42, 1, 32, 21, "shell_flag", {2}},
      {"ris_Flag_B_W", S, 64, 42, 1, 32, 21, "shell_flag", {3}},
      {"ris_Flag_B_F", S, 64, 42, 1, 32, 21, "shell_flag", {4}},
      {"ris_Flag_B_A", S, 64, 42, 1, 32, 21, "shell_flag", {5}},
      {"ris_KnopMeny_A", S, 100, 100, 2, 50, 50, "shell_round_button", {}},
      {"ris_KnopMeny_B", S, 150, 38, 2, 75, 19, "shell_caption_plate", {}},
      {"ris_Fon_Tabl_Miss", B, 820, 565, 1, 0, 0, "shell_board", {}},
      {"ris_Znacher_dop", S, 90, 90, 3, 45, 45, "shell_link_icon", {}},
      // Tap area of a link button: its icon, plate and caption.
      {"ris_ss_Maska", S, 160, 146, 1, 80, 48, "solid", {0, 0}},
      {"ris_Ob_Stvorka_A", B, 805, 900, 1, 0, 0, "shell_shutter", {0}},
      {"ris_Ob_Stvorka_B", B, 805, 900, 1, 0, 0, "shell_shutter", {1}},
      // Menu sounds live in group 2, which the menu loads; the click and the shutter sound are
      // heard on every screen.
      {"sn_MiuzNach", Snd, 1, 1, 1, 0, 0, "shell_march", {116, 0.8}, kMarch, 2},
      {"sn_Klik", Snd, 1, 1, 1, 0, 0, "tone", {1700, 0.045, 1, 0.3, 800}, "", 0},
      {"sn_Kolon_Dvig", Snd, 1, 1, 1, 0, 0, "noise", {0.8, 1.6, 0.06, 0.6}, "", 0},
      {"sn_Kolon_Stop", Snd, 1, 1, 1, 0, 0, "shell_clang", {0.85}, "", 0},
  });
}

}  // namespace shell
