// The battle row's pictures: a steel round button, a caption plate, and light icons with a dark
// edge that read on the button at the game's size and on a small touch screen alike.
#include "battle_control/button_art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle_control/resource_icons.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/paint.h"
#include "platform/world.h"

using namespace stalvorn;

namespace battle_control::art {
namespace {

// Points are scaled about the origin first and then shifted, so to shrink a shape about its own
// centre the caller has to pass a matching shift.
Points moved(const Points& pts, double dx, double dy, double scale = 1) {
  Points out;
  for (auto [x, y] : pts) out.push_back({dx + x * scale, dy + y * scale});
  return out;
}

void label(Pixmap& p, double x, double y, const std::string& s, int size, int colour = kIconInk) {
  // The dark outline is the same text drawn 24 times, at each offset up to 2 px except the middle
  // one. The coloured text comes last and covers the inside.
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      if (dx || dy) p.text(x + dx, y + dy, s, size, kIconEdge);
  p.text(x, y, s, size, colour);
}

void paint_cross(Pixmap& p) {
  // The 16 px margin leaves arms from 16 to 56 on a 72 px picture, with room for the thick line
  // and its edge.
  const double m = 16, e = p.width() - 16;
  edged_line(p, m, m, e, e, 9, kIconRed);
  edged_line(p, e, m, m, e, 9, kIconRed);
}

void paint_shield(Pixmap& p, int frame) {
  const double c = p.width() / 2.0;
  // The outline mirrors about the centre line, but its heights are fixed numbers made for a 72 px
  // picture. At another size the shield would keep its height and no longer sit in the middle.
  const Points shield = {{c, 8}, {c + 24, 16}, {c + 22, 38}, {c, 60}, {c - 22, 38}, {c - 24, 16}};
  edged_polygon(p, shield, frame == 0 ? kIconInk : make_colour(176, 196, 160));
  p.line(c, 14, c, 54, 3, kIconBrass);
  p.line(c - 18, 24, c + 18, 24, 3, kIconBrass);
  // The arrow is drawn after the shield so that it lies on top. Its tip at c + 33 comes to 69 px
  // of 72, close to the edge.
  if (frame == 1) {  // leaving defence: an arrow out of the shield
    edged_line(p, c + 2, 44, c + 27, 44, 6, kIconBrass, 2);
    edged_polygon(p, {{c + 22, 34}, {c + 33, 44}, {c + 22, 54}}, kIconBrass, 2);
  }
}

// The class-ability icons: each shows what the class does with its ability.
void paint_ability(Pixmap& p, int value) {
  // All the icons are laid out as offsets from the centre, so they stay centred at any size but do
  // not scale with it. A value outside 1 to 11 draws nothing and leaves the picture empty.
  const double c = p.width() / 2.0;
  switch (value) {
    case 1:  // dig: a spade
      edged_line(p, c - 14, c - 20, c + 8, c + 8, 5, make_colour(150, 110, 60));
      edged_polygon(p, {{c + 2, c + 2}, {c + 18, c - 4}, {c + 24, c + 18}, {c + 10, c + 24}},
                    kIconInk);
      edged_line(p, c - 20, c - 14, c - 8, c - 26, 5, make_colour(150, 110, 60));
      break;
    case 2:  // strengthen: sandbags
      // Rows of three, two and one: each row starts 8 px further right, half the 16 px spacing,
      // and sits 13 px higher, so the bags rest in the gaps of the row below.
      for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i)
          edged_circle(p, c - 16 + i * 16 + row * 8, c + 16 - row * 13, 8,
                       make_colour(196, 176, 128));
      break;
    case 3:  // for wear: a heart with a crack
      edged_polygon(p,
                    {{c, c + 22},
                     {c - 22, c},
                     {c - 20, c - 14},
                     {c - 8, c - 18},
                     {c, c - 8},
                     {c + 8, c - 18},
                     {c + 20, c - 14},
                     {c + 22, c}},
                    kIconRed);
      // Two short strokes meeting at (c + 4, c + 2) make the crack; they must follow the heart or
      // its fill would hide them.
      p.line(c - 2, c - 8, c + 4, c + 2, 2, kIconEdge);
      p.line(c + 4, c + 2, c - 3, c + 12, 2, kIconEdge);
      break;
    case 4:  // fortress: a tower
      edged_polygon(p,
                    {{c - 18, c + 24},
                     {c - 18, c - 14},
                     {c - 10, c - 14},
                     {c - 10, c - 22},
                     {c - 3, c - 22},
                     {c - 3, c - 14},
                     {c + 3, c - 14},
                     {c + 3, c - 22},
                     {c + 10, c - 22},
                     {c + 10, c - 14},
                     {c + 18, c - 14},
                     {c + 18, c + 24}},
                    kIconInk);
      // The doorway ends at c + 24, the same height as the foot of the tower, so it stands on the
      // ground. The casts are there because round_rect is given whole pixels.
      p.round_rect(static_cast<int>(c - 5), static_cast<int>(c + 6), static_cast<int>(c + 5),
                   static_cast<int>(c + 24), 4, kIconEdge);
      break;
    case 5:  // deploy: a gun on its trail legs
      edged_line(p, c - 22, c + 2, c + 24, c - 14, 6, kIconInk);
      // The wheel covers the barrel drawn before it, and the trail legs then start from the
      // wheel's centre and lie over both.
      edged_circle(p, c - 6, c + 10, 9, make_colour(120, 110, 90));
      edged_line(p, c - 6, c + 10, c - 24, c + 24, 4, kIconInk);
      edged_line(p, c - 6, c + 10, c + 12, c + 24, 4, kIconInk);
      break;
    case 6:  // turnovers: a wheel with motion
      edged_circle(p, c, c, 18, make_colour(90, 90, 90));
      p.fill_circle(c, c, 7, kIconInk);
      // Spokes 60 degrees apart reach 16 px from the centre and so stop inside the 18 px wheel.
      for (int i = 0; i < 6; ++i)
        p.line(c, c, c + lengthdir_x(16, i * 60), c + lengthdir_y(16, i * 60), 3, kIconInk);
      // The strokes end at c - 22, left of the rim at c - 18, so the motion marks do not touch the
      // wheel.
      for (int i = 0; i < 3; ++i)
        p.line(c - 32, c - 10 + i * 10, c - 22, c - 10 + i * 10, 3, kIconBrass);
      break;
    case 7:  // overheat: a flame
      edged_polygon(p,
                    {{c, c - 26},
                     {c + 14, c - 4},
                     {c + 16, c + 12},
                     {c + 6, c + 24},
                     {c - 8, c + 24},
                     {c - 16, c + 10},
                     {c - 10, c - 6},
                     {c - 4, c + 2}},
                    make_colour(240, 120, 30));
      // The inner flame has no dark edge, so it reads as the glow of the outer one and not as a
      // second object.
      p.fill_polygon({{c, c - 6}, {c + 7, c + 10}, {c, c + 20}, {c - 7, c + 10}}, kIconBrass);
      break;
    case 8:  // offensive: an arrow forward
      edged_polygon(p,
                    {{c - 24, c - 8},
                     {c + 4, c - 8},
                     {c + 4, c - 20},
                     {c + 26, c},
                     {c + 4, c + 20},
                     {c + 4, c + 8},
                     {c - 24, c + 8}},
                    kIconInk);
      break;
    case 9:  // crush: a track over a line
      p.round_rect(static_cast<int>(c - 24), static_cast<int>(c - 6), static_cast<int>(c + 24),
                   static_cast<int>(c + 14), 10, kIconEdge);
      // Drawn 3 px inside the dark shape before it, which leaves that much of the first one as the
      // outline of the track. The order matters, as the larger shape would cover the smaller.
      p.round_rect(static_cast<int>(c - 21), static_cast<int>(c - 3), static_cast<int>(c + 21),
                   static_cast<int>(c + 11), 7, make_colour(120, 120, 110));
      // Five wheels 8 px apart run from c - 16 to c + 16 at c + 4, halfway between the top and
      // bottom of the track.
      for (int i = 0; i < 5; ++i) p.fill_circle(c - 16 + i * 8, c + 4, 3, kIconInk);
      edged_line(p, c - 26, c - 16, c + 26, c - 16, 3, kIconRed, 2);
      break;
    case 10:  // precision: a crosshair
      p.ring(c, c, 20, 7, kIconEdge);
      // The light ring is half as wide as the dark one under it, so the dark shows as an edge.
      p.ring(c, c, 20, 3.5, kIconInk);
      // The four hairs stop 8 px short of the centre, which keeps the red dot of radius 3 clear.
      edged_line(p, c - 26, c, c - 8, c, 3, kIconInk, 2);
      edged_line(p, c + 8, c, c + 26, c, 3, kIconInk, 2);
      edged_line(p, c, c - 26, c, c - 8, 3, kIconInk, 2);
      edged_line(p, c, c + 8, c, c + 26, 3, kIconInk, 2);
      p.fill_circle(c, c, 3, kIconRed);
      break;
    case 11:  // onslaught: a double chevron
      edged_polygon(p,
                    {{c - 22, c - 18},
                     {c - 8, c - 18},
                     {c + 6, c},
                     {c - 8, c + 18},
                     {c - 22, c + 18},
                     {c - 8, c}},
                    kIconInk);
      // The same chevron as the first, shifted 20 px to the right: -22 becomes -2 and 6 becomes
      // 26. It is drawn second, in brass, so it lies in front.
      edged_polygon(p,
                    {{c - 2, c - 18},
                     {c + 12, c - 18},
                     {c + 26, c},
                     {c + 12, c + 18},
                     {c - 2, c + 18},
                     {c + 12, c}},
                    kIconBrass);
      break;
    default:
      break;
  }
}

// The class-ability badge: a small brass star with the class number.
void paint_bonus(Pixmap& p, int frame) {
  const double c = p.width() / 2.0;
  Points star;
  // Ten points 36 degrees apart alternate between the tips and the notches, starting with a tip at
  // 90 degrees. On the 30 px badge the tips lie 14 px from the centre and the notches 6.75.
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? c * 0.45 : c - 1;
    star.push_back({c + lengthdir_x(r, 90 + i * 36), c + lengthdir_y(r, 90 + i * 36)});
  }
  p.fill_polygon(star, kIconEdge);
  // The shift and the scale belong together: 0.88 * c + 0.12 * c is c again, so the brass star
  // keeps the centre and leaves an even dark rim. Changing one without the other would push it
  // aside.
  p.fill_polygon(moved(star, c * 0.12, c * 0.12, 0.88), kIconBrass);
  // Frames count from 0 and classes from 1, so frame 0 shows 1 and frame 10 shows 11.
  p.text(c, c + 1, std::to_string(frame + 1), static_cast<int>(c * 0.8), kIconEdge);
}

