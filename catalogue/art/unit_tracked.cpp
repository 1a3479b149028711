// Tanks, tank destroyers and self-propelled guns.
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

// Places a vehicle `length` long whose gun starts `gun_at` from its rear end and reaches
// `gun_reach` further right: returns the rear x, centring the whole, and shortens the gun where
// the whole would not fit the picture.
double fit(double length, double gun_at, double& gun_reach) {
  // The allowances cover what overhangs the tracks: 7 behind, 6 in front of the hull, 4 past the
  // muzzle. For a length of 78, a gun starting at 54.5 and a reach of 34, right is max(84, 92.5) =
  // 92.5 and w is 99.5.
  const double left = -7;
  const double right = std::max(length + 6, gun_at + gun_reach + 4);
  double w = right - left;
  // Only the gun gives way, so a length has to fit kRoom together with its 13 units of allowance.
  if (w > kRoom) {
    gun_reach -= w - kRoom;
    w = kRoom;
  }
  // Subtracting the negative left moves the result 7 to the right, which keeps the rear overhang
  // inside the margin.
  return kMargin + (kRoom - w) / 2 - left;
}

struct Hull {
  double x0, x1;  // along the ground
  // y grows downwards, so parts above the hull subtract from this value.
  double deck;    // top of the hull
};

// Paints the shadow, the tracks and then the hull over them, and returns the geometry that the
// turret or casemate is placed on. The hull overhangs x0 and x1 by a few units, which fit allows
// for.
Hull tank_hull(Painter& p, const Look& L, double x0, double length, double track_h, double hull_h,
               int wheels, bool modern) {
  Hull h{x0, x0 + length, 0};
  ground_shadow(p, x0 + length / 2 + 3, length / 2 + 9);
  tracks(p, h.x0, h.x1, track_h, wheels, L, modern || L.bit(3));
  // The hull's lower edge lies 3 below the top of the tracks, so the two overlap without a gap.
  // With track_h = 19.5 and hull_h = 15.5, base is kGround - 16.5 and the deck kGround - 32.
  const double base = kGround - track_h + 3;
  h.deck = base - hull_h;
  // This is the horizontal run of the sloped front plate: the larger it is, the flatter the slope
  // and the shorter the deck.
  const double glacis = modern ? hull_h * 1.5 : hull_h * (0.7 + 0.6 * L.pick(4, 0, 1));
  Points hull{{h.x0 - 3, base},        {h.x0 - 4, h.deck + 4}, {h.x0 + 2, h.deck},
              {h.x1 - glacis, h.deck}, {h.x1 + 5, base - 3},   {h.x1 + 1, base + 1}};
  p.shape(hull, vert(L.body, h.deck, base + 1), kEdge);
  // Fender, a lit upper edge and a line of bolts along the side.
  p.line(h.x0 - 3, base, h.x1 + 2, base, 1.4, shade(L.body, -0.45));
  p.line(h.x0 + 2, h.deck + 0.9, h.x1 - glacis, h.deck + 0.9, 0.9, shade(L.body, 0.35));
  p.line(h.x1 - glacis + 1, h.deck + 1, h.x1 + 3, base - 3.5, 0.8, shade(L.body, 0.2));
  for (double x = h.x0 + 4; x < h.x1 - glacis; x += 7)
    p.ellipse(x, base - 2.5, 0.6, 0.6, flat(shade(L.body, -0.35)));
  // Stowage box and exhaust at the rear.
  if (L.bit(5))
    p.shape(Painter::round_box(h.x0 + 3, h.deck - 3, h.x0 + 14, h.deck + 1, 1),
            vert(shade(L.body, -0.1), h.deck - 3, h.deck + 1), kEdge);
  // The exhaust is painted on every hull; only the stowage box above depends on bit 5.
  p.line(h.x0 - 2, h.deck + 5, h.x0 - 6, h.deck + 3, 2.2, kSteel);
  return h;
}

