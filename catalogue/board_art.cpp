// Pictures and sounds of the research board and the hire cards, painted at start-up.
#include "catalogue/board_art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets.h"
#include "platform/canvas.h"

using namespace stalvorn;

namespace {

constexpr double kPi = 3.14159265358979323846;

int param(const AssetRow& r, size_t i, int def) {
  return i < r.params.size() ? static_cast<int>(r.params[i]) : def;
}

// A rounded rectangle filled with a vertical gradient, anti-aliased at the corners.
void round_gradient(Pixmap& p, double x1, double y1, double x2, double y2, double radius, int top,
                    int bottom, double alpha = 1) {
  for (int y = static_cast<int>(std::floor(y1)); y <= static_cast<int>(std::ceil(y2)); ++y) {
    double t = y2 > y1 ? std::clamp((y - y1) / (y2 - y1), 0.0, 1.0) : 0;
    int col = merge_colour(top, bottom, t);
    for (int x = static_cast<int>(std::floor(x1)); x <= static_cast<int>(std::ceil(x2)); ++x) {
      double cx = std::clamp(x + 0.5, x1 + radius, x2 - radius);
      double cy = std::clamp(y + 0.5, y1 + radius, y2 - radius);
      double cover = std::clamp(radius - std::hypot(x + 0.5 - cx, y + 0.5 - cy) + 0.5, 0.0, 1.0);
      if (x + 0.5 < x1 || x + 0.5 > x2 + 1 || y + 0.5 < y1 || y + 0.5 > y2 + 1) cover = 0;
      if (cover > 0) p.blend(x, y, col, cover * alpha);
    }
  }
}

// The outline of a rounded rectangle, t pixels wide.
void round_ring(Pixmap& p, double x1, double y1, double x2, double y2, double radius, double t,
                int colour, double alpha = 1) {
  for (int y = static_cast<int>(y1) - 1; y <= static_cast<int>(y2) + 1; ++y)
    for (int x = static_cast<int>(x1) - 1; x <= static_cast<int>(x2) + 1; ++x) {
      double cx = std::clamp(x + 0.5, x1 + radius, x2 - radius);
      double cy = std::clamp(y + 0.5, y1 + radius, y2 - radius);
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      double outer = std::clamp(radius - d + 0.5, 0.0, 1.0);
      double inner = std::clamp(radius - t - d + 0.5, 0.0, 1.0);
      double cover = outer - inner;
      if (x + 0.5 < x1 - 0.5 || x + 0.5 > x2 + 1.5 || y + 0.5 < y1 - 0.5 || y + 0.5 > y2 + 1.5)
        cover = 0;
      if (cover > 0) p.blend(x, y, colour, cover * alpha);
    }
}

// A deterministic speckle so that paper looks worn, the same every run.
double grain(int x, int y, int seed) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
               static_cast<unsigned>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 1023) / 1023.0;
}

// Aged paper: frame 0 fresh, frame 1 greyed (a card not yet open).
void paint_paper(Pixmap& p, const AssetRow& r, int frame) {
  const double w = p.width() - 1, h = p.height() - 1;
  int top = frame == 0 ? make_colour(226, 212, 172) : make_colour(176, 170, 150);
  int bottom = frame == 0 ? make_colour(190, 170, 122) : make_colour(138, 132, 116);
  round_gradient(p, 2, 3, w, h, 10, 0, 0, 0.5);  // shadow
  round_gradient(p, 0, 0, w - 2, h - 3, 10, make_colour(70, 56, 34), make_colour(52, 40, 24));
  round_gradient(p, 2, 2, w - 4, h - 5, 8, top, bottom);
  for (int y = 3; y < h - 5; ++y)
    for (int x = 3; x < w - 4; ++x) {
      double g = grain(x, y, param(r, 0, 1));
      if (g > 0.93) p.blend(x, y, make_colour(120, 96, 60), 0.25);
      // Browned edges.
      double edge = std::min({x - 2.0, y - 2.0, w - 4 - x, h - 5 - y});
      if (edge < 12) p.blend(x, y, make_colour(140, 104, 56), 0.22 * (1 - edge / 12));
    }
  // A fold across the card.
  p.line(4, h * 0.62, w - 6, h * 0.58, 1, make_colour(255, 250, 230), 0.25);
  p.line(4, h * 0.62 + 1, w - 6, h * 0.58 + 1, 1, make_colour(90, 70, 40), 0.15);
  round_ring(p, 5, 5, w - 7, h - 8, 6, 1, make_colour(110, 84, 46), 0.55);
}