void paint_grenade(Pixmap& p, int kind) {
  const double c = p.width() / 2.0;
  const int metal = make_colour(98, 110, 74);
  // The kind is the frame number. Anything from 2 upward takes the tube branch, and only 2 itself
  // gets the smaller head and the 60.
  switch (kind) {
    case 0:  // a stick grenade
      edged_line(p, c - 20, c + 20, c + 2, c - 2, 7, make_colour(160, 120, 70));
      edged_circle(p, c + 9, c - 9, 12, metal);
      break;
    case 1:  // a bunch tied round one handle
      edged_line(p, c - 22, c + 22, c - 2, c + 2, 7, make_colour(160, 120, 70));
      // Five heads are placed by offsets around a point right of the centre, with a thinner edge
      // than the single grenade so that they stay apart. The brass band comes after them, as it
      // has to lie across the bunch.
      for (auto [dx, dy] : Points{{8, -16}, {16, -4}, {-4, -4}, {6, -4}, {10, 6}})
        edged_circle(p, c + dx, c + dy, 9, metal, 2);
      p.line(c - 8, c - 2, c + 20, c - 2, 2, kIconBrass);
      break;
    default: {  // the two anti-tank tubes, the heavier with the larger head
      // The head size moves the corners as well as the height: the rightmost one lies at c + 27
      // for the first tube and at c + 29 for the second.
      const double head = kind == 2 ? 10 : 14;
      edged_line(p, c - 26, c + 16, c + 6, c - 6, 5, make_colour(120, 128, 96));
      edged_polygon(p,
                    {{c + 2, c - 2},
                     {c + 14 - head / 2, c - 18 - head / 2},
                     {c + 22, c - 22 - head / 2},
                     {c + 22 + head / 2, c - 14},
                     {c + 18 + head / 2, c - 6 + head / 2}},
                    metal);
      label(p, c - 6, c + 18, kind == 2 ? "60" : "150", 14, kIconBrass);
      break;
    }
  }
}

