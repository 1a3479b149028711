// The cities' pictures. The slot pictures are seen at 0.4 on the map, so each is a bold block of
// a few buildings with a dark edge and a clear silhouette: low cottages, town houses, a large
// town, a domed capital, barracks with a flag, a plant with chimneys, a laboratory with a dish,
// a refinery of tanks and towers, a power station with cooling towers.
#include <cmath>
#include <string>
#include <vector>

#include "battle_control/resource_icons.h"
#include "cities/art.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/paint.h"
#include "shell/nation_style.h"

using namespace stalvorn;
using battle_control::art::paint_resource_icon;
using battle_control::art::ResourceIcon;

namespace cities::art {
namespace {

// Both colours serve the slot pictures: kGround is filled in by base(), and kWindow is the lit
// pane that windows() stamps on the walls.
constexpr int kGround = make_colour(150, 138, 104);
constexpr int kWindow = make_colour(255, 228, 140);

void block(Pixmap& p, double x1, double y1, double x2, double y2, int colour) {
  edged_box(p, x1, y1, x2, y2, colour, 3, kIconEdge);
}

// Here y is the eaves line and h the rise above it; y grows downwards. The dark triangle goes
// first and sticks out 4 further at each side and at the ridge, so the coloured one laid over it
// keeps a dark rim.
void roof(Pixmap& p, double x1, double x2, double y, double h, int colour) {
  p.fill_polygon({{x1 - 6, y + 2}, {(x1 + x2) / 2, y - h - 4}, {x2 + 6, y + 2}}, kIconEdge);
  p.fill_polygon({{x1 - 2, y}, {(x1 + x2) / 2, y - h}, {x2 + 2, y}}, colour);
}

// Panes start 6 in from the wall's corner and repeat every step pixels while 8 more still fit
// before the far side. The laboratory's call, 24 to 118 by 78 to 124 at step 13, gives columns at
// 30, 43 and on to 108 and rows at 84, 97 and 110: seven by three. The step must be above 0, or
// the loops do not end.
void windows(Pixmap& p, double x1, double y1, double x2, double y2, double step) {
  for (double y = y1 + 6; y + 8 < y2; y += step)
    for (double x = x1 + 6; x + 8 < x2; x += step)
      p.fill_rect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + 7),
                  static_cast<int>(y + 8), kWindow);
}

// A base of trodden ground under every building block, so the slots read as one town.
void base(Pixmap& p) {
  // The centre lies below the middle, at 0.72 of the height. On a 160 by 160 picture that is (80,
  // 115.2), so the ground spans x 6 to 154 and y 81 to 149, where the buildings have their feet.
  const double cx = p.width() / 2.0, cy = p.height() * 0.72;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      // Offsets are divided by the half-axes 74 and 34, so d is 1 on the ellipse's outline. A d
      // above 0.85 means beyond about 0.92 of the way out, which makes a dark rim near 6 pixels
      // wide at the sides and under 3 at top and bottom.
      const double dx = (x - cx) / 74.0, dy = (y - cy) / 34.0;
      const double d = dx * dx + dy * dy;
      if (d < 1) p.set(x, y, d > 0.85 ? kIconEdge : kGround);
    }
}

void house(Pixmap& p, double x, double y, double w, double h, int wall, int roof_colour) {
  block(p, x, y, x + w, y + h, wall);
  roof(p, x, x + w, y, h * 0.6, roof_colour);
  windows(p, x, y, x + w, y + h, 14);
}