// The stats window of a card: a dark blueprint well for the picture with a strip for the stats;
// frame 1 is a bright rim that the card draws tinted green while it can be paid for.
void paint_stats_window(Pixmap& p, const AssetRow&, int frame) {
  const double w = p.width() - 1, h = p.height() - 1;
  if (frame == 1) {
    round_ring(p, 0, 0, w, h, 12, 5, c_white, 0.95);
    round_ring(p, 5, 5, w - 5, h - 5, 8, 2, c_white, 0.5);
    return;
  }
  round_gradient(p, 0, 0, w, h, 12, make_colour(28, 34, 40), make_colour(16, 18, 22));
  round_gradient(p, 3, 3, w - 3, h - 3, 10, make_colour(58, 78, 92), make_colour(30, 42, 52));
  for (int x = 14; x < w - 6; x += 16)
    p.fill_rect(x, 5, x, static_cast<int>(h) - 46, c_white, 0.06);
  for (int y = 14; y < h - 46; y += 16)
    p.fill_rect(5, y, static_cast<int>(w) - 5, y, c_white, 0.06);
  // The strip under the stats numbers and icons.
  round_gradient(p, 4, h - 45, w - 4, h - 4, 8, make_colour(14, 16, 18), make_colour(6, 6, 8),
                 0.78);
  p.fill_rect(8, static_cast<int>(h) - 45, static_cast<int>(w) - 8, static_cast<int>(h) - 45,
              make_colour(200, 170, 90), 0.5);
}

// Tree-view quadrant frames: frame "own" (the model itself) lit, the others plain.
void paint_tree_frame(Pixmap& p, const AssetRow& r, int) {
  const double w = p.width() - 1, h = p.height() - 1;
  const bool own = param(r, 0, 0) == 1;
  round_gradient(p, 0, 0, w, h, 9, own ? make_colour(56, 70, 44) : make_colour(34, 40, 46),
                 own ? make_colour(26, 34, 20) : make_colour(18, 20, 24), 0.92);
  round_ring(p, 0, 0, w, h, 9, own ? 3 : 2,
             own ? make_colour(230, 190, 80) : make_colour(120, 130, 140));
}

// Small round plate behind a skill badge.
void paint_badge_plate(Pixmap& p, const AssetRow& r, int) {
  const double c = p.width() / 2.0;
  p.fill_circle(c + 1, c + 2, c - 2, 0, 0.45);
  p.fill_circle(c, c, c - 2, param(r, 0, make_colour(24, 24, 24)));
  p.ring(c, c, c - 3, 2, param(r, 1, make_colour(200, 170, 90)));
}