// base is the turret's lower edge; callers pass a point slightly inside the hull so that no gap
// shows. The gun lies level and starts 3 inside the right side, a distance paint_tank repeats when
// it calls fit.
void turret(Painter& p, const Look& L, double tx, double base, double width, double height,
            double gun_len, double gun_thick, bool modern) {
  const bool cast = L.bit(6) || modern;
  Points t;
  if (cast) {
    // A rounded cast turret.
    t.emplace_back(tx - width / 2, base);
    for (int i = 0; i <= 12; ++i) {
      const double a = kPi * i / 12;
      t.emplace_back(tx - std::cos(a) * width / 2, base - std::sin(a) * height);
    }
    t.emplace_back(tx + width / 2 + 2, base);
  } else {
    t = {{tx - width / 2 - 1, base},
         {tx - width / 2 + 1, base - height},
         {tx + width / 2 - 7, base - height},
         {tx + width / 2 + 1, base - height * 0.45},
         {tx + width / 2, base}};
  }
  const double gy = base - height * 0.5;
  // Comes before the turret body and mantlet, which cover the breech. Modern guns get the
  // evacuator, and the brake depends on gun strength alone.
  barrel(p, tx + width / 2 - 3, gy, 0, gun_len, gun_thick, L, L.gun > 0.55, modern);
  p.shape(t, vert(L.body, base - height, base), kEdge);
  // Mantlet, cupola, hatch line and the nation's mark.
  p.shape(Painter::round_box(tx + width / 2 - 4, gy - gun_thick * 1.2, tx + width / 2 + 3,
                             gy + gun_thick * 1.2, 1.5),
          vert(shade(L.body, -0.1), gy - gun_thick, gy + gun_thick), kEdge);
  const double cup = std::max(5.0, width * 0.24);
  p.shape(Painter::round_box(tx - width / 2 + 4, base - height - 3.5, tx - width / 2 + 4 + cup,
                             base - height + 1, 1.5),
          vert(shade(L.body, -0.05), base - height - 3.5, base - height + 1), kEdge);
  p.line(tx - width / 2 + 2, base - height * 0.28, tx + width / 2 - 4, base - height * 0.28, 0.8,
         shade(L.body, -0.3));
  // The mark is capped at 5 but shrinks with low turrets: a height of 15 gives 4.5.
  emblem(p, tx - width * 0.1, base - height * 0.58, std::min(5.0, height * 0.3), L.nation);
  if (L.bit(7))
    p.line(tx - width / 2 + 3, base - height, tx - width / 2 - 7, base - height - 18, 0.7, kSteel);
}

}  // namespace