void paint_slot(Pixmap& p, const std::string& what) {
  // The ground goes down before any building, and within each branch later shapes cover earlier
  // ones, so the order of calls is part of the drawing. Coordinates are absolute for the 160 by
  // 160 size given in register_city_art(); another size there needs new numbers here. A word that
  // matches no branch leaves the bare ground.
  base(p);
  const int brick = make_colour(186, 84, 60), plaster = make_colour(226, 214, 188),
            tile = make_colour(150, 52, 40), slate = make_colour(84, 92, 110),
            steel = make_colour(150, 156, 164), concrete = make_colour(190, 186, 176);
  if (what == "empty") {
    // A staked-out plot: a fence of posts round bare earth.
    for (double a = 0; a < 6.28; a += 0.45) {
      // Fourteen posts stand on an ellipse of 54 by 22 round (80, 116), inside the ground's 74 by
      // 34. The light stroke stops 3 short of the dark one, which leaves a dark cap on each post.
      const double x = 80 + std::cos(a) * 54, y = 116 + std::sin(a) * 22;
      p.line(x, y, x, y - 16, 5, kIconEdge);
      p.line(x, y, x, y - 13, 2.5, make_colour(200, 160, 100));
    }
  } else if (what == "site") {
    // Scaffolding round a half-built wall, and a crane.
    block(p, 40, 86, 110, 122, make_colour(170, 150, 120));
    // Six poles, at x 40, 54 and on to 110, run from the wall's foot up to y 70, above its top at
    // 86, so the wall looks unfinished.
    for (double x = 40; x <= 110; x += 14) p.line(x, 122, x, 70, 3, make_colour(210, 170, 60));
    p.line(40, 78, 110, 78, 3, make_colour(210, 170, 60));
    p.line(126, 126, 126, 20, 6, kIconEdge);
    p.line(126, 126, 126, 22, 3, make_colour(240, 190, 40));
    // The jib is drawn after the mast and so crosses over it. The rope hangs from it at x 86,
    // which is also the middle of the load's 80 to 92.
    edged_line(p, 70, 24, 150, 24, 3, make_colour(240, 190, 40), 1.5, kIconEdge);
    p.line(86, 24, 86, 56, 2, kIconEdge);
    block(p, 80, 56, 92, 64, steel);
  } else if (what == "houses1") {
    house(p, 30, 92, 40, 28, plaster, tile);
    house(p, 86, 96, 44, 26, make_colour(214, 196, 150), make_colour(120, 80, 50));
  } else if (what == "houses2") {
    house(p, 22, 78, 38, 44, brick, slate);
    house(p, 64, 66, 36, 56, plaster, tile);
    house(p, 104, 82, 36, 40, make_colour(200, 170, 120), slate);
  } else if (what == "houses3") {
    // Each tower gets its windows right after its wall. The three tops, at y 70, 28 and 56, differ
    // so that the skyline stays readable when the picture is shrunk.
    block(p, 20, 70, 52, 124, brick);
    windows(p, 20, 70, 52, 124, 12);
    block(p, 58, 28, 96, 124, make_colour(170, 176, 186));
    windows(p, 58, 28, 96, 124, 12);
    block(p, 102, 56, 140, 124, plaster);
    windows(p, 102, 56, 140, 124, 12);
  } else if (what == "capital") {
    block(p, 28, 76, 132, 124, plaster);
    for (double x = 36; x < 130; x += 14) p.line(x, 80, x, 122, 5, make_colour(196, 184, 160));
    block(p, 62, 50, 98, 76, plaster);
    // A full circle makes the dome: the plaster rectangle after it hides the half below y 50. The
    // circle's top is at 29, so the flagpole, whose foot is at 28, seems to grow out of it.
    edged_circle(p, 80, 50, 21, make_colour(230, 186, 60), 3, kIconEdge);
    p.fill_rect(56, 50, 104, 76, plaster);
    p.line(80, 28, 80, 8, 3, kIconEdge);
    p.fill_polygon({{80, 8}, {100, 13}, {80, 18}}, make_colour(210, 40, 40));
  } else if (what == "base") {
    block(p, 24, 88, 120, 122, make_colour(120, 130, 84));
    roof(p, 24, 120, 88, 16, make_colour(84, 96, 60));
    windows(p, 24, 88, 120, 122, 16);
    p.line(136, 124, 136, 30, 4, kIconEdge);
    p.fill_polygon({{136, 30}, {158, 38}, {136, 46}}, make_colour(200, 40, 40));
    // This small block is painted after the flagpole so that it hides the pole's foot at x 136.
    block(p, 126, 104, 150, 124, make_colour(96, 104, 70));
  } else if (what == "plant") {
    block(p, 20, 82, 128, 124, brick);
    // The saw-tooth roof has four teeth, at x 20, 47, 74 and 101. Their pitch of 27 divides the
    // hall's width of 108 exactly, so the last tooth ends flush with the wall at 128; a change to
    // either number must keep that.
    for (double x = 20; x < 128; x += 27)
      p.fill_polygon({{x, 82}, {x + 27, 82}, {x + 27, 64}}, slate);
    block(p, 112, 22, 124, 82, brick);
    block(p, 132, 38, 144, 124, brick);
    p.fill_circle(118, 14, 8, make_colour(170, 170, 170), 0.8);
    p.fill_circle(140, 28, 7, make_colour(170, 170, 170), 0.8);
  } else if (what == "lab") {
    block(p, 24, 78, 118, 124, concrete);
    windows(p, 24, 78, 118, 124, 13);
    // The dome is made as on the capital: a whole circle on the roof line, then a concrete
    // rectangle over its lower part. That rectangle also covers windows painted just before, so
    // the middle of the front stays plain.
    edged_circle(p, 70, 78, 23, make_colour(200, 220, 236), 3, kIconEdge);
    p.fill_rect(40, 78, 100, 100, concrete);
    p.line(132, 124, 132, 60, 4, kIconEdge);
    edged_circle(p, 132, 52, 13, make_colour(236, 236, 240), 3, kIconEdge);
    p.fill_circle(132, 52, 4, make_colour(120, 120, 130));
  } else if (what == "oil") {
    // Three tanks stand 34 apart, centred on x 44, 78 and 112. In each, the rectangle from the
    // circle's middle down to y 124 turns the lower half into straight walls, leaving a domed top.
    for (int i = 0; i < 3; ++i) {
      const double x = 30 + i * 34;
      edged_circle(p, x + 14, 104, 16, make_colour(220, 220, 214), 3, kIconEdge);
      p.fill_rect(static_cast<int>(x), 104, static_cast<int>(x + 28), 124,
                  make_colour(220, 220, 214));
    }
    block(p, 128, 30, 140, 124, steel);
    p.line(120, 60, 148, 60, 3, kIconEdge);
    p.line(120, 90, 148, 90, 3, kIconEdge);
    p.fill_circle(134, 22, 8, make_colour(250, 150, 40));
  } else if (what == "power") {
    for (int i = 0; i < 2; ++i) {
      const double x = 28 + i * 52;
      // The dark shape is the tower's outline, drawn about 3 larger than the concrete one over it.
      // The second tower starts at x 80, so its outline ends at 127, just clear of the brick block
      // at 128.
      p.fill_polygon({{x - 3, 126}, {x + 5, 56}, {x + 39, 56}, {x + 47, 126}}, kIconEdge);
      p.fill_polygon({{x, 124}, {x + 8, 59}, {x + 36, 59}, {x + 44, 124}}, concrete);
      p.fill_circle(x + 22, 46, 12, make_colour(236, 236, 240), 0.8);
    }
    block(p, 128, 84, 150, 124, brick);
    p.line(139, 84, 139, 40, 5, kIconEdge);
    p.fill_polygon({{132, 98}, {142, 98}, {136, 112}}, make_colour(250, 220, 60));
  }
}

