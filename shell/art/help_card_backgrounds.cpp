// The help card's backgrounds: the steel plate with its icon tiles and paper frames.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/paint.h"
#include "shell/art/help_pen.h"
#include "shell/art/shell_art.h"

namespace shell::art {

using namespace stalvorn;

namespace {

// Icons of the unit's values on page 1: attack, penetration, rate of fire, health, armour,
// speed, combat weight, fuel; 24 is experience.
void paint_value(const Pen& q, int n) {
  switch (n) {
    case 1:
      q.poly(star_points(24, 24, 20, 9, -90), rgb(220, 50, 40));
      q.poly(star_points(24, 24, 11, 5, -54), rgb(255, 200, 80));
      break;
    case 2:
      q.rect(28, 6, 34, 42, rgb(140, 146, 150));
      q.line(31, 18, 40, 12, 1.5, rgb(60, 60, 60));
      q.line(31, 28, 42, 34, 1.5, rgb(60, 60, 60));
      q.rect(4, 20, 30, 28, kBrass);
      q.poly({{30, 20}, {40, 24}, {30, 28}}, rgb(240, 200, 110));
      break;
    case 3:
      for (int i = 0; i < 3; ++i) {
        const double u = 12 + 12 * i;
        q.rect(u - 4, 18, u + 4, 40, kBrass);
        q.poly({{u - 4, 18}, {u, 8}, {u + 4, 18}}, rgb(190, 110, 60));
      }
      break;
    case 4:
      q.circle(24, 24, 19, kLight);
      q.rect(19, 11, 29, 37, rgb(50, 160, 60));
      q.rect(11, 19, 37, 29, rgb(50, 160, 60));
      break;
    case 5:
      q.poly({{24, 4}, {41, 10}, {39, 28}, {24, 44}, {9, 28}, {7, 10}}, kSteel);
      q.poly({{24, 8}, {37, 13}, {35, 27}, {24, 40}, {13, 27}, {11, 13}}, rgb(120, 128, 134));
      for (auto [u, v] : {std::pair{13.0, 14.0}, {35.0, 14.0}, {24.0, 36.0}})
        q.circle(u, v, 1.8, kSteel);
      break;
    case 6:
      q.poly({{6, 10}, {18, 10}, {30, 24}, {18, 38}, {6, 38}, {18, 24}}, rgb(110, 180, 240));
      q.poly({{22, 10}, {34, 10}, {46, 24}, {34, 38}, {22, 38}, {34, 24}}, kLight);
      break;
    case 7:  // scales: hiring price and strength weighed
      q.line(24, 8, 24, 40, 3, kBrass);
      q.line(8, 14, 40, 14, 3, kBrass);
      q.rect(14, 40, 34, 43, kBrass);
      q.poly({{3, 28}, {15, 28}, {9, 16}}, kBrass, 0.5);
      q.poly({{33, 28}, {45, 28}, {39, 16}}, kBrass, 0.5);
      q.poly({{2, 28}, {16, 28}, {13, 32}, {5, 32}}, kBrass);
      q.poly({{32, 28}, {46, 28}, {43, 32}, {35, 32}}, kBrass);
      break;
    case 8:  // jerrycan
      q.poly({{10, 12}, {30, 12}, {38, 20}, {38, 44}, {10, 44}}, rgb(170, 60, 40));
      q.rect(14, 6, 26, 12, rgb(170, 60, 40));
      q.rect(17, 8, 23, 11, rgb(60, 30, 20));
      q.line(14, 20, 34, 40, 2.5, rgb(210, 110, 80));
      q.line(34, 20, 14, 40, 2.5, rgb(210, 110, 80));
      q.poly({{30, 12}, {38, 20}, {38, 12}}, rgb(120, 126, 130));
      break;
    case 24:
      q.circle(24, 24, 20, rgb(60, 90, 150));
      q.poly(star_points(24, 24, 16, 7, -90), rgb(255, 214, 90));
      q.ring(24, 24, 20, 2, kBrass);
      break;
    default:
      break;
  }
}

// Silhouettes of the eleven classes for page 3 (in a 48-unit square, drawn wide).
void paint_class(const Pen& q, int cls) {
  const int kh = rgb(210, 200, 160);
  auto soldier = [&](double u, double lean, bool helmet_brim) {
    q.circle(u, 11, 4, kh);
    q.poly({{u - 6, 10}, {u + 6, 10}, {u + (helmet_brim ? 8 : 6), 12}, {u - 8, 12}}, kh);
    q.poly({{u - 5, 16}, {u + 5, 16}, {u + 5 + lean, 30}, {u - 5 + lean, 30}}, kh);
    q.line(u - 2 + lean, 30, u - 6 + lean, 42, 3.5, kh);
    q.line(u + 2 + lean, 30, u + 6 + lean, 42, 3.5, kh);
  };
  switch (cls) {
    case 1:
      soldier(22, 0, true);
      q.line(14, 30, 34, 8, 2, kh);
      break;
    case 2:  // a crew with a machine gun on its bipod
      soldier(14, 0, true);
      q.line(20, 26, 44, 22, 3, kh);
      q.line(36, 23, 32, 36, 1.8, kh);
      q.line(36, 23, 40, 36, 1.8, kh);
      q.rect(24, 20, 30, 27, kh);
      break;
    case 3:  // running, with a submachine gun
      soldier(22, 5, false);
      q.line(24, 22, 38, 18, 2.6, kh);
      q.rect(27, 20, 30, 26, kh);
      break;
    case 4:  // anti-tank gun: shield, barrel, wheel, trail
      q.poly({{16, 14}, {24, 14}, {26, 32}, {14, 32}}, kh);
      q.line(22, 20, 46, 20, 2.6, kh);
      q.circle(20, 34, 7, rgb(120, 116, 96));
      q.circle(20, 34, 3, kh);
      q.line(18, 30, 2, 40, 3, kh);
      break;
    case 5:  // howitzer, barrel raised
      q.line(18, 28, 42, 8, 4, kh);
      q.rect(12, 24, 26, 31, kh);
      q.circle(20, 34, 9, rgb(120, 116, 96));
      q.circle(20, 34, 3.5, kh);
      q.line(14, 30, 0, 40, 3, kh);
      break;
    case 6:  // armoured car
      q.poly({{6, 30}, {42, 30}, {44, 22}, {36, 16}, {12, 16}, {4, 22}}, kh);
      q.rect(18, 10, 30, 16, stalvorn::merge_colour(kh, 0, 0.25));
      q.line(30, 13, 42, 13, 2, stalvorn::merge_colour(kh, 0, 0.25));
      for (double u : {12.0, 24.0, 36.0}) q.circle(u, 33, 5, rgb(60, 60, 56));
      break;
    case 7:
      tank_shape(q, 26, 12, 8, 0, true, kh);
      break;
    case 8:
      tank_shape(q, 32, 16, 14, 0, true, kh);
      break;
    case 9:
      tank_shape(q, 38, 20, 16, 0, true, kh);
      break;
    case 10:  // self-propelled gun: a howitzer on an open hull
      tank_shape(q, 34, 0, 14, 0.6, false, kh);
      break;
    case 11:  // tank destroyer: low casemate, long gun
      tank_shape(q, 30, 0, 15, 0, false, kh);
      break;
    case 12:  // the note
      q.poly({{24, 4}, {46, 42}, {2, 42}}, rgb(240, 190, 60));
      q.poly({{24, 10}, {41, 39}, {7, 39}}, rgb(60, 50, 30));
      q.rect(22, 18, 26, 31, rgb(240, 190, 60));
      q.circle(24, 35, 2.4, rgb(240, 190, 60));
      break;
    default:
      break;
  }
}

// The face of a tile or a paper frame: a gradient inside its edge, corners cut square.
void inset_face(Pixmap& p, int x1, int y1, int x2, int y2, int top, int bottom) {
  blend_gradient_where(
      p, y1, y2, top, bottom, x1 + 2, y1 + 2, x2 - 2, y2 - 2,
      [&](int x, int y) { return !((x < x1 + 6 || x > x2 - 6) && (y < y1 + 6 || y > y2 - 6)); },
      [](int, int, int c) { return c; });
}

// A tile that carries an icon: dark, with a brass edge.
void tile(Pixmap& p, int x1, int y1, int x2, int y2) {
  p.round_rect(x1, y1, x2, y2, 7, rgb(140, 116, 60));
  inset_face(p, x1, y1, x2, y2, rgb(58, 66, 48), rgb(26, 30, 22));
}

// A paper frame that carries black text.
void paper(Pixmap& p, int x1, int y1, int x2, int y2) {
  p.round_rect(x1 + 2, y1 + 3, x2 + 2, y2 + 3, 7, 0, 0.35);  // shadow
  p.round_rect(x1, y1, x2, y2, 7, rgb(92, 70, 40));
  inset_face(p, x1, y1, x2, y2, rgb(246, 238, 210), rgb(214, 200, 160));
  p.fill_rect(x1 + 8, y1 + 3, x2 - 8, y1 + 3, 16777215, 0.6);  // top light
}

// The card's steel plate with rivets and an inset edge.
void plate(Pixmap& p) {
  const int w = p.width() - 1, h = p.height() - 1;
  p.round_rect(0, 0, w, h, 16, rgb(18, 20, 14));
  blend_gradient_where(
      p, 0, h, rgb(92, 102, 70), rgb(50, 56, 38), 3, 3, w - 3, h - 3,
      [&](int x, int y) {
        const double cx = std::clamp<double>(x, 16, w - 16), cy = std::clamp<double>(y, 16, h - 16);
        return std::hypot(x - cx, y - cy) <= 13;
      },
      // A faint diagonal brushing keeps the plate from looking flat.
      [](int x, int y, int c) {
        return merge_colour(c, 16777215, ((x + 2 * y) % 23 < 2) ? 0.06 : 0);
      });
  p.rect_outline(9, 9, w - 9, h - 9, rgb(150, 150, 100), 2, 0.7);
  p.rect_outline(11, 11, w - 11, h - 11, rgb(20, 22, 16), 1, 0.6);
  for (int x = 22; x < w - 10; x += 90)
    for (int y : {5, h - 5}) {
      p.fill_circle(x, y, 3, rgb(30, 32, 24));
      p.fill_circle(x - 0.8, y - 0.8, 2, rgb(170, 176, 140));
    }
  for (int y = 50; y < h - 30; y += 90)
    for (int x : {5, w - 5}) {
      p.fill_circle(x, y, 3, rgb(30, 32, 24));
      p.fill_circle(x - 0.8, y - 0.8, 2, rgb(170, 176, 140));
    }
}

// A vertical band of emblem and chevrons in the card's free margin.
void margin_band(Pixmap& p, int x1, int x2, int y1, int y2) {
  const double cx = (x1 + x2) / 2.0;
  p.fill_rect(x1, y1, x2, y2, rgb(30, 34, 24), 0.55);
  p.rect_outline(x1, y1, x2, y2, rgb(140, 116, 60), 2);
  const double r = (x2 - x1) / 2.0 - 8;
  p.fill_circle(cx, y1 + r + 14, r, rgb(140, 116, 60));
  p.fill_circle(cx, y1 + r + 14, r - 3, rgb(120, 30, 26));
  Pts st = star_points(cx, y1 + r + 14, r - 6, (r - 6) * 0.42);
  p.fill_polygon(st, rgb(240, 200, 90));
  for (double y = y1 + 2 * r + 40; y + 20 < y2 - 10; y += 34)
    p.fill_polygon(
        {{cx - r, y}, {cx, y + 14}, {cx + r, y}, {cx + r, y + 8}, {cx, y + 22}, {cx - r, y + 8}},
        rgb(140, 116, 60), 0.8);
}

// Page 1 and 2 background: 24 cells, each an icon tile and a paper frame.
void paint_fon_parameters(Pixmap& p) {
  plate(p);
  margin_band(p, 22, 94, 24, p.height() - 26);
  for (int gx : {474, 835}) {
    p.fill_rect(gx - 1, 24, gx, p.height() - 26, rgb(20, 22, 16), 0.7);
    p.fill_rect(gx + 1, 24, gx + 1, p.height() - 26, rgb(150, 150, 100), 0.5);
  }
  // Which picture stands beside each entry: the values, then the skills' badges.
  static constexpr int kSkillOf[25] = {0, 0,  0,  0,  0,  0,  0,  0,  0,  1,  2,  3, 4,
                                       4, 10, 11, 15, 12, 13, 14, 18, 17, 16, 19, 0};
  for (int n = 1; n <= 24; ++n) {
    const int c = (n - 1) / 8, r = (n - 1) % 8;
    const int cx = 319 + 361 * c, top = 24 + 67 * r;
    tile(p, cx - 203, top, cx - 157, top + 56);
    paper(p, cx - 152, top, cx + 152, top + 56);
    const Pen q{p, cx - 180.0, top + 28.0, 0.86};
    if (kSkillOf[n])
      paint_skill(q, kSkillOf[n]);
    else
      paint_value(q, n);
    if (n == 12 || n == 13) {  // the turns of a reload, red where it stops, green where it goes
      const int col = n == 12 ? 255 : rgb(60, 200, 70);
      p.text(cx - 179, top + 49, "2-4", 12, 0);
      p.text(cx - 180, top + 48, "2-4", 12, col);
    }
  }
}

// Page 3 background: eleven class rows and the note.
void paint_fon_classes(Pixmap& p) {
  plate(p);
  p.fill_rect(671, 24, 672, p.height() - 26, rgb(20, 22, 16), 0.7);
  p.fill_rect(673, 24, 673, p.height() - 26, rgb(150, 150, 100), 0.5);
  static constexpr int kClassOf[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12};
  for (int n = 1; n <= 12; ++n) {
    const int r = (n - 1) % 6;
    const int cx = n <= 6 ? 378 : 1082, top = 20 + 91 * r;
    tile(p, cx - 344, top, cx - 236, top + 84);
    paper(p, cx - 230, top, cx + 230, top + 84);
    const Pen q{p, cx - 290.0, top + 44.0, 1.9};
    paint_class(q, kClassOf[n]);
  }
}

}  // namespace

void paint_help_card(Pixmap& p, const AssetRow& row, int) {
  const int what = row.params.empty() ? 0 : static_cast<int>(row.params[0]);
  if (what == 1) return paint_fon_parameters(p);
  if (what == 3) return paint_fon_classes(p);
  // A skill badge: the picture fills its square.
  const Pen q{p, p.width() / 2.0, p.height() / 2.0, p.width() / 48.0};
  paint_skill(q, what - 100);
}

}  // namespace shell::art