// Icons 24 to 32 pixels, drawn as simple emblems on a dark disc so that they read on any card.
void paint_icon(Pixmap& p, const AssetRow& r, int) {
  const double W = p.width(), H = p.height();
  const double c = W / 2.0, m = H / 2.0, s = W / 24.0;
  const int kind = param(r, 0, 0);
  auto P = [&](double x, double y) { return std::pair<double, double>{c + x * s, m + y * s}; };
  p.fill_circle(c, m, W / 2 - 0.5, make_colour(12, 12, 14), 0.8);
  p.ring(c, m, W / 2 - 1, 1.2, make_colour(180, 160, 110), 0.9);
  switch (kind) {
    case 0: {  // health: red cross
      const int red = make_colour(220, 40, 40);
      p.fill_rect(static_cast<int>(c - 2.5 * s), static_cast<int>(m - 7 * s),
                  static_cast<int>(c + 2.5 * s), static_cast<int>(m + 7 * s), red);
      p.fill_rect(static_cast<int>(c - 7 * s), static_cast<int>(m - 2.5 * s),
                  static_cast<int>(c + 7 * s), static_cast<int>(m + 2.5 * s), red);
      break;
    }
    case 1:  // armour: shield
      p.fill_polygon({P(-7, -7), P(7, -7), P(7, 0), P(0, 8), P(-7, 0)}, make_colour(150, 160, 176));
      p.fill_polygon({P(-5, -5), P(0, -5), P(0, 5.5), P(-5, 0)}, make_colour(210, 216, 226));
      break;
    case 2:  // speed: double chevron
      p.fill_polygon({P(-7, -7), P(-2, -7), P(3, 0), P(-2, 7), P(-7, 7), P(-2, 0)},
                     make_colour(90, 200, 255));
      p.fill_polygon({P(0, -7), P(4, -7), P(9, 0), P(4, 7), P(0, 7), P(5, 0)},
                     make_colour(90, 200, 255));
      break;
    case 3:  // rate of fire: three rounds
      for (int i = -1; i <= 1; ++i) {
        double x = i * 5.5;
        p.fill_polygon({P(x - 2, 7), P(x + 2, 7), P(x + 2, -2), P(x, -7), P(x - 2, -2)},
                       make_colour(230, 180, 60));
      }
      break;
    case 4:  // armour-piercing: arrow through a plate
      p.fill_rect(static_cast<int>(c + 1 * s), static_cast<int>(m - 8 * s),
                  static_cast<int>(c + 3 * s), static_cast<int>(m + 8 * s),
                  make_colour(150, 160, 176));
      p.line(c - 8 * s, m, c + 6 * s, m, 2.4 * s, make_colour(255, 140, 40));
      p.fill_polygon({P(9, 0), P(4, -4), P(4, 4)}, make_colour(255, 140, 40));
      break;
    case 5:  // attack: crosshair
      p.ring(c, m, 6.5 * s, 1.8 * s, make_colour(240, 70, 60));
      p.line(c - 9 * s, m, c + 9 * s, m, 1.6 * s, make_colour(240, 70, 60));
      p.line(c, m - 9 * s, c, m + 9 * s, 1.6 * s, make_colour(240, 70, 60));
      break;
    case 6:  // science: flask
      p.fill_polygon({P(-2, -8), P(2, -8), P(2, -3), P(7, 7), P(-7, 7), P(-2, -3)},
                     make_colour(190, 230, 255));
      p.fill_polygon({P(-4.5, 2), P(4.5, 2), P(7, 7), P(-7, 7)}, make_colour(90, 220, 120));
      p.fill_rect(static_cast<int>(c - 3 * s), static_cast<int>(m - 9 * s),
                  static_cast<int>(c + 3 * s), static_cast<int>(m - 8 * s),
                  make_colour(190, 230, 255));
      break;
    case 7:  // fuel: jerrycan
      p.fill_polygon({P(-6, -5), P(2, -8), P(6, -8), P(6, 8), P(-6, 8)}, make_colour(200, 60, 40));
      p.line(c - 3 * s, m - 1 * s, c + 3 * s, m + 5 * s, 1.4 * s, make_colour(255, 200, 150));
      p.line(c + 3 * s, m - 1 * s, c - 3 * s, m + 5 * s, 1.4 * s, make_colour(255, 200, 150));
      break;
    default:
      break;
  }
}

// Strength badge: a steel tab with a dark face for the combat weight.
void paint_tab(Pixmap& p, const AssetRow& r, int) {
  const double w = p.width() - 1, h = p.height() - 1;
  const int face = param(r, 0, make_colour(40, 40, 44));
  const int rim = param(r, 1, make_colour(200, 170, 90));
  round_gradient(p, 1, 2, w, h, h / 3, 0, 0, 0.45);
  round_gradient(p, 0, 0, w - 1, h - 2, h / 3, merge_colour(face, c_white, 0.2),
                 merge_colour(face, c_black, 0.3));
  round_ring(p, 0, 0, w - 1, h - 2, h / 3, 2, rim);
}

