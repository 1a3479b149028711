// The missions' pictures: mission-select cards and icons, the result panel, the notebook with
// its generals, and the objective markers. Markers and icons are painted light so that the
// colour they are drawn with shows through.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "missions/register.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/paint.h"
#include "platform/resources.h"
#include "shell/art/shell_art.h"
#include "shell/nation_style.h"

using namespace stalvorn;

namespace {

// Pictures tinted when drawn are built from white, which takes on the tint, and black, which stays
// black under any tint and so can carry the details.
constexpr int kWhite = c_white;

// Distance d is 0 at the centre and 1 on the outline. Scaled by the smaller radius it is close to
// pixels, and the added 0.5 gives half cover on the outline itself. With radii 54 and 8, cover is
// full up to d = 0.9375 and gone at 1.0625, so the edge is about one pixel soft across the short
// axis and wider along the long one. Both radii must be above zero.
void ellipse(Pixmap& p, double cx, double cy, double rx, double ry, int colour, double alpha = 1) {
  for (int y = static_cast<int>(cy - ry - 1); y <= cy + ry + 1; ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= cx + rx + 1; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double d = std::sqrt(dx * dx + dy * dy);
      const double cover = std::clamp((1 - d) * std::min(rx, ry) + 0.5, 0.0, 1.0);
      if (cover > 0) p.blend(x, y, colour, cover * alpha);
    }
}

// Here d is the signed distance from the outline, and the stroke lies half inside and half outside
// it. With w = 7 cover is full up to 3 units away, half at 3.5 and nothing from 4.
void ellipse_ring(Pixmap& p, double cx, double cy, double rx, double ry, double w, int colour,
                  double alpha = 1) {
  for (int y = static_cast<int>(cy - ry - 2); y <= cy + ry + 2; ++y)
    for (int x = static_cast<int>(cx - rx - 2); x <= cx + rx + 2; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double d = (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
      const double cover = std::clamp(w / 2 - std::fabs(d) + 0.5, 0.0, 1.0);
      if (cover > 0) p.blend(x, y, colour, cover * alpha);
    }
}

// ---- ris_ZN_Miss: mission card, 0 open, 1 locked ----
void paint_card(Pixmap& p, const AssetRow&, int frame) {
  const int w = p.width(), h = p.height();
  p.round_rect(3, 4, w - 1, h - 1, 14, 0, 0.5);
  p.round_rect(0, 0, w - 4, h - 5, 14, make_colour(18, 18, 14));
  if (frame == 0)
    p.gradient_v(3, 3, w - 7, h - 8, make_colour(104, 110, 74), make_colour(48, 52, 34));
  else
    p.gradient_v(3, 3, w - 7, h - 8, make_colour(58, 58, 56), make_colour(30, 30, 30));
  // Corners rounded again over the gradient.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The nearest point of the inner rectangle serves as the corner's centre. Pixel (3, 3) lies
      // 14.8 from (14, 14) and is cleared; pixel (6, 6) lies 10.6 away and stays. The tests on x
      // and y limit this to the four corner squares, since the straight edges are also more than
      // 12 from that rectangle.
      const double cx = std::clamp<double>(x + 0.5, 14, w - 4 - 14),
                   cy = std::clamp<double>(y + 0.5, 14, h - 5 - 14);
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) > 12 && (x < 14 || x > w - 18) &&
          (y < 14 || y > h - 19))
        p.set(x, y, 0, 0);
    }
  // Each stroke rises to the right over the card's full height. Starting at -h lets strokes that
  // begin left of the card still cross its left part; starting at 0 would leave the upper left
  // corner bare.
  if (frame == 1)  // hatching of a mission not yet open
    for (int k = -h; k < w; k += 18) p.line(k, h - 6, k + h, 0, 3, 0, 0.18);
  p.fill_rect(16, 6, w - 22, 7, kWhite, 0.18);
  const int rim = frame == 0 ? make_colour(236, 196, 80) : make_colour(110, 100, 80);
  for (int t = 0; t < 2; ++t) p.rect_outline(5 + t, 5 + t, w - 10 - t, h - 11 - t, rim, 1, 0.8);
  // The window the icon sits in.
  p.round_rect(46, 22, 200, 104, 8, 0, 0.35);
}