// A person of the signs at any size: head and shoulders.
void paint_sign_at(Pixmap& p, double cx, double cy, double k, int body) {
  // All offsets scale with k about (cx, cy): the head is centred 6k above and the shoulders end
  // 12k below. The dark shoulders go first and the coloured ones, 2k smaller, over them. A caller
  // must leave that room: the workers icon uses cy 15 and k 1.05, so the figure ends at 27.6 of 28
  // pixels.
  edged_circle(p, cx, cy - 6 * k, 4.5 * k, make_colour(240, 210, 180), 2 * k, kIconEdge);
  p.fill_polygon({{cx - 8 * k, cy + 12 * k},
                  {cx - 6 * k, cy + k},
                  {cx + 6 * k, cy + k},
                  {cx + 8 * k, cy + 12 * k}},
                 kIconEdge);
  p.fill_polygon({{cx - 6 * k, cy + 10 * k},
                  {cx - 4 * k, cy + 3 * k},
                  {cx + 4 * k, cy + 3 * k},
                  {cx + 6 * k, cy + 10 * k}},
                 body);
}

// The icons of the cells and cards, 28 pixels, by Glyph.
void paint_icon(Pixmap& p, int glyph) {
  // On the 28-pixel icon c is 14 and serves as the middle both ways. Many heights below are plain
  // numbers for that size, so widening the icon alone would pull these shapes apart.
  const double c = p.width() / 2.0;
  switch (glyph) {
    case kFood:
      return paint_resource_icon(p, ResourceIcon::Food, c, p.width() / 40.0);
    case kIndustry:
      return paint_resource_icon(p, ResourceIcon::Industry, c, p.width() / 40.0);
    case kArmy:
      return paint_resource_icon(p, ResourceIcon::Army, c, p.width() / 40.0);
    case kScience:
      return paint_resource_icon(p, ResourceIcon::Science, c, p.width() / 40.0);
    case kCityBadge:  // a house: the city, and the population cap
      p.fill_polygon({{c - 12, 13}, {c, 2}, {c + 12, 13}}, kIconEdge);
      p.fill_rect(static_cast<int>(c - 10), 12, static_cast<int>(c + 10), 26, kIconEdge);
      p.fill_polygon({{c - 9, 12}, {c, 5}, {c + 9, 12}}, make_colour(200, 70, 50));
      p.fill_rect(static_cast<int>(c - 8), 13, static_cast<int>(c + 8), 24,
                  make_colour(236, 226, 200));
      p.fill_rect(static_cast<int>(c - 2), 17, static_cast<int>(c + 2), 24,
                  make_colour(120, 80, 50));
      break;
    case kWorkers:
      paint_sign_at(p, c, c + 1, 1.05, make_colour(240, 170, 60));
      break;
    case kOnePerCity:  // a ring round one
      p.ring(c, c, 11, 4, kIconEdge);
      p.ring(c, c, 11, 2, make_colour(214, 168, 64));
      p.line(c, 8, c, 20, 4, make_colour(240, 240, 240));
      break;
    case kTimer:  // an hourglass
      // The outline passes through the centre twice, which pinches one polygon into two triangles.
      // The sand is two separate triangles, stopping 1 above the waist and starting 3 below it, so
      // the dark neck stays visible.
      p.fill_polygon({{c - 9, 3}, {c + 9, 3}, {c, c}, {c + 9, 25}, {c - 9, 25}, {c, c}}, kIconEdge);
      p.fill_polygon({{c - 6, 5}, {c + 6, 5}, {c, c - 1}}, make_colour(240, 206, 90));
      p.fill_polygon({{c, c + 3}, {c + 6, 23}, {c - 6, 23}}, make_colour(240, 206, 90));
      break;
    case kCountryBadge:  // a tree
      p.fill_rect(static_cast<int>(c - 2), 16, static_cast<int>(c + 2), 26, kIconEdge);
      edged_circle(p, c, 12, 8, make_colour(90, 170, 70), 2, kIconEdge);
      break;
    case kCapitalBadge:  // a crown
      p.fill_polygon(
          {{c - 12, 22}, {c - 12, 8}, {c - 6, 14}, {c, 5}, {c + 6, 14}, {c + 12, 8}, {c + 12, 22}},
          kIconEdge);
      p.fill_polygon({{c - 10, 20},
                      {c - 10, 12},
                      {c - 6, 16},
                      {c, 9},
                      {c + 6, 16},
                      {c + 10, 12},
                      {c + 10, 20}},
                     make_colour(240, 196, 60));
      break;
    default:
      break;
  }
}

