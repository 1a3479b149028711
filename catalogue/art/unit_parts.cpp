// Parts the unit pictures share: nation paint and marks, wheels, tracks, barrels.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "catalogue/art/unit_art.h"
#include "platform/paint.h"
#include "shell/nation_style.h"

namespace catalogue::art {

using stalvorn::kPi;

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid and can be held through a paint. A number valid_nation rejects takes slot 0, the
// greys, and every number it accepts must index one of these six entries.
const NationPaint& style(int nation) {
  using shell::kNationStyle;
  auto nation_paint = [](int n) {
    const shell::NationStyle& s = kNationStyle[n];
    return NationPaint{s.colour_a, s.colour_b, s.vehicle_paint, s.paint_tint, s.uniform};
  };
  // No nation has no colours of its own: its marks and plates take greys.
  static const std::array<NationPaint, 6> styles{{
      {make_colour(150, 150, 150), make_colour(90, 90, 90), kNationStyle[0].vehicle_paint, 0,
       kNationStyle[0].uniform},
      nation_paint(1),
      nation_paint(2),
      nation_paint(3),
      nation_paint(4),
      nation_paint(5),
  }};
  return styles[static_cast<std::size_t>(shell::valid_nation(nation) ? nation : 0)];
}

// Nation 0 passes a tint of 0 here, because its table entry has no paint tint of its own.
int body_colour(int nation) {
  const NationPaint& s = style(nation);
  return merge_colour(s.body, s.primary, s.tint);
}

// The two translucent ellipses overlap, so the middle 80% comes out darker than the rim. Call it
// before the other parts: whatever is painted later covers it.
void ground_shadow(Painter& p, double cx, double rx) {
  p.ellipse(cx, kGround + 1, rx, 4.5, flat(c_black, 0.22));
  p.ellipse(cx, kGround + 1, rx * 0.8, 3, flat(c_black, 0.18));
}

Points star(double cx, double cy, double r) { return stalvorn::star_points(cx, cy, r, r * 0.42); }

// Call it after the surface it sits on. Nation 0 leaves the picture unmarked, while 3 and 4 share
// the default roundel.
void emblem(Painter& p, double cx, double cy, double r, int nation) {
  if (nation == 0) return;
  const NationPaint& s = style(nation);
  switch (nation) {
    case 1:
      p.shape(star(cx, cy, r * 1.25), flat(s.primary), s.secondary);
      break;
    // Both light bars go down before either dark one. Drawn pair by pair, the second light bar
    // would cut across the first dark arm. With r = 5 the dark arms are 2.1 to each side of the
    // centre line and the light ones 2.9, which leaves an even 0.8 outline.
    case 2: {
      const double w = r * 0.42;
      const int light = shade(s.primary, 0.6);
      p.rect(cx - r - 0.8, cy - w - 0.8, cx + r + 0.8, cy + w + 0.8, flat(light));
      p.rect(cx - w - 0.8, cy - r - 0.8, cx + w + 0.8, cy + r + 0.8, flat(light));
      p.rect(cx - r, cy - w, cx + r, cy + w, flat(s.secondary));
      p.rect(cx - w, cy - r, cx + w, cy + r, flat(s.secondary));
      break;
    }
    case 5:
      p.disc(cx, cy, r, flat(s.primary), kEdge);
      p.polygon(star(cx, cy, r * 0.85), flat(s.secondary));
      break;
    default:  // roundels
      p.disc(cx, cy, r, flat(s.primary), kEdge);
      p.ellipse(cx, cy, r * 0.66, r * 0.66, flat(s.secondary));
      p.ellipse(cx, cy, r * 0.33, r * 0.33, flat(shade(s.primary, -0.2)));
      break;
  }
}

// The spoked form ignores L and keeps its wood and rubber colours, so only the solid form follows
// the vehicle's body paint.
void wheel(Painter& p, double cx, double cy, double r, const Look& L, bool spoked) {
  if (spoked) {
    // Wooden spokes inside a rubber tyre; the ground shows between them.
    const int wood = shade(kWood, -0.1);
    // Ten spokes, 36 degrees apart. All the dark, wider strokes come first, since they crowd
    // together at the hub, where a later spoke's edge would otherwise cover the wood of an earlier
    // one.
    for (int i = 0; i < 10; ++i) {
      const double a = kPi * i / 5;
      p.line(cx, cy, cx + r * 0.8 * std::cos(a), cy + r * 0.8 * std::sin(a), r * 0.16 + 0.6, kEdge);
    }
    for (int i = 0; i < 10; ++i) {
      const double a = kPi * i / 5;
      p.line(cx, cy, cx + r * 0.8 * std::cos(a), cy + r * 0.8 * std::sin(a), r * 0.16, wood);
    }
    p.ring(cx, cy, r + 0.8, r * 0.3 + 1.6, flat(kEdge));
    p.ring(cx, cy, r, r * 0.12, cyl(kRubber, cy - r, cy + r));
    p.ring(cx, cy, r * 0.88, r * 0.14, flat(wood));
    p.disc(cx, cy, r * 0.2, flat(kSteel), kEdge);
    return;
  }
  p.disc(cx, cy, r, cyl(kRubber, cy - r, cy + r), kEdge);
  p.ellipse(cx, cy, r * 0.62, r * 0.62, vert(shade(L.body, -0.05), cy - r, cy + r));
  p.ellipse(cx, cy, r * 0.25, r * 0.25, flat(shade(L.body, -0.45)));
}

// Builds from back to front: belt, links, wheels, then skirts. x0 and x1 are the ends of the run,
// h its height above the ground line.
void tracks(Painter& p, double x0, double x1, double h, int wheels, const Look& L, bool skirts,
            bool high_front) {
  const double top = kGround - h;
  const double r = h / 2;
  Points run = Painter::round_box(x0, top, x1, kGround, r);
  // This outline replaces the rounded box and goes past the given bounds: 6 beyond x1 and 4 above
  // the top.
  if (high_front) {
    // Early tanks climb trenches: the front idler sits high and far forward.
    run = {{x0 + r, top},     {x1 - 2, top - 4}, {x1 + 6, top + 2}, {x1 + 4, top + h * 0.6},
           {x1 - r, kGround}, {x0 + r, kGround}, {x0, kGround - r}, {x0, top + r * 0.6}};
  }
  p.shape(run, vert(kRubber, top, kGround, 0.15, 0.2), kEdge);
  // Track links along the top and bottom runs.
  for (double x = x0 + r * 0.6; x < x1 - r * 0.4; x += 2.6) {
    p.line(x, top + 0.6, x, top + 2, 0.8, shade(kRubber, 0.25));
    p.line(x, kGround - 2, x, kGround - 0.6, 0.8, shade(kRubber, 0.2));
  }
  const double wr = r * 0.78;
  const double span = (x1 - x0) - 2 * r;
  // The end wheels sit r inside the run and the rest are spaced evenly between them. For x0 = 0,
  // x1 = 80, h = 20 and five wheels, r is 10 and the centres fall at 10, 25, 40, 55 and 70. A
  // single wheel goes in the middle, which also avoids dividing by zero.
  for (int i = 0; i < wheels; ++i) {
    const double cx = x0 + r + (wheels == 1 ? span / 2 : span * i / (wheels - 1));
    wheel(p, cx, kGround - r, i == 0 || i == wheels - 1 ? wr * 0.85 : wr, L, false);
  }
  // Painted last so that the skirt hides the upper half of the wheels.
  if (skirts) {
    Points skirt{
        {x0 + 2, top - 1}, {x1 - 1, top - 1}, {x1 - 3, top + h * 0.5}, {x0 + 4, top + h * 0.5}};
    p.shape(skirt, vert(L.body, top - 1, top + h * 0.5), kEdge);
  }
}

// (x, y) is the breech end, and angle is in degrees above the horizontal; y grows downwards, hence
// the minus signs. Callers paint the barrel before the turret, shield or mantlet that should hide
// its breech.
void barrel(Painter& p, double x, double y, double angle, double len, double thick, const Look& L,
            bool brake, bool evacuator) {
  const double a = angle * kPi / 180;
  const double ex = x + len * std::cos(a), ey = y - len * std::sin(a);
  const int metal = shade(L.body, -0.25);
  Points b = Painter::band(x, y, ex, ey, thick);
  p.shape(b, cyl(metal, std::min(y, ey) - thick / 2, std::max(y, ey) + thick / 2), kEdge);
  // The sleeve covers the stretch from 62% to 72% of the length, so it moves with a shortened gun.
  if (evacuator) {
    const double m = 0.62;
    const double mx = x + len * m * std::cos(a), my = y - len * m * std::sin(a);
    const double nx = x + len * (m + 0.1) * std::cos(a), ny = y - len * (m + 0.1) * std::sin(a);
    p.shape(Painter::band(mx, my, nx, ny, thick * 1.6), cyl(metal, my - thick, my + thick), kEdge);
  }
  if (brake) {
    // The brake is 4 long whatever the gun's length: it starts 3.5 short of the muzzle and ends
    // 0.5 past it.
    const double bx = x + (len - 3.5) * std::cos(a), by = y - (len - 3.5) * std::sin(a);
    p.shape(Painter::band(bx, by, ex + 0.5 * std::cos(a), ey - 0.5 * std::sin(a), thick * 1.8),
            cyl(shade(metal, -0.1), by - thick, by + thick), kEdge);
  }
}

}  // namespace catalogue::art