// The grenade badge: the armour-piercing value the grenade gives.
void paint_grenade_bonus(Pixmap& p, int kind) {
  // The numbers must agree with the piercing that attack_score uses for RG_1 to RG_4, or the badge
  // would promise something else than the computer reckons with.
  static constexpr int kPiercing[4] = {1, 2, 4, 7};
  const double c = p.width() / 2.0;
  edged_circle(p, c, c, c - 3, make_colour(160, 40, 34), 2);
  // The clamp keeps a frame outside 0 to 3 inside the table; such a frame shows the nearest end,
  // +1 or +7.
  p.text(c, c + 1, "+" + std::to_string(kPiercing[std::clamp(kind, 0, 3)]),
         static_cast<int>(c * 0.8), kIconInk);
}

void paint_flash(Pixmap& p) {
  const double c = p.width() / 2.0;
  // The disc stops 6 px short of the border, a radius of 44 on the 100 px picture.
  p.fill_circle(c, c, c - 6, c_white, 0.9);
}

void paint_cooldown(Pixmap& p) {
  const double c = p.width() / 2.0;
  p.fill_circle(c, c, c - 1, c_white);
  // The grey ring follows the disc so that its rim stays visible on the white.
  p.ring(c, c, c - 2, 3, make_colour(120, 120, 120));
}