// ---- ris_Miss_Ikonka: mission icons, frames 0 to 10 ----
void icon_tank(Pixmap& p, double cx, double cy) {
  p.round_rect(int(cx - 50), int(cy + 6), int(cx + 50), int(cy + 26), 10, kWhite);
  p.fill_polygon({{cx - 44, cy + 8}, {cx - 36, cy - 8}, {cx + 38, cy - 8}, {cx + 46, cy + 8}},
                 kWhite);
  p.round_rect(int(cx - 22), int(cy - 24), int(cx + 18), int(cy - 6), 6, kWhite);
  p.line(cx + 14, cy - 16, cx + 58, cy - 20, 5, kWhite);
  // Seven wheels from -39 to +39, inside the hull's 50 on either side. Half-transparent black
  // keeps them readable in whatever colour the icon is drawn.
  for (int k = -3; k <= 3; ++k) p.fill_circle(cx + k * 13, cy + 17, 5, 0, 0.5);
}
void icon_soldier(Pixmap& p, double cx, double cy) {
  // One pass per figure, 22 px either side of the centre. The sign also mirrors the rifle, which
  // stands on the outer side of each and leans inward.
  for (int s : {-1, 1}) {
    const double ox = cx + s * 22;
    p.fill_circle(ox, cy - 24, 8, kWhite);
    p.fill_polygon({{ox - 12, cy - 14}, {ox + 12, cy - 14}, {ox + 9, cy + 10}, {ox - 9, cy + 10}},
                   kWhite);
    p.line(ox - 5, cy + 8, ox - 9, cy + 34, 6, kWhite);
    p.line(ox + 5, cy + 8, ox + 9, cy + 34, 6, kWhite);
    p.line(ox + s * 12, cy + 8, ox + s * 4, cy - 38, 3, kWhite);
  }
}
// The wheel's ring and hub share one centre, 8 px left of the middle; the barrel starts just above
// it and the trail runs down to the left, so these move together if the wheel is shifted.
void icon_gun(Pixmap& p, double cx, double cy) {
  p.ring(cx - 8, cy + 18, 16, 6, kWhite);
  p.fill_circle(cx - 8, cy + 18, 4, kWhite);
  p.line(cx - 8, cy + 14, cx + 50, cy - 30, 8, kWhite);
  p.fill_polygon({{cx - 30, cy + 4}, {cx + 12, cy - 10}, {cx + 14, cy + 4}, {cx - 28, cy + 14}},
                 kWhite);
  p.line(cx - 20, cy + 14, cx - 56, cy + 30, 6, kWhite);
}
// Seen from above with the nose to the right: the two wings mirror each other about cy and sweep
// back to the left, where the tail fin stands.
void icon_plane(Pixmap& p, double cx, double cy) {
  ellipse(p, cx, cy, 54, 8, kWhite);
  p.fill_polygon({{cx - 6, cy - 4}, {cx + 10, cy - 4}, {cx - 4, cy - 40}, {cx - 18, cy - 40}},
                 kWhite);
  p.fill_polygon({{cx - 6, cy + 4}, {cx + 10, cy + 4}, {cx - 4, cy + 40}, {cx - 18, cy + 40}},
                 kWhite);
  p.fill_polygon({{cx - 54, cy}, {cx - 44, cy - 22}, {cx - 36, cy - 2}}, kWhite);
}
void icon_ship(Pixmap& p, double cx, double cy) {
  p.fill_polygon({{cx - 60, cy + 4}, {cx + 62, cy + 4}, {cx + 46, cy + 26}, {cx - 50, cy + 26}},
                 kWhite);
  p.fill_rect(int(cx - 24), int(cy - 14), int(cx + 20), int(cy + 4), kWhite);
  p.fill_rect(int(cx - 8), int(cy - 34), int(cx), int(cy - 14), kWhite);
  p.line(cx + 14, cy - 8, cx + 44, cy - 14, 4, kWhite);
  p.line(cx - 64, cy + 34, cx + 64, cy + 34, 3, kWhite, 0.6);
}
void icon_city(Pixmap& p, double cx, double cy) {
  const int hs[] = {30, 48, 22, 56, 36, 26};
  for (int k = 0; k < 6; ++k) {
    const int x1 = int(cx - 60 + k * 20), top = int(cy + 30 - hs[k]);
    p.fill_rect(x1, top, x1 + 17, int(cy + 30), kWhite);
    // Windows start 5 px below the roof and repeat every 9 px, so the height alone decides their
    // number: the tower of 22 gets two rows, the one of 56 gets five.
    for (int wy = top + 5; wy < cy + 24; wy += 9) p.fill_rect(x1 + 4, wy, x1 + 7, wy + 3, 0, 0.55);
  }
}
void icon_swords(Pixmap& p, double cx, double cy) {
  for (int s : {-1, 1}) {
    p.line(cx - s * 36, cy + 34, cx + s * 32, cy - 34, 7, kWhite);
    // The guard crosses the lower end of the blade at a right angle: the blade runs 68 across and
    // 68 up, the guard 24 across and 24 down.
    p.line(cx - s * 44, cy + 18, cx - s * 20, cy + 42, 5, kWhite);
  }
}
void icon_shield(Pixmap& p, double cx, double cy) {
  p.fill_polygon(
      {{cx - 34, cy - 38}, {cx + 34, cy - 38}, {cx + 32, cy + 4}, {cx, cy + 40}, {cx - 32, cy + 4}},
      kWhite);
  // The dark inset leaves a white border around the shield. It has to come before the cross, which
  // would otherwise be dimmed by it.
  p.fill_polygon(
      {{cx - 22, cy - 28}, {cx + 22, cy - 28}, {cx + 20, cy + 2}, {cx, cy + 26}, {cx - 20, cy + 2}},
      0, 0.35);
  p.fill_rect(int(cx - 4), int(cy - 26), int(cx + 4), int(cy + 22), kWhite);
  p.fill_rect(int(cx - 20), int(cy - 10), int(cx + 20), int(cy - 2), kWhite);
}
void star(Pixmap& p, double cx, double cy, double r, int colour, double alpha = 1) {
  // The inner points lie at 0.42 of the outer radius, so the star keeps its shape at every size
  // used here, from 8 on a general's chest to 42 as a mission icon.
  p.fill_polygon(star_points(cx, cy, r, r * 0.42), colour, alpha);
}
void icon_factory(Pixmap& p, double cx, double cy) {
  p.fill_rect(int(cx - 56), int(cy + 2), int(cx + 56), int(cy + 32), kWhite);
  // Each roof tooth is 30 px wide with its upright side on the right. The three end at cx + 34,
  // just short of the chimney at cx + 36.
  for (int k = 0; k < 3; ++k)
    p.fill_polygon(
        {{cx - 56 + k * 30, cy + 2}, {cx - 26 + k * 30, cy - 14}, {cx - 26 + k * 30, cy + 2}},
        kWhite);
  p.fill_rect(int(cx + 36), int(cy - 40), int(cx + 48), int(cy + 2), kWhite);
  p.fill_circle(cx + 48, cy - 48, 6, kWhite, 0.6);
}
void icon_target(Pixmap& p, double cx, double cy) {
  p.ring(cx, cy, 36, 6, kWhite);
  p.ring(cx, cy, 20, 5, kWhite);
  p.fill_circle(cx, cy, 6, kWhite);
  p.line(cx - 50, cy, cx - 26, cy, 4, kWhite);
  p.line(cx + 26, cy, cx + 50, cy, 4, kWhite);
  p.line(cx, cy - 46, cx, cy - 26, 4, kWhite);
  p.line(cx, cy + 26, cx, cy + 46, 4, kWhite);
}