// Chooses between three layouts: an early box, an early light tank, and a hull with a turret for
// the rest.
void paint_tank(Painter& p, const Look& L, Kind k) {
  const double scale = k == kLightTank ? 0.92 : k == kHeavyTank ? 1.1 : 1.0;
  // Era is a place in the nation's catalogue, from 0 to 1. With ten models the first two (0 and
  // 0.11) count as early and the last two (0.89 and 1) as modern; the eighth, at 0.778, just
  // misses. A nation's only model gets 0.5 and is neither.
  const bool ww1 = L.era < 0.13;
  const bool modern = L.era > 0.78;
  if (ww1 && k != kLightTank) {
    // A box on tracks with its gun in the nose, as the first tanks were.
    const double length = 92 + 14 * L.size;
    double reach = 12 + 10 * L.gun;
    // The gun starts at the nose here, so the length is also passed as its starting point.
    const double x0 = fit(length, length, reach), x1 = x0 + length;
    const double cx = (x0 + x1) / 2;
    ground_shadow(p, cx, length / 2 + 6);
    tracks(p, x0, x1, 26, 6, L, false, true);
    const double top = kGround - 26 - 16 - 8 * L.size;
    Points box{{x0 - 3, kGround - 7}, {x0 - 4, top + 5},      {x0 + 5, top},        {x1 - 8, top},
               {x1 + 4, top + 9},     {x1 + 6, kGround - 12}, {x1 - 4, kGround - 5}};
    // The breech lies inside the nose, so the box has to be painted after it. The box also covers
    // the tracks down to a few units above the ground.
    barrel(p, x1 + 2, top + 12, 0, reach, 3.6, L, false, false);
    p.shape(box, vert(L.body, top, kGround - 5), kEdge);
    for (double x = x0 + 2; x < x1 - 2; x += 5)
      p.ellipse(x, top + 3, 0.7, 0.7, flat(shade(L.body, -0.4)));
    for (double x = x0 + 8; x < x1 - 10; x += 15)
      p.shape(Painter::round_box(x, top + 10, x + 6, top + 14, 1), flat(kEdge), kEdge);
    p.shape(Painter::round_box(cx - 10, top - 6, cx + 8, top + 1, 1.5),
            vert(L.body, top - 6, top + 1), kEdge);
    emblem(p, cx - 14, top + 15, 5, L.nation);
    return;
  }
  if (ww1) {
    // A small two-man tank with a round turret and a tail skid.
    const double x0 = 30, x1 = 98;
    ground_shadow(p, 64, 40);
    p.line(x0 - 2, kGround - 12, x0 - 16, kGround - 6, 3.4, shade(L.body, -0.3));
    tracks(p, x0, x1, 24, 4, L, false, true);
    Points hull{{x0, kGround - 19},
                {x0 + 2, kGround - 36},
                {x1 - 16, kGround - 41},
                {x1 + 3, kGround - 26},
                {x1, kGround - 19}};
    p.shape(hull, vert(L.body, kGround - 41, kGround - 19), kEdge);
    turret(p, L, 64, kGround - 38, 24, 16, 10 + 8 * L.gun, 2.6, false);
    return;
  }
  const double length = (72 + 12 * L.size) * scale + (modern ? 4 : 0);
  const double track_h = (18 + 3 * L.size) * scale;
  const double hull_h = (13 + 5 * L.size) * scale;
  const int wheels = k == kLightTank ? 4 : k == kHeavyTank ? 6 : 5;
  const double tw = (32 + 10 * L.size) * scale;
  const double th = (13 + 4 * L.size) * scale * (modern ? 0.88 : 1);
  // The turret's centre measured from the rear, as x0 is not known until fit has run.
  const double t_rel = length * 0.5 + L.pick(8, -6, 3) - (modern ? 4 : 0);
  double gun_len = (14 + 40 * L.gun) * (k == kLightTank ? 0.85 : 1) + (modern ? 6 : 0);
  // Shortened before fit, which would otherwise centre the vehicle around a longer gun than the
  // one painted.
  if (k == kRocketTank) gun_len *= 0.6;
  // The second argument must match the point where turret starts its barrel, tx + width / 2 - 3.
  // If they differ, the centring and the muzzle margin are off.
  const double x0 = fit(length, t_rel + tw / 2 - 3, gun_len);
  const Hull h = tank_hull(p, L, x0, length, track_h, hull_h, wheels, modern);
  const double tx = x0 + t_rel;
  const double gun_thick = 2.2 + 2.4 * L.gun * scale;
  turret(p, L, tx, h.deck + 1, tw, th, gun_len, gun_thick, modern);
  if (k == kRocketTank) {
    // A frame of rocket rails above the turret, raised towards the front.
    const double y = h.deck - th - 5;
    for (int i = 0; i < 4; ++i)
      p.line(tx - tw * 0.7, y - i * 3 + 6, tx + tw * 0.75, y - i * 3 - 8, 2,
             i % 2 ? kSteel : shade(kSteel, 0.25));
    p.line(tx - tw * 0.4, h.deck - th, tx - tw * 0.55, y + 4, 1.8, kSteel);
    p.line(tx + tw * 0.35, h.deck - th, tx + tw * 0.45, y - 6, 1.8, kSteel);
  }
}