void paint_ring_segment(Pixmap& p) {
  // Corners count from 0, hence width and height less 1. A radius of half the height makes the
  // ends round.
  p.round_rect(0, 0, p.width() - 1, p.height() - 1, p.height() / 2, kIconEdge);
  // Set in by 2 px with a radius 2 px smaller, so the dark border keeps its width round the ends
  // too. On the 26 by 12 picture it spans 2 to 23 by 2 to 9.
  p.round_rect(2, 2, p.width() - 3, p.height() - 3, p.height() / 2 - 2, make_colour(236, 64, 44));
}

void paint_surrender(Pixmap& p) {
  const double c = p.width() / 2.0;
  // The pole comes first because the cloth, which begins at c - 16, has to overlap it.
  edged_line(p, c - 18, c + 26, c - 18, c - 26, 4, make_colour(150, 110, 60));
  edged_polygon(p,
                {{c - 16, c - 24},
                 {c + 4, c - 20},
                 {c + 24, c - 24},
                 {c + 22, c - 2},
                 {c + 4, c + 2},
                 {c - 16, c - 2}},
                kIconInk);
}

void paint_menu(Pixmap& p) {
  const double c = p.width() / 2.0;
  // i runs from -1 to 1, which puts the middle bar on the centre and the others 14 px above and
  // below.
  for (int i = -1; i <= 1; ++i) edged_line(p, c - 20, c + i * 14, c + 20, c + i * 14, 6, kIconInk);
}

void paint_description(Pixmap& p) {
  const double c = p.width() / 2.0;
  // Both pages share the spine from c - 12 down to c + 22; the right one is darker so that the
  // fold shows.
  edged_polygon(p, {{c - 24, c - 18}, {c, c - 12}, {c, c + 22}, {c - 24, c + 16}}, kIconInk);
  edged_polygon(p, {{c, c - 12}, {c + 24, c - 18}, {c + 24, c + 16}, {c, c + 22}},
                make_colour(226, 214, 184));
  // The text lines drop 3 px toward the spine on both sides to follow the slant of the pages.
  for (int i = 0; i < 3; ++i) {
    p.line(c - 19, c - 6 + i * 8, c - 5, c - 3 + i * 8, 1.5, make_colour(120, 110, 90));
    p.line(c + 5, c - 3 + i * 8, c + 19, c - 6 + i * 8, 1.5, make_colour(120, 110, 90));
  }
}