// The star on a card whose research releases a waiting model.
void paint_star(Pixmap& p, const AssetRow&, int) {
  const double c = p.width() / 2.0, R = c - 2, r = R * 0.45;
  std::vector<std::pair<double, double>> pts, inner;
  for (int i = 0; i < 10; ++i) {
    double a = -kPi / 2 + i * kPi / 5, rad = i % 2 == 0 ? R : r;
    pts.emplace_back(c + rad * std::cos(a), c + rad * std::sin(a) + 1);
    inner.emplace_back(c + rad * 0.7 * std::cos(a), c + rad * 0.7 * std::sin(a) + 1);
  }
  std::vector<std::pair<double, double>> shadow;
  for (auto [x, y] : pts) shadow.emplace_back(x + 1.5, y + 2);
  p.fill_polygon(shadow, 0, 0.5);
  p.fill_polygon(pts, make_colour(120, 70, 0));
  std::vector<std::pair<double, double>> face;
  for (int i = 0; i < 10; ++i) {
    double a = -kPi / 2 + i * kPi / 5, rad = (i % 2 == 0 ? R : r) - 2;
    face.emplace_back(c + rad * std::cos(a), c + rad * std::sin(a) + 1);
  }
  p.fill_polygon(face, make_colour(255, 206, 40));
  p.fill_polygon(inner, make_colour(255, 236, 130));
}

// The padlock of an arena card that cannot be researched yet.
void paint_lock(Pixmap& p, const AssetRow&, int) {
  const double w = p.width(), h = p.height();
  p.ring(w / 2, h * 0.36, w * 0.28, w * 0.1, make_colour(170, 176, 184));
  round_gradient(p, w * 0.12, h * 0.4, w * 0.88, h - 2, 5, make_colour(230, 180, 60),
                 make_colour(150, 100, 20));
  round_ring(p, w * 0.12, h * 0.4, w * 0.88, h - 2, 5, 2, make_colour(90, 56, 10));
  p.fill_circle(w / 2, h * 0.62, w * 0.08, make_colour(40, 26, 6));
  p.fill_rect(static_cast<int>(w / 2 - 1.5), static_cast<int>(h * 0.62),
              static_cast<int>(w / 2 + 1.5), static_cast<int>(h * 0.8), make_colour(40, 26, 6));
}

// Era emblems: a coloured medallion with the era's numeral and laurels.
void paint_era(Pixmap& p, const AssetRow& r, int) {
  const double c = p.width() / 2.0, R = c - 3;
  const int col = param(r, 0, make_colour(140, 120, 60));
  p.fill_circle(c, c, R, merge_colour(col, c_black, 0.45));
  p.fill_circle(c, c, R - 3, col);
  p.fill_circle(c - R * 0.3, c - R * 0.35, R * 0.45, c_white, 0.12);
  p.ring(c, c, R - 6, 1.5, make_colour(255, 230, 150), 0.8);
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 6; ++i) {
      double a = kPi / 2 + side * (0.5 + i * 0.32);
      double lx = c + (R - 13) * std::cos(a), ly = c + (R - 13) * std::sin(a);
      p.fill_circle(lx, ly, 3.2, make_colour(255, 220, 120), 0.85);
    }
  p.text(c, c - 2, r.text, static_cast<int>(R * 0.85), make_colour(20, 14, 6), true);
  p.text(c - 1, c - 3, r.text, static_cast<int>(R * 0.85), make_colour(255, 244, 210), true);
}