// The small signs: a hammer under a roof for construction, a person, a plus, a helmeted worker.
void paint_sign(Pixmap& p, const std::string& what, int frame) {
  const double cx = p.width() / 2.0, cy = p.height() / 2.0;
  if (what == "build") {
    edged_circle(p, cx, cy, cx - 4, make_colour(240, 176, 40), 3, kIconEdge);
    p.line(cx - 9, cy + 9, cx + 5, cy - 5, 5, kIconEdge);
    p.fill_rect(static_cast<int>(cx + 1), static_cast<int>(cy - 11), static_cast<int>(cx + 11),
                static_cast<int>(cy - 3), kIconEdge);
  } else if (what == "person" || what == "worker") {
    // The two figures differ only in body colour and in the helmet added below. Their measures are
    // those of paint_sign_at() at k 1, so a change to one should be matched in the other to keep
    // the people alike on the map and on the construction screen.
    const int body = what == "person" ? make_colour(90, 170, 240) : make_colour(240, 170, 60);
    edged_circle(p, cx, cy - 6, 4.5, make_colour(240, 210, 180), 2, kIconEdge);
    p.fill_polygon({{cx - 8, cy + 12}, {cx - 6, cy + 1}, {cx + 6, cy + 1}, {cx + 8, cy + 12}},
                   kIconEdge);
    p.fill_polygon({{cx - 6, cy + 10}, {cx - 4, cy + 3}, {cx + 4, cy + 3}, {cx + 6, cy + 10}},
                   body);
    if (what == "worker") {
      // The helmet has to follow the head, because it covers the top of it.
      p.fill_rect(static_cast<int>(cx - 7), static_cast<int>(cy - 13), static_cast<int>(cx + 7),
                  static_cast<int>(cy - 9), kIconEdge);
      p.fill_rect(static_cast<int>(cx - 5), static_cast<int>(cy - 12), static_cast<int>(cx + 5),
                  static_cast<int>(cy - 10), make_colour(250, 220, 60));
    }
  } else if (what == "sector") {
    // A pennant plate hanging from a staff, the badge's ground.
    p.line(cx, cy + 8, cx, p.height() - 2.0, 4, kIconEdge);
    // The plate is painted after the staff and hides its upper end. At 40 by 46 the plate's point
    // is at y 39 and the staff runs from 31 to 44, so only the last 5 pixels show.
    p.fill_polygon(
        {{4, 4}, {p.width() - 4.0, 4}, {p.width() - 4.0, cy + 6}, {cx, cy + 16}, {4, cy + 6}},
        kIconEdge);
    p.fill_polygon(
        {{7, 7}, {p.width() - 7.0, 7}, {p.width() - 7.0, cy + 4}, {cx, cy + 13}, {7, cy + 4}},
        make_colour(214, 168, 64));
  } else if (what == "badges") {
    // The nation's two colours in a disc.
    const shell::NationStyle& n = shell::kNationStyle[frame + 1];
    // Adding 1 to the frame skips entry 0 of the style table: the five frames registered for this
    // picture read entries 1 to 5. More frames in register_city_art() need as many more entries
    // there.
    edged_circle(p, cx, cy, cx - 3, n.colour_a, 2, kIconEdge);
    p.fill_circle(cx, cy, (cx - 3) * 0.55, n.colour_b);
    p.text(cx, cy, n.letter, static_cast<int>(cy), c_white, true, 1, 1);
  } else if (what == "plus") {
    // Frame 0 stays blank on purpose, so the sign can be on the map and show nothing until frame 1
    // is chosen.
    if (frame == 0) return;
    // Both dark strokes come before both green ones. Outlining one arm at a time would let the
    // second arm's dark stroke cut through the first arm's green.
    p.line(cx - 7, cy, cx + 7, cy, 6, kIconEdge);
    p.line(cx, cy - 7, cx, cy + 7, 6, kIconEdge);
    p.line(cx - 6, cy, cx + 6, cy, 3, make_colour(120, 230, 110));
    p.line(cx, cy - 6, cx, cy + 6, 3, make_colour(120, 230, 110));
  }
}