void paint_icon(Pixmap& p, const AssetRow&, int frame) {
  const double cx = p.width() / 2.0, cy = p.height() / 2.0;
  switch (frame) {
    case 0:
      icon_tank(p, cx, cy);
      break;
    case 1:
      icon_soldier(p, cx, cy);
      break;
    case 2:
      icon_gun(p, cx, cy);
      break;
    case 3:
      icon_plane(p, cx, cy);
      break;
    case 4:
      icon_ship(p, cx, cy);
      break;
    case 5:
      icon_city(p, cx, cy);
      break;
    case 6:
      icon_swords(p, cx, cy);
      break;
    case 7:
      icon_shield(p, cx, cy);
      break;
    case 8:
      star(p, cx, cy, 42, kWhite);
      break;
    case 9:
      icon_factory(p, cx, cy);
      break;
    // Frame 10, the last one registered, is drawn here, as is any number outside 0 to 9.
    default:
      icon_target(p, cx, cy);
      break;
  }
}

// ---- ris_Fon_Miss_Tab: 0 victory RU, 1 defeat RU, 2 victory EN, 3 defeat EN ----
void paint_result_panel(Pixmap& p, const AssetRow&, int frame) {
  const int w = p.width(), h = p.height();
  // The frame's parity gives the outcome and its half the language: frame 1 is a Russian defeat,
  // frame 2 an English victory.
  const bool win = frame % 2 == 0, en = frame >= 2;
  p.round_rect(6, 8, w - 1, h - 1, 26, 0, 0.55);
  p.round_rect(0, 0, w - 7, h - 9, 26, make_colour(22, 20, 14));
  const int top = win ? make_colour(96, 118, 62) : make_colour(120, 44, 36);
  const int bottom = win ? make_colour(40, 54, 26) : make_colour(52, 18, 16);
  p.gradient_v(8, 8, w - 15, h - 17, top, bottom);
  const int gold = win ? make_colour(255, 214, 112) : make_colour(230, 150, 120);
  for (int t = 0; t < 3; ++t) p.rect_outline(14 + t, 14 + t, w - 21 - t, h - 23 - t, gold, 1, 0.85);
  p.rect_outline(26, 26, w - 33, h - 35, gold, 1, 0.5);
  // Laurels for a victory, a broken sword for a defeat, on both sides of the caption.
  for (int s : {-1, 1}) {
    // Puts each emblem's centre 72 px in from its edge: on the 760 px panel at x = 72 and x = 688.
    const double cx = w / 2.0 + s * (w / 2.0 - 72), cy = h / 2.0 - 18;
    if (win) {
      for (int k = 0; k < 6; ++k) {
        const double a = M_PI / 2 + s * (0.5 + k * 0.32);
        ellipse(p, cx + 34 * std::cos(a) * -s, cy - 34 * std::sin(a) + 20, 9, 5, gold);
      }
      star(p, cx, cy - 4, 18, gold);
    } else {
      // The blade is two strokes along nearly the same slope; the gap between (2, -4) and (8, -12)
      // is the break. The third stroke is the guard.
      p.line(cx - 26, cy + 30, cx + 2, cy - 4, 7, gold);
      p.line(cx + 8, cy - 12, cx + 26, cy - 36, 7, gold);
      p.line(cx - 34, cy + 18, cx - 14, cy + 40, 5, gold);
    }
  }
  const char* caption = win ? (en ? "VICTORY" : "ПОБЕДА") : (en ? "LOSE" : "ПОРАЖЕНИЕ");
  // The black copy, 3 px right and 4 px down, goes first so that the coloured caption lies on top
  // of its own shadow.
  p.text(w / 2.0 + 3, h / 2.0 - 20 + 4, caption, 74, 0);
  p.text(w / 2.0, h / 2.0 - 20, caption, 74,
         win ? make_colour(255, 232, 150) : make_colour(255, 208, 190));
  p.text(w / 2.0, h - 62.0, en ? "Tap to continue" : "Нажмите, чтобы продолжить", 22,
         make_colour(236, 228, 200), false);
}