void paint_map(Pixmap& p) {
  const double c = p.width() / 2.0;
  // The upper and lower edges zigzag in step, so each strip between two folds is a slanted
  // parallelogram of the same height.
  const Points folds = {{c - 26, c - 16}, {c - 9, c - 22}, {c + 9, c - 16}, {c + 26, c - 22},
                        {c + 26, c + 16}, {c + 9, c + 22}, {c - 9, c + 16}, {c - 26, c + 22}};
  edged_polygon(p, folds, make_colour(214, 204, 160));
  // The creases join matching corners of the outline at c - 9 and c + 9. If a fold is moved there,
  // its crease has to move with it.
  p.line(c - 9, c - 22, c - 9, c + 16, 1.5, make_colour(140, 128, 96));
  p.line(c + 9, c - 16, c + 9, c + 22, 1.5, make_colour(140, 128, 96));
  p.fill_circle(c - 14, c + 4, 4, make_colour(70, 140, 70));
  p.fill_circle(c + 15, c - 4, 4, kIconRed);
  // The route connects the centres of the green and red marks and is drawn over them.
  p.line(c - 14, c + 4, c + 15, c - 4, 2, kIconEdge);
}

void paint_mission(Pixmap& p) {
  const double c = p.width() / 2.0;
  edged_polygon(p, {{c - 18, c - 24}, {c + 18, c - 24}, {c + 18, c + 24}, {c - 18, c + 24}},
                make_colour(196, 170, 110));
  for (int i = 0; i < 4; ++i) p.line(c - 12, c - 12 + i * 9, c + 12, c - 12 + i * 9, 2, kIconEdge);
  // The holes sit on the left edge of the sheet, at c - 18, so half of each lies outside the
  // paper.
  for (int i = 0; i < 3; ++i) p.fill_circle(c - 18, c - 16 + i * 16, 3, kIconEdge);
}

void paint_back(Pixmap& p) {
  const double c = p.width() / 2.0;
  edged_polygon(p,
                {{c - 26, c},
                 {c - 4, c - 22},
                 {c - 4, c - 9},
                 {c + 24, c - 9},
                 {c + 24, c + 9},
                 {c - 4, c + 9},
                 {c - 4, c + 22}},
                kIconInk);
}

void paint_load(Pixmap& p) {
  const double c = p.width() / 2.0;
  // The five corners leave the upper right one cut off; the shutter and the label are then laid
  // over the body, without edges of their own.
  edged_polygon(
      p, {{c - 22, c - 24}, {c + 16, c - 24}, {c + 22, c - 18}, {c + 22, c + 24}, {c - 22, c + 24}},
      make_colour(70, 90, 130));
  p.fill_polygon({{c - 12, c - 24}, {c + 10, c - 24}, {c + 10, c - 8}, {c - 12, c - 8}}, kIconInk);
  p.fill_polygon({{c - 14, c + 4}, {c + 14, c + 4}, {c + 14, c + 22}, {c - 14, c + 22}},
                 make_colour(230, 230, 230));
}

void paint_sound(Pixmap& p) {
  const double c = p.width() / 2.0;
  edged_polygon(p,
                {{c - 24, c - 8},
                 {c - 12, c - 8},
                 {c + 2, c - 22},
                 {c + 2, c + 22},
                 {c - 12, c + 8},
                 {c - 24, c + 8}},
                kIconInk);
  p.ring(c + 2, c, 12, 3, kIconInk);
  p.ring(c + 2, c, 22, 3, kIconInk);
}

void paint_speed(Pixmap& p) {
  const double c = p.width() / 2.0;
  // The dial sits 6 px below the centre, and the needle and hub use the same lowered point.
  p.ring(c, c + 6, 24, 8, kIconEdge);
  p.ring(c, c + 6, 24, 4, kIconInk);
  edged_line(p, c, c + 6, c + 14, c - 10, 4, kIconRed, 2);
  // The hub is drawn last to hide the foot of the needle.
  p.fill_circle(c, c + 6, 5, kIconEdge);
}

// The computer's progress strip and the cartridges it fills with.
void paint_strip(Pixmap& p) {
  const int w = p.width() - 1, h = p.height() - 1;
  p.round_rect(0, 0, w, h, h / 2, kIconEdge, 0.85);
  p.round_rect(2, 2, w - 2, h - 2, h / 2 - 2, make_colour(60, 62, 52), 0.9);
  // The hollows lie 22 px apart about the middle of the strip. The computer player draws its
  // cartridges with the same spacing, so the two numbers must change together.
  for (int i = -1; i <= 1; ++i)
    p.fill_circle(w / 2.0 + 22 * i, h / 2.0, 7, make_colour(36, 36, 30));
}

