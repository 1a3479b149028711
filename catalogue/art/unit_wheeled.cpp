// Armoured cars, trucks and half-tracks.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "catalogue/art/unit_art.h"
#include "platform/paint.h"

namespace catalogue::art {

using stalvorn::kPi;

namespace {

// Paints armoured cars, trucks and half-tracks from the side, nose to the right, out of filled
// outlines, lines and shared part painters. Each paint function fixes its left and right ends,
// derives the underside from kGround and builds the rest upwards from it, so smaller y means
// higher. Later shapes cover earlier ones, so the order of calls hides barrel ends and lays wheels
// over the body. The Look supplies colour, nation and gun, and for some vehicles size and era as
// well. The cab helper serves the truck and fits its outline to the left edge, width, roof and
// underside it is given.
void truck_cab(Painter& p, const Look& L, double x, double w, double top, double under) {
  Points cab{{x, under},        {x, top},          {x + w * 0.7, top}, {x + w * 0.78, top + 9},
             {x + w, top + 10}, {x + w + 1, under}};
  p.shape(cab, vert(L.body, top, under), kEdge);
  p.shape({{x + 3, top + 2}, {x + w * 0.62, top + 2}, {x + w * 0.7, top + 8}, {x + 3, top + 8}},
          vert(make_colour(150, 170, 180), top + 2, top + 8), kEdge);
}

}  // namespace

void paint_armoured_car(Painter& p, const Look& L) {
  const bool early = L.era < 0.2;
  // Size stretches the car evenly about x = 60: size 0 runs from 20 to 100, size 1 from 15 to 105.
  const double cx = 60, length = 80 + 10 * L.size;
  const double x0 = cx - length / 2, x1 = cx + length / 2;
  const double wr = early ? 10 : 8 + 2 * L.size;
  // The || binds before the ?:, so either a large size or the look's bit gives the third axle.
  const int axles = L.size > 0.55 || L.bit(2) ? 3 : 2;
  ground_shadow(p, cx, length / 2 + 4);
  const double under = kGround - wr - 1;
  const double top = under - (early ? 22 : 15 + 4 * L.size);
  // Body: an engine hood in front, the fighting box behind it.
  const double hood = early ? 0.28 : 0.22;
  Points body{{x0, under + 3},
              {x0 - 1, top + 4},
              {x0 + 4, top},
              {x1 - length * hood, top},
              {x1 - length * hood + 6, top + 7},
              {x1 + 2, top + 9},
              {x1 + 4, under - 2},
              {x1, under + 3}};
  p.shape(body, vert(L.body, top, under + 3), kEdge);
  p.line(x0 + 2, under - 1, x1 + 1, under - 1, 1, shade(L.body, -0.4));
  // Vision slits and the radiator louvres.
  p.line(x1 - length * hood - 2, top + 4, x1 - length * hood + 3, top + 4, 1.2, kEdge);
  for (int i = 0; i < 3; ++i)
    p.line(x1 - 2 - i * 2.5, top + 11, x1 - 2 - i * 2.5, under - 3, 0.7, shade(L.body, -0.35));
  const double tx = x0 + length * 0.42;
  const double tw = 22 + 7 * L.size, th = early ? 11 : 10 + 2 * L.size;
  // The barrel starts 2 units inside the turret's front corner and is painted first, so the turret
  // shape that follows hides its inner end. Swapping the two would show the barrel lying on the
  // turret.
  barrel(p, tx + tw / 2 - 2, top - th * 0.5, 0, 10 + 26 * L.gun, 2 + 1.8 * L.gun, L, L.gun > 0.6,
         false);
  Points t{{tx - tw / 2, top + 1},
           {tx - tw / 2 + 1, top - th},
           {tx + tw / 2 - 3, top - th},
           {tx + tw / 2 + 1, top - th * 0.4},
           {tx + tw / 2, top + 1}};
  p.shape(t, vert(L.body, top - th, top + 1), kEdge);
  emblem(p, x0 + length * 0.3, (top + under) / 2, 4, L.nation);
  const double front = x1 - 12, back = x0 + 13;
  wheel(p, front, kGround - wr, wr, L, early);
  wheel(p, back, kGround - wr, wr, L, early);
  // The third wheel stands one diameter plus 2 ahead of the rear one, which leaves a gap of 2
  // between the tyres at every wheel radius.
  if (axles == 3) wheel(p, back + wr * 2 + 2, kGround - wr, wr, L, early);
}

void paint_truck(Painter& p, const Look& L, Kind k) {
  const double x0 = 12, x1 = 110;
  const double wr = 8.5;
  const double under = kGround - wr - 2;
  ground_shadow(p, 61, 52);
  // Chassis rail.
  p.rect(x0, under - 1, x1 - 4, under + 2, flat(kSteel));
  const double cab_x = x1 - 32;
  truck_cab(p, L, cab_x, 30, under - 24, under);
  // A kind that is neither the rocket nor the gun truck falls through to the cargo bed.
  if (k == kRocketTruck) {
    // Rails raised towards the front over the bed.
    for (int i = 0; i < 5; ++i)
      p.line(x0 + 2, under - 8 - i * 2.8, cab_x - 2, under - 20 - i * 2.8, 1.9,
             i % 2 ? kSteel : shade(kSteel, 0.2));
    // Each post ends a little above the lowest rail so that it meets it: at this x that rail is
    // about 10.3 above the underside and the post reaches 12. Changing the slope of the rails
    // means changing both post heights.
    p.line(x0 + 14, under, x0 + 14, under - 12, 1.8, kSteel);
    p.line(cab_x - 10, under, cab_x - 10, under - 22, 1.8, kSteel);
  } else if (k == kGunTruck) {
    p.shape({{x0, under - 8}, {cab_x - 1, under - 8}, {cab_x - 1, under}, {x0, under}},
            vert(shade(L.body, -0.05), under - 8, under), kEdge);
    barrel(p, x0 + 22, under - 14, 12, 40 + 14 * L.gun, 3.2, L, false, false);
    // The mount is painted after the barrel and covers its inner end, which starts at x0 + 22, 14
    // above the underside.
    p.shape(
        {{x0 + 18, under - 8}, {x0 + 20, under - 22}, {x0 + 30, under - 24}, {x0 + 32, under - 8}},
        vert(shade(L.body, 0.05), under - 24, under - 8), kEdge);
  } else {
    // Cargo bed with wooden sides.
    p.shape({{x0, under - 14}, {cab_x - 1, under - 14}, {cab_x - 1, under}, {x0, under}},
            vert(kWood, under - 14, under), kEdge);
    // Gives three plank lines, at 10, 5.5 and 1 above the underside.
    for (double y = under - 10; y < under; y += 4.5)
      p.line(x0 + 1, y, cab_x - 2, y, 0.6, shade(kWood, -0.4));
  }
  emblem(p, cab_x + 10, under - 8, 3.5, L.nation);
  wheel(p, x1 - 12, kGround - wr, wr, L, false);
  wheel(p, x0 + 14, kGround - wr, wr, L, false);
  wheel(p, x0 + 34, kGround - wr, wr, L, false);
}

void paint_half_track(Painter& p, const Look& L, bool rockets) {
  const double x0 = 14, x1 = 108;
  ground_shadow(p, 60, 50);
  tracks(p, x0, x0 + 50, 14, 4, L, false);
  const double wr = 8;
  const double under = kGround - 15;
  const double top = under - 14 - 3 * L.size;
  Points body{{x0 - 2, under + 2}, {x0 - 2, top},       {x1 - 30, top},     {x1 - 22, top + 6},
              {x1 + 2, top + 9},   {x1 + 3, under - 1}, {x1 - 2, under + 2}};
  // The weapon is painted before the body, so the body covers whatever reaches below the roof
  // line, such as the foot of the gun mount at top + 1.
  if (rockets) {
    for (int i = 0; i < 3; ++i) {
      // The tubes are stacked 4 apart, and each rises 8 towards the front, from y + 2 to y - 6.
      // The shading range exceeds that by 2 at both ends.
      const double y = top - 2 - i * 4;
      p.shape(Painter::band(x0 + 2, y + 2, x0 + 44, y - 6, 3.2),
              cyl(shade(kSteel, 0.3), y - 8, y + 4), kEdge);
    }
  } else {
    barrel(p, x0 + 40, top - 4, L.gun > 0.6 ? 10 : 0, 16 + 26 * L.gun, 2 + 1.5 * L.gun, L, false,
           false);
    p.shape({{x0 + 34, top + 1}, {x0 + 36, top - 9}, {x0 + 46, top - 9}, {x0 + 48, top + 1}},
            vert(shade(L.body, 0.05), top - 9, top + 1), kEdge);
  }
  p.shape(body, vert(L.body, top, under + 2), kEdge);
  p.line(x0, top + 1.2, x1 - 30, top + 1.2, 0.8, shade(L.body, 0.35));
  emblem(p, x0 + 24, (top + under) / 2, 4, L.nation);
  wheel(p, x1 - 12, kGround - wr, wr, L, false);
}

}  // namespace catalogue::art