// The science picture of the points display: an atom over a book.
void paint_science(Pixmap& p, const AssetRow&, int) {
  const double c = p.width() / 2.0;
  const int blue = make_colour(120, 210, 255);
  for (int k = 0; k < 3; ++k) {
    double a = k * kPi / 3;
    for (int i = 0; i < 360; i += 2) {
      double t = i * kPi / 180;
      double ex = 26 * std::cos(t), ey = 10 * std::sin(t);
      double x = c + ex * std::cos(a) - ey * std::sin(a),
             y = c - 4 + ex * std::sin(a) + ey * std::cos(a);
      p.fill_circle(x, y, 1.6, blue);
    }
  }
  p.fill_circle(c, c - 4, 6, make_colour(255, 220, 80));
  p.fill_polygon({{c - 24, c + 22}, {c, c + 18}, {c, c + 30}, {c - 24, c + 34}},
                 make_colour(200, 180, 140));
  p.fill_polygon({{c + 24, c + 22}, {c, c + 18}, {c, c + 30}, {c + 24, c + 34}},
                 make_colour(170, 150, 110));
}

// An arrow pointing right (the back button draws it mirrored).
void paint_arrow(Pixmap& p, const AssetRow&, int) {
  const double c = p.width() / 2.0;
  std::vector<std::pair<double, double>> a{{c - 24, c - 9}, {c + 2, c - 9},  {c + 2, c - 22},
                                           {c + 28, c},     {c + 2, c + 22}, {c + 2, c + 9},
                                           {c - 24, c + 9}};
  std::vector<std::pair<double, double>> sh;
  for (auto [x, y] : a) sh.emplace_back(x + 2, y + 3);
  p.fill_polygon(sh, 0, 0.5);
  p.fill_polygon(a, make_colour(236, 142, 38));
  std::vector<std::pair<double, double>> hi{
      {c - 22, c - 7}, {c + 4, c - 7}, {c + 4, c - 17}, {c + 20, c - 2}, {c - 22, c - 2}};
  p.fill_polygon(hi, make_colour(255, 200, 120), 0.55);
}

// A file folder of the paper stack.
void paint_folder(Pixmap& p, const AssetRow&, int) {
  const double w = p.width() - 1, h = p.height() - 1;
  round_gradient(p, 2, 4, w, h, 5, 0, 0, 0.45);
  round_gradient(p, 0, 0, w * 0.45, 14, 4, make_colour(170, 120, 60), make_colour(150, 100, 46));
  round_gradient(p, 0, 8, w - 2, h - 2, 5, make_colour(196, 146, 76), make_colour(150, 104, 50));
  p.fill_rect(8, 22, static_cast<int>(w) - 10, 23, make_colour(90, 60, 26), 0.6);
  p.fill_rect(8, 30, static_cast<int>(w * 0.6), 31, make_colour(90, 60, 26), 0.5);
  round_ring(p, 0, 8, w - 2, h - 2, 5, 1.5, make_colour(90, 60, 26));
  p.fill_rect(static_cast<int>(w * 0.55), static_cast<int>(h * 0.55), static_cast<int>(w * 0.85),
              static_cast<int>(h * 0.8), make_colour(160, 30, 30), 0.75);
}

// The class window of a hire card: a steel frame, and (B) the dark well under the picture.
void paint_class_window(Pixmap& p, const AssetRow& r, int) {
  const double w = p.width() - 1, h = p.height() - 1;
  if (param(r, 0, 0) == 1) {
    round_gradient(p, 0, 0, w, h, 8, make_colour(54, 66, 74), make_colour(24, 30, 36));
    round_ring(p, 0, 0, w, h, 8, 1.5, make_colour(140, 150, 160), 0.8);
    return;
  }
  round_gradient(p, 2, 3, w, h, 12, 0, 0, 0.5);
  round_gradient(p, 0, 0, w - 2, h - 3, 12, make_colour(120, 124, 104), make_colour(52, 54, 44));
  round_gradient(p, 4, 4, w - 6, h - 7, 9, make_colour(84, 88, 72), make_colour(40, 42, 34));
  round_ring(p, 4, 4, w - 6, h - 7, 9, 2, make_colour(236, 142, 38), 0.75);
}