void paint_cartridge(Pixmap& p) {
  const double c = p.width() / 2.0;
  // The dark shape is 2 px wider on each side than the brass one drawn over it, which leaves an
  // outline.
  p.round_rect(static_cast<int>(c - 5), 6, static_cast<int>(c + 5), p.height() - 3, 2, kIconEdge);
  p.round_rect(static_cast<int>(c - 3), 10, static_cast<int>(c + 3), p.height() - 5, 1, kIconBrass);
  // The round tip overlaps the top of the case and is drawn last to cover the join.
  edged_circle(p, c, 9, 3.5, make_colour(200, 120, 60), 1.5);
}

// The end-of-battle panel: a lost unit's cross, drawn over its picture, and the experience
// plate with its atom.
void paint_loss_cross(Pixmap& p) {
  // The margins differ because the picture is wider than high: on 100 by 76 the arms run from 10
  // to 90 across and from 8 to 68 down.
  const double m = 10, r = p.width() - 10, t = 8, b = p.height() - 8;
  edged_line(p, m, t, r, b, 10, kIconRed);
  edged_line(p, r, t, m, b, 10, kIconRed);
}

void paint_science_plate(Pixmap& p) {
  const int w = p.width() - 1, h = p.height() - 1;
  // Three nested shapes, each 3 px further in and with its radius reduced by as much, leave a dark
  // edge, a brass rim and a dark field for the number. The atom is a separate picture and is not
  // painted here.
  p.round_rect(0, 0, w, h, h / 2, kIconEdge, 0.9);
  p.round_rect(3, 3, w - 3, h - 3, h / 2 - 3, kIconBrass);
  p.round_rect(6, 6, w - 6, h - 6, h / 2 - 6, make_colour(46, 48, 42));
}

void paint_atom(Pixmap& p) {
  const double c = p.width() / 2.0;
  const double pi = std::acos(-1.0);
  const int blue = make_colour(130, 215, 255);
  // All three orbits are laid down dark first and blue second. Finishing one orbit at a time would
  // let the dark edge of the next cut through the blue where they cross.
  for (int pass = 0; pass < 2; ++pass)
    for (int k = 0; k < 3; ++k) {
      const double a = k * pi / 3;
      // A dot each 3 degrees, 120 to an orbit, on an ellipse of 10 by 4 px turned by 0, 60 and 120
      // degrees. With the dark radius of 1.9 it reaches 11.9 px, just inside the 24 px picture.
      for (int i = 0; i < 360; i += 3) {
        const double t = i * pi / 180, ex = 10 * std::cos(t), ey = 4 * std::sin(t);
        p.fill_circle(c + ex * std::cos(a) - ey * std::sin(a),
                      c + ex * std::sin(a) + ey * std::cos(a), pass == 0 ? 1.9 : 0.9,
                      pass == 0 ? kIconEdge : blue);
      }
    }
  edged_circle(p, c, c, 2.6, make_colour(255, 220, 80), 1.2);
}

// The industry and army icons (40 x 40).
void paint_industry(Pixmap& p) {
  // The scale is 1 at a width of 40 px, so the shared icon grows with the picture.
  paint_resource_icon(p, ResourceIcon::Industry, p.width() / 2.0, p.width() / 40.0);
}

void paint_army(Pixmap& p) {
  paint_resource_icon(p, ResourceIcon::Army, p.width() / 2.0, p.width() / 40.0);
}