// ---- ris_fon_Blaknot: the notebook, top-left origin ----
void paint_notebook(Pixmap& p, const AssetRow&, int) {
  const int w = p.width(), h = p.height();
  p.round_rect(8, 10, w - 1, h - 1, 18, 0, 0.5);
  p.round_rect(0, 0, w - 9, h - 11, 18, make_colour(70, 46, 28));  // leather cover
  p.round_rect(14, 30, w - 23, h - 25, 6, make_colour(228, 220, 196));
  p.gradient_v(18, 34, w - 27, h - 29, make_colour(246, 240, 222), make_colour(226, 216, 190));
  // The rectangle's far edges are included, so equal top and bottom values draw a line one pixel
  // high. At a height of 700 the lines run from 96 to 648, 24 in all.
  for (int y = 96; y < h - 40; y += 24)
    p.fill_rect(30, y, w - 40, y, make_colour(150, 170, 200), 0.45);
  p.fill_rect(70, 40, 71, h - 36, make_colour(200, 90, 90), 0.5);
  // Each hole is painted before its ring, so the wire passes over it. At a width of 1200 this
  // gives 21 rings, the last at x = 1100.
  for (int x = 60; x < w - 50; x += 52) {  // spiral binding
    p.fill_circle(x, 34, 7, make_colour(60, 44, 30));
    p.ring(x, 20, 11, 4, make_colour(190, 190, 196));
  }
}