// A free card place: a dashed outline on the blotter.
void paint_free_place(Pixmap& p, const AssetRow&, int) {
  const int w = p.width() - 1, h = p.height() - 1;
  round_gradient(p, 2, 2, w - 2, h - 2, 10, make_colour(24, 30, 22), make_colour(18, 22, 16), 0.6);
  const int col = make_colour(200, 190, 150);
  for (int x = 14; x < w - 14; x += 18) {
    p.fill_rect(x, 3, x + 9, 4, col, 0.6);
    p.fill_rect(x, h - 4, x + 9, h - 3, col, 0.6);
  }
  for (int y = 14; y < h - 14; y += 18) {
    p.fill_rect(3, y, 4, y + 9, col, 0.6);
    p.fill_rect(w - 4, y, w - 3, y + 9, col, 0.6);
  }
}

// A desk of dark wood with a blotter for the cards and a lighter right-hand column for papers.
void paint_desk(Pixmap& p, const AssetRow&, int) {
  const int W = p.width(), H = p.height();
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double wave = std::sin((y + 14 * std::sin(x * 0.004)) * 0.09) * 0.5 + 0.5;
      double g = grain(x / 3, y, 7);
      int col =
          merge_colour(make_colour(64, 44, 28), make_colour(44, 30, 18), wave * 0.7 + g * 0.3);
      p.set(x, y, col);
    }
  round_gradient(p, 2, 2, 1304, H - 3, 14, make_colour(46, 56, 44), make_colour(32, 40, 30));
  round_ring(p, 2, 2, 1304, H - 3, 14, 3, make_colour(20, 24, 18), 0.9);
  for (int y = 230; y < H - 10; y += 220)
    p.fill_rect(16, y, 1290, y, make_colour(255, 230, 160), 0.08);
  round_gradient(p, 1318, 2, W - 6, H - 3, 14, make_colour(86, 62, 38), make_colour(58, 40, 24),
                 0.9);
  round_ring(p, 1318, 2, W - 6, H - 3, 14, 2, make_colour(20, 14, 8), 0.9);
}

}  // namespace