// The construction screen's plates and icons: steel with a brass rim, icons light on dark.
void paint_screen(Pixmap& p, const std::string& what, int frame) {
  const int W = p.width(), H = p.height();
  const int steel = make_colour(58, 62, 66), rim = make_colour(214, 168, 64);
  if (what == "cell" || what == "card") {
    // Three nested plates, each 3 further in and with a smaller corner radius, leave a dark edge,
    // then a brass rim, then the steel face.
    p.round_rect(0, 0, W - 1, H - 1, 14, kIconEdge);
    p.round_rect(3, 3, W - 4, H - 4, 12, rim);
    p.round_rect(6, 6, W - 7, H - 7, 10, steel);
    // The sheen fades into the steel colour itself at half height, so no seam shows where it ends.
    p.gradient_v(8, 8, W - 9, H / 2, make_colour(84, 90, 96), steel, 0.8);
  } else if (what == "bar") {
    p.round_rect(0, 0, W - 1, H - 1, 8, kIconEdge);
    p.round_rect(2, 2, W - 3, H - 3, 7, make_colour(40, 44, 48));
  } else if (what == "field") {
    const double cx = W / 2.0, cy = H * 0.6;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const double dx = (x - cx) / 72.0, dy = (y - cy) / 40.0, d = dx * dx + dy * dy;
        if (d < 1) p.set(x, y, d > 0.88 ? kIconEdge : make_colour(112, 150, 70));
      }
    // Six furrows, from y 68 to 123 on the 160-pixel picture, each fall by 4 from left to right.
    for (double y = cy - 28; y < cy + 34; y += 11)
      p.line(cx - 50, y, cx + 50, y + 4, 3, make_colour(92, 124, 56));
  } else if (what == "pip") {
    edged_circle(p, W / 2.0, H / 2.0, W / 2.0 - 3,
                 frame == 1 ? make_colour(240, 176, 60) : make_colour(70, 74, 78), 2, kIconEdge);
  } else if (what == "button") {
    p.round_rect(0, 0, W - 1, H - 1, 14, kIconEdge);
    p.round_rect(3, 3, W - 4, H - 4, 12, rim);
    p.round_rect(6, 6, W - 7, H - 7, 10, steel);
    const double cx = W * 0.42, cy = H / 2.0;
    paint_sign_at(p, cx, cy, 1.8, make_colour(240, 170, 60));
    const int sign = frame == 0 ? make_colour(120, 230, 110) : make_colour(240, 90, 70);
    p.line(W * 0.66, cy, W * 0.86, cy, 9, kIconEdge);
    p.line(W * 0.67, cy, W * 0.85, cy, 5, sign);
    // Both frames have the level bar, which alone reads as a minus in red. Frame 0 makes it green
    // and adds the upright, turning it into a plus.
    if (frame == 0) {
      p.line(W * 0.76, cy - 10, W * 0.76, cy + 10, 9, kIconEdge);
      p.line(W * 0.76, cy - 9, W * 0.76, cy + 9, 5, sign);
    }
  } else if (what == "icons") {
    // The frame number is the Glyph itself, so the order of that enum is the order of the frames.
    paint_icon(p, frame);
  }
}