void paint_rule(Pixmap& p, const AssetRow&, int) {
  // Two strong rows and a faint one below soften the lower edge. In the 5 px picture the first and
  // last rows stay clear.
  p.fill_rect(0, 1, p.width() - 1, 2, make_colour(150, 90, 30), 0.85);
  p.fill_rect(0, 3, p.width() - 1, 3, make_colour(150, 90, 30), 0.3);
}

// ---- ris_Generals_Tabl: 0-4 campaign generals, 5-9 training officers of nations 1 to 5 ----
void paint_general(Pixmap& p, const AssetRow&, int frame) {
  const int w = p.width(), h = p.height();
  // Both halves of the frames run through the same five nations: frame 2 and frame 7 are both
  // nation 3, the second as a training officer. The style table is indexed by that number, counted
  // from 1.
  const int nation = frame % 5 + 1;
  const bool training = frame >= 5;
  const shell::NationStyle& s = shell::kNationStyle[nation];
  p.fill_rect(0, 0, w - 1, h - 1, make_colour(60, 50, 36));
  p.gradient_v(6, 6, w - 7, h - 7, merge_colour(s.colour_b, kWhite, 0.55),
               merge_colour(s.colour_b, 0, 0.3));
  p.rect_outline(6, 6, w - 7, h - 7, make_colour(240, 230, 200), 2);
  // The figure is placed from the centre line and upwards from the bottom edge. The layers depend
  // on their order: the neck covers the collar's top, the face covers the neck and the cap covers
  // the forehead. Moving one part alone opens gaps between them.
  const double cx = w / 2.0;
  const int uniform = merge_colour(s.colour_a, 0, 0.35);
  // Shoulders and chest.
  p.fill_polygon({{cx - 120, h - 8.0},
                  {cx - 104, h - 96.0},
                  {cx - 40, h - 124.0},
                  {cx + 40, h - 124.0},
                  {cx + 104, h - 96.0},
                  {cx + 120, h - 8.0}},
                 uniform);
  p.fill_polygon({{cx - 22, h - 124.0}, {cx + 22, h - 124.0}, {cx, h - 70.0}}, kWhite, 0.85);
  p.fill_polygon({{cx - 8, h - 118.0}, {cx + 8, h - 118.0}, {cx + 5, h - 70.0}, {cx - 5, h - 70.0}},
                 merge_colour(s.colour_b, 0, 0.4));
  for (int side : {-1, 1})
    p.fill_rect(int(cx + side * 96 - 18), h - 110, int(cx + side * 96 + 18), h - 100,
                make_colour(230, 190, 80));
  // Rank stars mark a general, at 70, 50 and 30 px left of the centre; the training officer has
  // none and holds a pointer on the other side.
  if (!training)
    for (int k = 0; k < 3; ++k) star(p, cx - 70 + k * 20, h - 72, 8, make_colour(236, 196, 80));
  else
    p.line(cx + 40, h - 20.0, cx + 110, h - 150.0, 5, make_colour(120, 80, 40));  // the pointer
  // Neck and head.
  p.fill_rect(int(cx - 18), h - 150, int(cx + 18), h - 120, make_colour(214, 170, 136));
  ellipse(p, cx, h - 190, 48, 58, make_colour(226, 184, 150));
  ellipse(p, cx - 18, h - 196, 6, 4, make_colour(50, 40, 36));
  ellipse(p, cx + 18, h - 196, 6, 4, make_colour(50, 40, 36));
  p.line(cx - 14, h - 160.0, cx + 14, h - 160.0, 3, make_colour(140, 80, 70));
  if (!training) p.line(cx - 20, h - 172.0, cx + 20, h - 172.0, 5, make_colour(90, 70, 60), 0.8);
  // Cap: a peaked cap for a general, a field cap for the instructor.
  if (!training) {
    // The crown, band and peak overlap from top to bottom, so each must be painted after the one
    // above it; the star goes last, over the crown.
    ellipse(p, cx, h - 236, 62, 20, uniform);
    p.fill_rect(int(cx - 50), h - 240, int(cx + 50), h - 226, merge_colour(s.colour_b, 0, 0.2));
    ellipse(p, cx, h - 224, 46, 9, make_colour(30, 26, 20));
    star(p, cx, h - 244, 10, make_colour(236, 196, 80));
  } else {
    p.fill_polygon(
        {{cx - 52, h - 226.0}, {cx - 40, h - 256.0}, {cx + 40, h - 256.0}, {cx + 52, h - 226.0}},
        uniform);
    p.fill_circle(cx, h - 240, 7, merge_colour(s.colour_b, kWhite, 0.3));
  }
  // The nation's flag in the corner, as the menus show it.
  AssetRow flag_row;
  // The flag painter is handed a temporary row that carries nothing but the nation's number, so no
  // registered flag picture is needed here.
  flag_row.params = {static_cast<double>(nation)};
  Pixmap flag(64, 42);
  shell::art::paint_flag(flag, flag_row, 0);
  // Copies the flag pixel by pixel with its own alpha, so its transparent parts leave the
  // portrait's background visible. At an offset of 14 it covers x 14 to 77 and y 14 to 55.
  for (int y = 0; y < flag.height(); ++y)
    for (int x = 0; x < flag.width(); ++x)
      if (const uint32_t px = flag.get(x, y); alpha_of(px) > 0)
        p.blend(14 + x, 14 + y, colour_of(px), alpha_of(px));
}

