// The arena's pictures: one row per asset with its size, frames, origin and family.
#include "arena/art/arena_art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arena/rooms_check.h"
#include "platform/canvas.h"
#include "platform/paint.h"
#include "shell/later.h"

namespace arena::art {

using namespace stalvorn;

void register_arena_art(Assets& a) {
  a.add_family("arena_folder", paint_folder);
  a.add_family("arena_division", paint_division);
  a.add_family("arena_battle", paint_battle);
  a.add_family("arena_exit", paint_exit);
  a.add_family("arena_ribbon", paint_ribbon);
  const auto S = AssetKind::Sprite;
  a.add({"ris_OA_Papka", S, 250, 200, 1, 0, 0, "arena_folder", {}});
  a.make_ahead("ris_OA_Papka");  // the arena's panels stand on it from its first frame
  a.add({"ris_OA_Div", S, 120, 120, 4, 60, 60, "arena_division", {}});
  a.add({"ris_OA_Boi", S, 72, 72, 1, 36, 36, "arena_battle", {}});
  a.add({"ris_OA_Vixod", S, 64, 64, 1, 32, 32, "arena_exit", {}});
  a.add({"ris_OA_Zaversheno", S, 180, 56, 1, 90, 28, "arena_ribbon", {}});
  // The re-activation token's box: small enough to meet only the card over its point.
  a.add({"ris_OA_Metka", S, 10, 10, 1, 5, 5, "solid", {0, 0}});
  // The arena stands on the boards' desk: it is held where an arena is a room change away too,
  // on it and in its battles, which come back to it; on the menu only while it shows the pages
  // that open an arena (the menu asks for it then).
  std::vector<std::string> near(std::begin(kArenaRooms), std::end(kArenaRooms));
  for (const char* room : {"Zona_Boia", shell::later::kQuickBattleMap}) near.emplace_back(room);
  a.hold_near("ris_Fon_Nauka", near);
}

// A manila folder lying on the desk: its tab, a paper peeking out and a red stamp corner.
void paint_folder(Pixmap& p, const AssetRow&, int) {
  const double w = p.width(), h = p.height();
  fill_round_box(p, 4, 8, w - 1, h - 1, 8, Ramp(0, 0, 8, h), 0.35);
  fill_round_box(p, 8, 2, w * 0.42, 26, 6,
                 Ramp(make_colour(190, 150, 86), make_colour(168, 126, 66), 2, 26));
  fill_round_box(p, 18, 10, w - 16, 40, 3,
                 Ramp(make_colour(246, 242, 228), make_colour(226, 220, 200), 10, 40));
  for (int i = 0; i < 3; ++i)
    p.fill_rect(30, 18 + 6 * i, static_cast<int>(w * (0.7 - 0.12 * i)), 19 + 6 * i,
                make_colour(120, 120, 130), 0.5);
  fill_round_box(p, 0, 20, w - 5, h - 6, 8,
                 Ramp(make_colour(222, 186, 118), make_colour(186, 146, 84), 20, h - 6));
  round_box_edge(p, 0, 20, w - 5, h - 6, 8, 2, make_colour(120, 86, 40));
  p.fill_rect(10, 30, static_cast<int>(w) - 16, 31, make_colour(255, 236, 190), 0.5);
  // Corner stamp: a red triangle with a star, the army's mark on the file.
  p.fill_polygon({{w - 52, h - 6}, {w - 5, h - 6}, {w - 5, h - 53}}, make_colour(170, 36, 30),
                 0.85);
  p.fill_polygon(star_points(w - 20, h - 20, 9, 3.6), make_colour(255, 220, 120));
}

namespace {

// Rifle across the emblem: stock, body and barrel along the line from (x1,y1) to (x2,y2).
void rifle(Pixmap& p, double x1, double y1, double x2, double y2, int colour) {
  p.line(x1, y1, x2, y2, 5, colour);
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  const double ux = dx / len, uy = dy / len;
  p.line(x1, y1, x1 + ux * 22, y1 + uy * 22, 10, make_colour(120, 76, 36));
  p.line(x2 - ux * 4, y2 - uy * 4, x2 + ux * 6, y2 + uy * 6, 2, make_colour(220, 220, 230));
}

void tank(Pixmap& p, double cx, double cy, double s, int colour) {
  const int dark = merge_colour(colour, c_black, 0.5);
  fill_round_box(p, cx - 34 * s, cy + 2 * s, cx + 34 * s, cy + 20 * s, 9 * s,
                 Ramp(dark, dark, 0, 1));
  for (int i = 0; i < 5; ++i)
    p.fill_circle(cx - 26 * s + 13 * s * i, cy + 11 * s, 5 * s, make_colour(60, 60, 60));
  fill_round_box(p, cx - 30 * s, cy - 8 * s, cx + 30 * s, cy + 4 * s, 3 * s,
                 Ramp(colour, dark, cy - 8 * s, cy + 4 * s));
  fill_round_box(p, cx - 14 * s, cy - 22 * s, cx + 12 * s, cy - 7 * s, 6 * s,
                 Ramp(colour, dark, cy - 22 * s, cy - 7 * s));
  p.line(cx + 10 * s, cy - 15 * s, cx + 44 * s, cy - 17 * s, 4 * s, dark);
}

}  // namespace

// A shield emblem of the division kind, or the completed arena's cup.
void paint_division(Pixmap& p, const AssetRow&, int frame) {
  const double c = p.width() / 2.0, h = p.height();
  const int fields[4] = {make_colour(70, 104, 60), make_colour(150, 52, 40),
                         make_colour(60, 78, 110), make_colour(150, 116, 40)};
  const int field = fields[std::clamp(frame, 0, 3)];
  const int gold = make_colour(236, 196, 96);
  Points shield = {
      {8, 8}, {p.width() - 8.0, 8}, {p.width() - 8.0, h * 0.5}, {c, h - 6}, {8, h * 0.5}};
  Points inner = {
      {14, 14}, {p.width() - 14.0, 14}, {p.width() - 14.0, h * 0.5}, {c, h - 14}, {14, h * 0.5}};
  p.fill_polygon({{11, 11},
                  {p.width() - 5.0, 11},
                  {p.width() - 5.0, h * 0.5 + 3},
                  {c + 3, h - 3},
                  {11, h * 0.5 + 3}},
                 c_black, 0.35);
  p.fill_polygon(shield, gold);
  p.fill_polygon(inner, field);
  p.fill_polygon({{14, 14}, {c, 14}, {c, h - 14}, {14, h * 0.5}}, c_white, 0.08);
  switch (frame) {
    case 0:  // two crossed rifles
      rifle(p, 28, 86, 94, 26, make_colour(60, 50, 40));
      rifle(p, 92, 86, 26, 26, make_colour(60, 50, 40));
      break;
    case 1:  // the shock arrow
      p.fill_polygon({{30, 76}, {62, 30}, {58, 52}, {88, 46}, {56, 94}, {60, 70}},
                     make_colour(255, 214, 90));
      break;
    case 2:
      tank(p, c - 4, 62, 1.05, make_colour(150, 160, 130));
      break;
    default: {  // the completed arena: a cup with a star
      const int cup = make_colour(255, 226, 130);
      p.fill_polygon({{34, 26}, {86, 26}, {78, 62}, {42, 62}}, cup);
      p.ring(34, 40, 10, 4, cup);
      p.ring(86, 40, 10, 4, cup);
      p.fill_rect(56, 62, 64, 78, cup);
      fill_round_box(p, 40, 78, 80, 90, 3, Ramp(cup, make_colour(200, 160, 70), 78, 90));
      p.fill_polygon(star_points(60, 42, 11, 4.5), make_colour(190, 40, 30));
      break;
    }
  }
}

// Two crossed sabres, hilts below.
void paint_battle(Pixmap& p, const AssetRow&, int) {
  const double s = p.width();
  const int steel = make_colour(226, 230, 238), edge = make_colour(70, 74, 84);
  const int hilt = make_colour(214, 170, 70);
  for (int side = 0; side < 2; ++side) {
    const double x1 = side ? s - 12 : 12, x2 = side ? 12 : s - 12;
    edged_line(p, x1, s - 12, x2, 10, 4, steel, 1.5, edge);
    // The guard crosses the blade near the hilt.
    const double gx = side ? s - 22 : 22, gy = s - 22, turn = side ? -1 : 1;
    p.line(gx - 8, gy - 8 * turn, gx + 8, gy + 8 * turn, 5, hilt);
    p.fill_circle(x1, s - 12, 4, hilt);
  }
}

// A door with an arrow leaving through it.
void paint_exit(Pixmap& p, const AssetRow&, int) {
  const double s = p.width();
  fill_round_box(p, 10, 6, s * 0.58, s - 6, 3,
                 Ramp(make_colour(150, 100, 56), make_colour(106, 68, 34), 6, s - 6));
  round_box_edge(p, 10, 6, s * 0.58, s - 6, 3, 2, make_colour(60, 36, 16));
  p.fill_circle(s * 0.5, s * 0.52, 2.5, make_colour(236, 200, 90));
  const int arrow = make_colour(240, 240, 240);
  p.line(s * 0.36, s * 0.5, s * 0.8, s * 0.5, 6, c_black, 0.6);
  p.line(s * 0.36, s * 0.5, s * 0.78, s * 0.5, 4, arrow);
  p.fill_polygon({{s * 0.7, s * 0.34}, {s - 4, s * 0.5}, {s * 0.7, s * 0.66}}, arrow);
}

// The gold ribbon with three stars that takes the place of BATTLE's label and counters.
void paint_ribbon(Pixmap& p, const AssetRow&, int) {
  const double w = p.width(), h = p.height();
  const int red = make_colour(160, 34, 30), dark = make_colour(100, 20, 18);
  p.fill_polygon({{0, 12}, {26, 12}, {26, h - 4}, {0, h - 4}, {10, (12 + h - 4) / 2}}, dark);
  p.fill_polygon({{w, 12}, {w - 26, 12}, {w - 26, h - 4}, {w, h - 4}, {w - 10, (12 + h - 4) / 2}},
                 dark);
  fill_round_box(p, 16, 4, w - 16, h - 10, 4, Ramp(red, dark, 4, h - 10));
  round_box_edge(p, 16, 4, w - 16, h - 10, 4, 2, make_colour(236, 196, 96));
  for (int i = -1; i <= 1; ++i)
    p.fill_polygon(star_points(w / 2 + i * 36, (h - 6) / 2, i == 0 ? 15 : 11, i == 0 ? 6 : 4.4),
                   make_colour(255, 220, 110));
}

}  // namespace arena::art