namespace board {

void register_board_assets() {
  Assets& a = Assets::get();
  a.add_family("board_paper", paint_paper);
  a.add_family("board_stats_window", paint_stats_window);
  a.add_family("board_tree_frame", paint_tree_frame);
  a.add_family("board_badge_plate", paint_badge_plate);
  a.add_family("board_icon", paint_icon);
  a.add_family("board_tab", paint_tab);
  a.add_family("board_star", paint_star);
  a.add_family("board_lock", paint_lock);
  a.add_family("board_era", paint_era);
  a.add_family("board_science", paint_science);
  a.add_family("board_arrow", paint_arrow);
  a.add_family("board_folder", paint_folder);
  a.add_family("board_class_window", paint_class_window);
  a.add_family("board_desk", paint_desk);
  a.add_family("board_free_place", paint_free_place);

  const auto S = AssetKind::Sprite;
  std::vector<AssetRow> rows = {
      {"ris_Star_Bymaga", S, 250, 220, 2, 0, 0, "board_paper", {1}},
      {"ris_Bymaga_Kontr", S, 250, 200, 1, 0, 0, "board_paper", {2}},
      {"ris_Kontr_Nauka_Ramk3", S, 232, 132, 2, 116, 70, "board_stats_window", {}},
      {"ris_Kontr_Nauka_Ramk2", S, 110, 88, 1, 0, 0, "board_tree_frame", {1}},
      {"ris_Kontr_Nauka_Ramk", S, 110, 88, 1, 0, 0, "board_tree_frame", {0}},
      {"ris_ZS_FonN",
       S,
       56,
       56,
       1,
       28,
       28,
       "board_badge_plate",
       {make_colour(24, 24, 24), make_colour(200, 170, 90)}},
      {"ris_ZS_Fon",
       S,
       56,
       56,
       1,
       28,
       28,
       "board_badge_plate",
       {make_colour(30, 34, 40), make_colour(236, 142, 38)}},
      {"ris_ZU_HP", S, 24, 24, 1, 12, 12, "board_icon", {0}},
      {"ris_ZU_Bron", S, 24, 24, 1, 12, 12, "board_icon", {1}},
      {"ris_ZU_Skor", S, 24, 24, 1, 12, 12, "board_icon", {2}},
      {"ris_ZU_Vistr", S, 24, 24, 1, 12, 12, "board_icon", {3}},
      {"ris_ZU_BB", S, 24, 24, 1, 12, 12, "board_icon", {4}},
      {"ris_ZU_At", S, 24, 24, 1, 12, 12, "board_icon", {5}},
      {"ris_ZU_Nayka", S, 24, 24, 1, 12, 12, "board_icon", {6}},
      {"ris_ZU_Toplivo", S, 24, 24, 1, 12, 12, "board_icon", {7}},
      {"ris_ZU_Sila",
       S,
       50,
       26,
       1,
       25,
       13,
       "board_tab",
       {make_colour(120, 30, 24), make_colour(255, 200, 90)}},
      {"ris_SB_tabl_A",
       S,
       46,
       30,
       1,
       23,
       15,
       "board_tab",
       {make_colour(40, 44, 50), make_colour(200, 170, 90)}},
      {"ris_SB_tabl_B",
       S,
       64,
       26,
       1,
       32,
       13,
       "board_tab",
       {make_colour(120, 30, 24), make_colour(255, 200, 90)}},
      {"ris_DFL_Okno_S",
       S,
       100,
       34,
       1,
       50,
       17,
       "board_tab",
       {make_colour(26, 28, 32), make_colour(150, 150, 150)}},
      {"ris_ZSG_Zvezd", S, 40, 40, 1, 20, 20, "board_star", {}},
      {"ris_Zamok_ZP", S, 44, 54, 1, 22, 27, "board_lock", {}},
      {"ris_Epoxa_II", S, 84, 84, 1, 42, 42, "board_era", {make_colour(70, 110, 150)}, "II"},
      {"ris_Epoxa_III", S, 84, 84, 1, 42, 42, "board_era", {make_colour(150, 70, 50)}, "III"},
      {"ris_Epoxa_IV", S, 84, 84, 1, 42, 42, "board_era", {make_colour(120, 120, 130)}, "IV"},
      {"ris_ZMZB_Nauka", S, 84, 84, 1, 42, 42, "board_science", {}},
      {"ris_ZMZB_P_Ykr", S, 84, 84, 1, 42, 42, "board_arrow", {}},
      {"ris_ZMZB_Arxiv", S, 76, 58, 1, 0, 0, "board_folder", {}},
      {"ob_Okno_Klassa", S, 190, 170, 1, 95, 85, "board_class_window", {0}},
      {"ob_Okno_Klassa_B", S, 116, 72, 1, 58, 36, "board_class_window", {1}},
      // Tap area of an activator: small enough to meet only the card place it stands in.
      {"ris_Aktivator_Epoxi", S, 20, 20, 1, 10, 10, "solid", {0, 0}},
      {"ris_Mesto_Pusto", S, 250, 220, 1, 0, 0, "board_free_place", {}},
      {"ris_Fon_Nauka", AssetKind::Background, 1600, 900, 1, 0, 0, "board_desk", {}},
  };
  for (auto& row : rows) a.add(row);

  const auto snd = [](const char* name, const char* family, std::vector<double> params) {
    return AssetRow{name, AssetKind::Sound, 1, 1, 1, 0, 0, family, std::move(params), "", 0};
  };
  a.add(snd("sn_Nauka", "melody", {0.07, 0.45, 523, 659, 784, 1047}));
  a.add(snd("sn_N_Era", "melody", {0.12, 0.5, 392, 523, 659, 784, 0, 784, 1047}));
  // The click of a hire card in the design panel.
  a.add(snd("sn_Nastr_D", "tone", {880, 0.06, 1, 0.35, 660}));
}

}  // namespace board