void paint(Pixmap& p, const AssetRow& r, int frame) {
  // Only the number of params picks the painter, never their values: two for the construction
  // screen, none for a slot picture, otherwise a sign. Slot pictures have a single frame, so the
  // frame is not passed on to them.
  if (r.params.size() == 2) return paint_screen(p, r.text, frame);
  if (r.params.empty())
    paint_slot(p, r.text);
  else
    paint_sign(p, r.text, frame);
}

// The sign flag becomes the length of params, one entry or none, which is what paint() looks at.
AssetRow row(const char* name, int w, int h, const char* what, bool sign, int frames = 1) {
  return centred_sprite(name, "cities", w, h, frames, what,
                        sign ? std::vector<double>{1} : std::vector<double>{});
}

}  // namespace

void register_city_art(Assets& a) {
  a.add_family("cities", paint);
  std::vector<AssetRow> rows = {
      row(kEmptyPlot, 160, 160, "empty", false),
      row(kConstructionSite, 160, 160, "site", false),
      row(kHouses[0], 160, 160, "houses1", false),
      row(kHouses[1], 160, 160, "houses2", false),
      row(kHouses[2], 160, 160, "houses3", false),
      row(kCapital, 160, 160, "capital", false),
      row(kMilitaryBase, 160, 160, "base", false),
      row(kPlant, 160, 160, "plant", false),
      row(kLaboratory, 160, 160, "lab", false),
      row(kOilPlant, 160, 160, "oil", false),
      row(kPower, 160, 160, "power", false),
      row(kBuildSign, 32, 32, "build", true),
      row(kFreePerson, 24, 30, "person", true),
      row(kPlus, 20, 20, "plus", true, 2),
      row(kWorkersWanted, 24, 30, "worker", true),
      row(kNationSector, 40, 46, "sector", true),
      row(kNationBadges, 26, 26, "badges", true, 5),
  };
  // The pair 85, 60 is half of 170 by 120, and the other masks below follow the same rule.
  // Resizing a mask means changing both pairs.
  rows.push_back({kCityMask, AssetKind::Sprite, 170, 120, 1, 85, 60, "solid", {0, 0}});
  // The construction screen.
  auto screen = [](const char* name, int w, int h, const char* what, int frames = 1) {
    AssetRow a = row(name, w, h, what, false, frames);
    // Two entries send the row to paint_screen(). With the empty params that row() gives here,
    // "cell" would go to paint_slot(), which knows no such word and would paint only the ground.
    a.params = {1, 1};
    return a;
  };
  rows.push_back(screen(kCellPlate, 180, 120, "cell"));
  rows.push_back(screen(kCardPlate, 200, 190, "card"));
  rows.push_back(screen(kNameBar, 180, 22, "bar"));
  rows.push_back(screen(kEmptyField, 160, 160, "field"));
  rows.push_back(screen(kPip, 16, 16, "pip", 2));
  rows.push_back(screen(kWorkerButton, 120, 100, "button", 2));
  // The frame count follows the enum, so a new Glyph placed before kGlyphCount gets its frame by
  // itself, blank until paint_icon() has a case for it.
  rows.push_back(screen(kIcons, 28, 28, "icons", kGlyphCount));
  // This mask is 44 taller than the cell's 120-pixel plate, so the two sizes are not meant to be
  // equal.
  rows.push_back({kCellMask, AssetKind::Sprite, 180, 164, 1, 90, 82, "solid", {0, 0}});
  rows.push_back({kCardMask, AssetKind::Sprite, 200, 190, 1, 100, 95, "solid", {0, 0}});
  rows.push_back({kButtonMask, AssetKind::Sprite, 120, 100, 1, 60, 50, "solid", {0, 0}});
  // A hammer's knock for a purchase, a rumble of falling walls for a demolition.
  rows.push_back({kBuildSound, AssetKind::Sound, 1, 1, 1, 0, 0, "noise", {0.3, 0.7, 0.3, 12}});
  rows.push_back({kDemolishSound, AssetKind::Sound, 1, 1, 1, 0, 0, "noise", {0.9, 0.8, 0.12, 3}});
  a.add_table(rows);
  // What the battle maps' towns and bases show at once, made ahead while the menu runs.
  for (const char* name :
       {kHouses[0], kHouses[1], kHouses[2], kCapital, kMilitaryBase, kPlant, kLaboratory})
    a.make_ahead(name);
}

}  // namespace cities::art