// ---- ris_Znachek_Ataki_W: 0 destroy, 1 protect, 2 evacuation; drawn in the marker's colour ----
void paint_marker(Pixmap& p, const AssetRow&, int frame) {
  const double cx = p.width() / 2.0, cy = p.height() / 2.0;
  // The margins leave room for what sticks out of the ring. On the 140 by 120 picture the radii
  // are 64 and 52; the side ticks of frame 0 end 6 px further out, at the picture's edge, and the
  // shapes of frame 1 reach 8 px above and below, again to the edge.
  const double rx = cx - 6, ry = cy - 8;
  // The dark copy, shifted by 2 and 3 px, goes under the white ring and keeps the marker visible
  // on light ground.
  ellipse_ring(p, cx + 2, cy + 3, rx, ry, 7, 0, 0.5);
  ellipse_ring(p, cx, cy, rx, ry, 7, kWhite);
  if (frame == 0) {
    // Four ticks cut through the ring like a gun sight, reaching further inward at the sides (16
    // px) than at the top and bottom (14).
    for (int s : {-1, 1}) {
      p.line(cx + s * (rx + 6), cy, cx + s * (rx - 16), cy, 6, kWhite);
      p.line(cx, cy + s * (ry + 6), cx, cy + s * (ry - 14), 6, kWhite);
    }
  } else if (frame == 1) {
    for (int s : {-1, 1})
      p.fill_polygon({{cx + s * 14, cy - ry - 8},
                      {cx + s * 30, cy - ry - 8},
                      {cx + s * 28, cy - ry + 10},
                      {cx + s * 14, cy - ry + 18}},
                     kWhite);
    p.fill_polygon({{cx - 10, cy + ry - 16}, {cx + 10, cy + ry - 16}, {cx, cy + ry + 8}}, kWhite);
  } else {
    // Quarter turns give right, bottom, left and top in that order. The strokes run from 18 px
    // inside the ring to 2 px outside at the sides, and so also cross the thinner inner ring drawn
    // below, which lies 14 px in.
    for (int k = 0; k < 4; ++k) {
      const double a = k * M_PI / 2;
      const double ax = cx + std::cos(a) * (rx + 2), ay = cy + std::sin(a) * (ry + 2);
      const double bx = cx + std::cos(a) * (rx - 18), by = cy + std::sin(a) * (ry - 14);
      p.line(bx, by, ax, ay, 5, kWhite);
    }
    ellipse_ring(p, cx, cy, rx - 14, ry - 12, 3, kWhite, 0.8);
  }
}