// Picks the painter by the row's text. Plain painters ignore the frame, while the framed ones get
// it as their kind or state. A text that matches no entry draws nothing and reports no error, so a
// misspelt kind shows up as an empty picture.
void paint(Pixmap& p, const AssetRow& r, int frame) {
  using Plain = void (*)(Pixmap&);
  using Framed = void (*)(Pixmap&, int);
  static const std::pair<const char*, Plain> plain[] = {
      {"cross", paint_cross},
      {"flash", paint_flash},
      {"cooldown", paint_cooldown},
      {"segment", paint_ring_segment},
      {"surrender", paint_surrender},
      {"menu", paint_menu},
      {"description", paint_description},
      {"map", paint_map},
      {"mission", paint_mission},
      {"back", paint_back},
      {"load", paint_load},
      {"sound", paint_sound},
      {"speed", paint_speed},
      {"strip", paint_strip},
      {"cartridge", paint_cartridge},
      {"loss_cross", paint_loss_cross},
      {"science_plate", paint_science_plate},
      {"atom", paint_atom},
      {"industry", paint_industry},
      {"army", paint_army},
  };
  static const std::pair<const char*, Framed> framed[] = {
      {"shield", paint_shield},
      {"bonus", paint_bonus},
      {"grenade", paint_grenade},
      {"grenade_bonus", paint_grenade_bonus},
  };
  const std::string& k = r.text;
  // The number follows the seven letters of the prefix: ability10 calls paint_ability with 10. The
  // text must go on with digits, because stoi throws when it finds none.
  if (k.rfind("ability", 0) == 0) return paint_ability(p, std::stoi(k.substr(7)));
  for (const auto& [name, f] : plain)
    if (k == name) return f(p);
  for (const auto& [name, f] : framed)
    if (k == name) return f(p, frame);
}

// The family name ties each row to the painter registered below, and kind is the text that painter
// looks up.
AssetRow row(const char* name, int w, int h, int frames, std::string kind) {
  return centred_sprite(name, "battle_button", w, h, frames, std::move(kind));
}

}  // namespace

void register_button_art(Assets& a) {
  // The name must be the same as the one row() puts into the table, or the pictures would not find
  // their painter.
  a.add_family("battle_button", paint);
  // The sizes belong to the painters, several of which use fixed pixel offsets. The frame counts
  // do too: 2 for the shield's states, 11 for the class numbers, 4 for the grenades and their
  // badges.
  std::vector<AssetRow> rows = {
      row(kCross, 72, 72, 1, "cross"),
      row(kDefence, 72, 72, 2, "shield"),
      row(kAbilityBonus, 30, 30, 11, "bonus"),
      row(kGrenade, 72, 72, 4, "grenade"),
      row(kGrenadeBonus, 30, 30, 4, "grenade_bonus"),
      row(kFlash, 100, 100, 1, "flash"),
      row(kCooldown, 60, 60, 1, "cooldown"),
      row(kRingSegment, 26, 12, 1, "segment"),
      row(kSurrender, 72, 72, 1, "surrender"),
      row(kMenu, 72, 72, 1, "menu"),
      row(kDescription, 72, 72, 1, "description"),
      row(kMap, 72, 72, 1, "map"),
      row(kMission, 72, 72, 1, "mission"),
      row(kBack, 72, 72, 1, "back"),
      row(kLoad, 72, 72, 1, "load"),
      row(kSound, 72, 72, 1, "sound"),
      row(kSpeed, 72, 72, 1, "speed"),
      row("ris_Polosa_Xoda_AI", 96, 30, 1, "strip"),
      row("ris_AI_Patron", 16, 30, 1, "cartridge"),
      row("ris_ZMZB_Krestik_D", 100, 76, 1, "loss_cross"),
      row(kIconIndustry, 40, 40, 1, "industry"),
      row(kIconArmy, 40, 40, 1, "army"),
      row(kIconScience, 24, 24, 1, "atom"),
  };
  // The plate's origin is its atom's place at the left end; the number follows to the right.
  AssetRow plate = row(kSciencePlate, 190, 56, 1, "science_plate");
  // Has to be set before push_back, which stores a copy. At 34 the 24 px atom covers 22 to 46,
  // inside the plate's left end.
  plate.xorig = 34;
  rows.push_back(plate);
  // Value 12 (leave the position) shows the catalogue's back arrow, ris_ZMZB_P_Ykr.
  for (int v = 1; v <= 11; ++v)
    rows.push_back(row(kAbility[v - 1], 72, 72, 1, "ability" + std::to_string(v)));
  // Called once, after the plate and the eleven ability rows have joined the list, so that they
  // are registered with the rest.
  a.add_table(rows);
  // The buttons a mission's field shows from its first frame, made ahead while the menu runs.
  for (const char* name : {kMenu, kCross, kMission, kMap, kSurrender, kPlate}) a.make_ahead(name);
}

}  // namespace battle_control::art