void paint_tank_destroyer(Painter& p, const Look& L) {
  const bool modern = L.era > 0.78;
  const double length = 82 + 14 * L.size;
  const double track_h = 18 + 3 * L.size;
  // The fighting compartment sits forward, its front sloped, the gun low in it.
  const double front_rel = length - 8 - 6 * L.pick(9, 0, 1);
  double gun_len = 22 + 38 * L.gun;
  const double x0 = fit(length, front_rel - 6, gun_len);
  const Hull h = tank_hull(p, L, x0, length, track_h, 10 + 4 * L.size, 5, modern);
  const double top = h.deck - 13 - 6 * L.size;
  const double front = x0 + front_rel;
  const double back = h.x0 + 8 + 10 * L.pick(10, 0, 1);
  // The gun sits 55% of the way down from the roof to the deck: for a size of 0.5 the compartment
  // is 16 high and the gun lies 7.2 above the deck.
  const double gy = top + (h.deck - top) * 0.55;
  // Painted between hull and casemate: over the deck, but with its breech hidden by the casemate
  // and the mantlet.
  barrel(p, front - 6, gy, 0, gun_len, 2.6 + 2.4 * L.gun, L, L.gun > 0.5, modern);
  Points casemate{{back, h.deck + 1}, {back + 2, top}, {front - 14, top}, {front, h.deck + 1}};
  p.shape(casemate, vert(L.body, top, h.deck + 1), kEdge);
  p.shape(Painter::round_box(front - 10, gy - 4.5, front - 1, gy + 4.5, 2),
          vert(shade(L.body, -0.1), gy - 4.5, gy + 4.5), kEdge);
  p.line(back + 3, top + 1, front - 15, top + 1, 0.9, shade(L.body, 0.35));
  p.shape(Painter::round_box(back + 5, top - 3, back + 13, top + 1, 1.5),
          vert(shade(L.body, -0.05), top - 3, top + 1), kEdge);
  emblem(p, (back + front) / 2 - 8, (top + h.deck) / 2 + 1, 5, L.nation);
}

void paint_spg(Painter& p, const Look& L) {
  // A later limit than the 0.78 of the other tracked vehicles, so between the two a self-propelled
  // gun still gets the open box and the older hull.
  const bool closed = L.era > 0.85;
  const double length = 78 + 14 * L.size;
  const double angle = closed ? 8 : 18 + 10 * L.pick(11, 0, 1);
  const double cosa = std::cos(angle * kPi / 180);
  if (closed) {
    // Later self-propelled howitzers carry a closed turret with a long, raised gun.
    double reach = (30 + 18 * L.gun) * cosa;
    const double t_rel = length / 2 - 8;
    const double x0 = fit(length, t_rel + 14, reach);
    const Hull h = tank_hull(p, L, x0, length, 18 + 3 * L.size, 11 + 3 * L.size, 5, true);
    const double tx = x0 + t_rel;
    // The start at tx + 14 equals the t_rel + 14 given to fit; move both together. Brake and
    // evacuator are fixed for this layout.
    barrel(p, tx + 14, h.deck - 9, angle, reach / cosa, 3.8, L, true, true);
    Points t{{tx - 22, h.deck + 1},
             {tx - 21, h.deck - 17},
             {tx + 12, h.deck - 17},
             {tx + 19, h.deck - 8},
             {tx + 19, h.deck + 1}};
    p.shape(t, vert(L.body, h.deck - 17, h.deck + 1), kEdge);
    p.line(tx - 20, h.deck - 15.8, tx + 11, h.deck - 15.8, 0.9, shade(L.body, 0.35));
    emblem(p, tx - 5, h.deck - 8, 5, L.nation);
    return;
  }
  // An open box at the rear; the howitzer rises from it over the engine deck.
  const double box_rel = length * 0.55;
  // As in the closed layout, reach is horizontal, and box_rel - 4 below is the same point as bx1 -
  // 4 at the barrel call.
  double reach = (24 + 22 * L.gun) * cosa;
  const double x0 = fit(length, box_rel - 4, reach);
  const Hull h = tank_hull(p, L, x0, length, 18 + 3 * L.size, 10 + 3 * L.size, 5, false);
  const double bx0 = h.x0 + 2, bx1 = h.x0 + box_rel;
  const double top = h.deck - 13 - 4 * L.size;
  barrel(p, bx1 - 4, top + 4, angle, reach / cosa, 3.6 + 2 * L.gun, L, L.gun > 0.5, false);
  // Crew heads above the walls.
  p.disc(bx0 + 11, top - 1.5, 3, flat(kSkin), kEdge);
  p.disc(bx0 + 20, top - 1, 3, flat(kSkin), kEdge);
  Points box{{bx0, h.deck + 1}, {bx0 + 1, top}, {bx1, top}, {bx1 + 7, h.deck + 1}};
  p.shape(box, vert(L.body, top, h.deck + 1), kEdge);
  p.line(bx0 + 1, top + 1, bx1, top + 1, 1.1, shade(L.body, 0.35));
  emblem(p, (bx0 + bx1) / 2, (top + h.deck) / 2, 5, L.nation);
}

}  // namespace catalogue::art