void paint_ring(Pixmap& p, const AssetRow&, int) {
  const double cx = p.width() / 2.0, cy = p.height() / 2.0;
  // A faint fill under a strong outline: the ground inside the ring stays visible while its edge
  // is clear.
  ellipse(p, cx, cy, cx - 3, cy - 3, kWhite, 0.22);
  ellipse_ring(p, cx, cy, cx - 4, cy - 4, 4, kWhite, 0.9);
}

}  // namespace

void register_mission_art() {
  Assets& a = Assets::get();
  a.add_family("missions_card", paint_card);
  a.add_family("missions_icon", paint_icon);
  a.add_family("missions_result_panel", paint_result_panel);
  a.add_family("missions_notebook", paint_notebook, true);
  a.add_family("missions_rule", paint_rule);
  a.add_family("missions_general", paint_general);
  a.add_family("missions_marker", paint_marker);
  a.add_family("missions_ring", paint_ring);
  const AssetKind S = AssetKind::Sprite;
  // The numbers in a row are width, height, frame count and origin; the origin is the centre for
  // pictures placed on a point and the top left corner for cards and pages. The family name ties a
  // row to its painter above, so both spellings must agree, and the frame count must match the
  // frames that painter tells apart.
  a.add_table({
      {"ris_ZN_Miss", S, 252, 160, 2, 0, 0, "missions_card", {}},
      {"ris_Miss_Ikonka", S, 150, 90, 11, 75, 45, "missions_icon", {}},
      {"ris_Fon_Miss_Tab", S, 760, 320, 4, 380, 160, "missions_result_panel", {}},
      {"ris_fon_Blaknot", S, 1200, 700, 1, 0, 0, "missions_notebook", {}},
      {"ris_fon_Blaknot_B", S, 720, 5, 1, 0, 0, "missions_rule", {}},
      {"ris_Generals_Tabl", S, 300, 340, 10, 0, 0, "missions_general", {}},
      // Clear of the six neighbouring hexes' units, so that a marker touches only its own.
      {"ris_Znachek_Ataki_W", S, 140, 120, 3, 70, 60, "missions_marker", {}},
      {"ris_Znachek_Ataki_F", S, 150, 84, 1, 75, 42, "missions_ring", {}},
  });
  // The mission-select screens' cards and icons and the briefing's notebook and generals, made
  // ahead while the menu runs.
  a.make_ahead("ris_ZN_Miss");
  a.make_ahead("ris_Miss_Ikonka");
  a.make_ahead("ris_fon_Blaknot");
  a.make_ahead("ris_fon_Blaknot_B");
  a.make_ahead("ris_Generals_Tabl");
  // Some 7 MB, held only where a briefing is a room change away: in the missions and on the
  // mission choices that open them.
  std::vector<std::string> near;
  // Reduces each path to its room name: "missions/rooms/a.room" becomes "a". A name without
  // ".room" is kept whole, because the search then returns npos and substr takes everything.
  for (std::string path : resources_under("missions/rooms/")) {
    path = path.substr(path.rfind('/') + 1);
    near.push_back(path.substr(0, path.rfind(".room")));
  }
  // At four bytes a pixel the notebook takes about 3.4 MB and the ten portraits about 4.1 MB. The
  // cards and icons are made ahead too but are not tied to these rooms.
  for (const char* name : {"ris_fon_Blaknot", "ris_fon_Blaknot_B", "ris_Generals_Tabl"})
    a.hold_near(name, near);
}
