// Infantry squads, crews and their weapons.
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

// figure() handles kProne in a branch of its own and lets kStand fall through to the default limb
// positions.
enum Pose { kStand, kRun, kKneel, kProne, kSit };

// Filled by position in braces throughout paint_infantry, so a change in the order of these fields
// changes the meaning of each call there.
struct Figure {
  double x, y;  // feet (prone: the hips)
  double s;     // scale, 1 = about 40 px tall
  Pose pose;
  int weapon;  // 0 rifle, 1 submachine gun, 2 tube on the shoulder, 3 binoculars, 4 none
};

// Headgear by nation and era: caps first, then each nation's helmet.
void head(Painter& p, double hx, double hy, double r, const Look& L, int cloth) {
  // The face goes down first because the headgear overlaps its upper half.
  p.disc(hx, hy, r, vert(kSkin, hy - r, hy + r, 0.2, 0.25), kEdge);
  const int helmet = shade(cloth, -0.1);
  const Fill hf = vert(helmet, hy - r * 1.6, hy, 0.3, 0.2);
  // Nation 0 wears the cap in every era, the others only below era 0.1. The return also skips the
  // ridge that nation 4 gets on its helmet.
  if (L.era < 0.1 || L.nation == 0) {
    p.shape({{hx - r * 1.05, hy - r * 0.3},
             {hx - r, hy - r * 1.25},
             {hx + r * 0.9, hy - r * 1.25},
             {hx + r * 1.1, hy - r * 0.35},
             {hx + r * 1.9, hy - r * 0.1},
             {hx + r * 0.9, hy - r * 0.05}},
            hf, kEdge);
    return;
  }
  const bool brodie = L.nation == 3 || (L.nation == 5 && L.era < 0.45);
  Points h;
  if (brodie) {
    // A shallow bowl on a wide brim.
    h.emplace_back(hx - r * 1.7, hy - r * 0.35);
    // Nine points trace the bowl from left over the top to right. The brim's left end was added
    // before them and its right end follows, which keeps the outline from crossing itself.
    for (int i = 0; i <= 8; ++i) {
      const double a = kPi * i / 8;
      h.emplace_back(hx - std::cos(a) * r * 0.95, hy - r * 0.45 - std::sin(a) * r * 0.85);
    }
    h.emplace_back(hx + r * 1.7, hy - r * 0.35);
    h.emplace_back(hx, hy - r * 0.15);
  } else {
    for (int i = 0; i <= 10; ++i) {
      const double a = kPi * i / 10;
      h.emplace_back(hx - std::cos(a) * r * 1.12, hy - r * 0.25 - std::sin(a) * r * 1.25);
    }
    // The arc above ended on the right, so both branches add the right corner first and then the
    // left one, at the back of a head that faces right.
    if (L.nation == 2) {
      // The flared neck guard.
      h.emplace_back(hx + r * 1.2, hy + r * 0.2);
      h.emplace_back(hx - r * 1.35, hy + r * 0.35);
    } else {
      h.emplace_back(hx + r * 1.35, hy - r * 0.05);
      h.emplace_back(hx - r * 1.2, hy - r * 0.15);
    }
  }
  p.shape(h, hf, kEdge);
  if (L.nation == 4)
    p.line(hx - r * 0.6, hy - r * 1.45, hx + r * 0.5, hy - r * 1.45, r * 0.35, helmet);
}

// Paints one soldier from back to front: far leg, near leg, torso, belt, head, then weapon and
// arm. The darken value reaches the cloth and the helmet derived from it, while skin, boots and
// weapons keep their colours.
void figure(Painter& p, const Figure& f, const Look& L, double darken = 0) {
  const NationPaint& ns = style(L.nation);
  const int cloth = shade(merge_colour(ns.cloth, ns.primary, ns.tint), -darken);
  const int boots = make_colour(40, 32, 26);
  const double s = f.s;
  const double limb = 4.2 * s;
  // Offsets are in body units from the figure's own point, scaled by s; negative dy is up.
  auto P = [&](double dx, double dy) { return Pt{f.x + dx * s, f.y + dy * s}; };
  // The wider edge-coloured line beneath leaves an outline of 0.7 pixels on each side, whatever
  // the scale. The ellipse rounds the end at b, where the next segment of a limb starts.
  auto seg = [&](Pt a, Pt b, double w, int c) {
    p.line(a.first, a.second, b.first, b.second, w + 1.4, kEdge);
    p.line(a.first, a.second, b.first, b.second, w, c);
    p.ellipse(b.first, b.second, w / 2, w / 2, flat(c));
  };
  const int weapon_colour = kSteel;
  // The body lies along the ground with the legs to the left and the head to the right. This
  // branch draws its own weapon and returns, so the poses and weapon cases below do not apply to
  // it.
  if (f.pose == kProne) {
    // Lying towards the right, rifle forward.
    seg(P(-14, -2), P(-24, 0), limb, cloth);
    seg(P(-13, -3), P(-22, -5), limb, shade(cloth, -0.15));
    p.shape({P(-14, -6), P(4, -9), P(6, -2), P(-14, 0)}, vert(cloth, f.y - 9 * s, f.y), kEdge);
    seg(P(2, -6), P(10, -3), limb * 0.85, cloth);
    head(p, f.x + 10 * s, f.y - 9 * s, 3.6 * s, L, cloth);
    const double len = f.weapon == 0 ? 30 : 22;
    p.line(f.x + 4 * s, f.y - 4 * s, f.x + len * s, f.y - 6 * s, 1.6 * s, weapon_colour);
    if (f.weapon == 0)
      p.line(f.x + 4 * s, f.y - 4 * s, f.x + 10 * s, f.y - 3.5 * s, 2.4 * s, kWood);
    return;
  }
  // These are the standing values, and a pose overrides just what differs. Each pose keeps 13
  // units between torso_top and hip_y (18 to 31, 11 to 24, 6 to 19), so the torso has the same
  // height in all of them.
  double hip_y = -18, torso_top = -31, lean = 0;
  Pt foot_a = P(-4, 0), foot_b = P(4, 0), knee_a = P(-2, -9), knee_b = P(2, -9);
  switch (f.pose) {
    case kRun:
      // Lean moves the shoulders, head, arms and weapon forward but leaves the hips in place,
      // which tilts the torso.
      lean = 4;
      knee_a = P(5, -10), foot_a = P(9, -2), knee_b = P(-4, -8), foot_b = P(-10, -3);
      break;
    case kKneel:
      hip_y = -11, torso_top = -24;
      knee_a = P(6, -6), foot_a = P(6, 0), knee_b = P(-2, 0), foot_b = P(-8, 0);
      break;
    case kSit:
      hip_y = -6, torso_top = -19;
      knee_a = P(7, -8), foot_a = P(11, 0), knee_b = P(6, -6), foot_b = P(9, 0);
      break;
    default:
      break;
  }
  const Pt hip = P(0, hip_y);
  // Leg b is the far one: it is drawn first and darker, so that leg a and the torso cover it.
  seg(hip, knee_b, limb, shade(cloth, -0.15));
  seg(knee_b, foot_b, limb * 0.9, shade(cloth, -0.15));
  p.ellipse(foot_b.first + 1.5 * s, foot_b.second - 0.5 * s, 2.6 * s, 1.5 * s, flat(boots));
  seg(hip, knee_a, limb, cloth);
  seg(knee_a, foot_a, limb * 0.9, cloth);
  p.ellipse(foot_a.first + 1.5 * s, foot_a.second - 0.5 * s, 2.6 * s, 1.5 * s, flat(boots));
  const Pt neck = P(lean, torso_top);
  p.shape({P(-4.2, hip_y + 1), P(lean - 4.5, torso_top + 1), P(lean + 4.5, torso_top + 1),
           P(4.2, hip_y + 1)},
          vert(cloth, f.y + torso_top * s, f.y + hip_y * s), kEdge);
  p.line(f.x - 4 * s, f.y + (hip_y - 1) * s, f.x + 4 * s, f.y + (hip_y - 1) * s, 1.4 * s,
         make_colour(60, 44, 30));
  head(p, neck.first + 0.5 * s, neck.second - 4.5 * s, 3.7 * s, L, cloth);
  // Arms and weapon.
  const Pt shoulder = P(lean + 1, torso_top + 3);
  // The arm is drawn after the weapon so that the hand lies on it; binoculars are the exception
  // and go over the arm. Weapon positions follow lean and torso_top, so they fit each upright
  // pose.
  switch (f.weapon) {
    case 0: {  // rifle held across the body, muzzle up and forward
      const Pt butt = P(lean - 5, hip_y + 2), muzzle = P(lean + 14, torso_top - 10);
      p.line(butt.first, butt.second, muzzle.first, muzzle.second, 1.5 * s, weapon_colour);
      // The wood covers the first 45 percent of the line from butt to muzzle and is thicker, so it
      // hides the steel there.
      p.line(butt.first, butt.second, butt.first + (muzzle.first - butt.first) * 0.45,
             butt.second + (muzzle.second - butt.second) * 0.45, 2.6 * s, kWood);
      seg(shoulder, P(lean + 6, torso_top + 8), limb * 0.8, cloth);
      break;
    }
    case 1: {  // submachine gun at the hip
      p.line(f.x + (lean + 1) * s, f.y + (torso_top + 10) * s, f.x + (lean + 15) * s,
             f.y + (torso_top + 8) * s, 2 * s, weapon_colour);
      p.rect(f.x + (lean + 5) * s, f.y + (torso_top + 10) * s, f.x + (lean + 7) * s,
             f.y + (torso_top + 15) * s, flat(weapon_colour));
      seg(shoulder, P(lean + 8, torso_top + 9), limb * 0.8, cloth);
      break;
    }
    case 2: {  // tube over the shoulder
      const Pt a = P(lean - 14, torso_top + 3), b = P(lean + 16, torso_top - 1);
      p.shape(Painter::band(a.first, a.second, b.first, b.second, 3.6 * s),
              cyl(make_colour(84, 92, 60), a.second - 3 * s, a.second + 3 * s), kEdge);
      seg(shoulder, P(lean + 7, torso_top + 3), limb * 0.8, cloth);
      break;
    }
    case 3: {  // binoculars raised
      seg(shoulder, P(lean + 5, torso_top - 3), limb * 0.8, cloth);
      p.rect(f.x + (lean + 3) * s, f.y + (torso_top - 6) * s, f.x + (lean + 7) * s,
             f.y + (torso_top - 2) * s, flat(kEdge));
      break;
    }
    default:
      seg(shoulder, P(lean + 2, torso_top + 11), limb * 0.8, cloth);
      break;
  }
}

// Figures are laid out on a ground line at y 86.

}  // namespace

void paint_infantry(Painter& p, const Look& L, Kind k) {
  ground_shadow(p, 62, 50);
  // Everything below is laid out for feet at 86; the shift by 80 - 86 = -6 brings them to kGround.
  // The shadow is drawn before it and is not moved.
  p.shift(0, kGround - 86);
  const double s = 1.0;
  switch (k) {
    case kRifles:
      // Rear figures stand higher, at 0.86 scale and darkened by 0.2, which gives depth. They come
      // before the front man so that he overlaps them.
      figure(p, {34, 76, s * 0.86, kStand, 0}, L, 0.2);
      figure(p, {86, 77, s * 0.86, kRun, 0}, L, 0.2);
      // One bit of the model's variant picks the front man's pose, so rifle squads do not all look
      // alike.
      figure(p, {60, 86, s, L.bit(1) ? kRun : kStand, 0}, L);
      break;
    case kSubmachine:
      figure(p, {38, 78, s * 0.88, kRun, 1}, L, 0.2);
      figure(p, {66, 86, s, kRun, 1}, L);
      break;
    case kCommander:
      figure(p, {40, 78, s * 0.86, kKneel, 0}, L, 0.2);
      figure(p, {68, 86, s, kStand, 3}, L);
      break;
    case kSniper:
      figure(p, {40, 79, s * 0.86, kKneel, 3}, L, 0.2);
      figure(p, {70, 86, s, kProne, 0}, L);
      // The scope on the prone rifle.
      p.rect(80, 77.5, 87, 79.2, flat(kEdge));
      break;
    case kLauncher:
      figure(p, {34, 79, s * 0.86, kKneel, 0}, L, 0.2);
      figure(p, {72, 86, s, kKneel, 2}, L);
      break;
    case kAtRifle:
      figure(p, {36, 79, s * 0.86, kKneel, 0}, L, 0.2);
      figure(p, {62, 86, s, kProne, 4}, L);
      // The long rifle and its two legs are in picture coordinates, not relative to the figure:
      // moving the prone man means moving these lines too.
      p.line(72, 80, 112, 78, 2.2, kSteel);
      p.line(96, 79, 96, 86, 1.2, kSteel);
      p.line(96, 79, 100, 86, 1.2, kSteel);
      break;
    case kHeavyMg: {
      figure(p, {28, 80, s * 0.86, kKneel, 4}, L, 0.2);
      figure(p, {52, 86, s, kSit, 4}, L);
      // The gun on its wheeled carriage with a small shield.
      p.shape(Painter::round_box(62, 70, 88, 76, 2), cyl(make_colour(70, 80, 60), 70, 76), kEdge);
      p.line(88, 73, 104, 73, 2.2, kSteel);
      p.line(70, 76, 64, 86, 2, kSteel);
      p.line(80, 76, 88, 86, 2, kSteel);
      // Painted after the gun body and barrel, so the shield covers the place at x 88 where they
      // meet.
      p.shape({{84, 64}, {89, 63}, {89, 80}, {84, 80}}, vert(style(L.nation).body, 63, 80), kEdge);
      break;
    }
    case kLightMg:
      figure(p, {36, 78, s * 0.86, kStand, 0}, L, 0.2);
      figure(p, {62, 86, s, kProne, 4}, L);
      p.line(70, 79, 100, 78, 2.4, kSteel);
      p.rect(76, 76, 80, 79, flat(kSteel));
      p.line(94, 78, 92, 86, 1.1, kSteel);
      p.line(94, 78, 97, 86, 1.1, kSteel);
      break;
    case kMortar:
      figure(p, {40, 86, s, kKneel, 4}, L);
      p.shape(Painter::band(64, 84, 84, 56, 5.5), cyl(kSteel, 56, 84), kEdge);
      p.line(78, 66, 90, 86, 1.6, kSteel);
      p.line(78, 66, 86, 86, 1.6, kSteel);
      // The base plate follows the tube to cover its foot, and its lower edge at 87 sinks one
      // pixel below the ground line.
      p.shape(Painter::round_box(58, 83, 72, 87, 1), flat(shade(kSteel, -0.2)), kEdge);
      figure(p, {100, 80, s * 0.86, kKneel, 4}, L, 0.2);
      break;
    // A kind without a case here gets the ground shadow alone.
    default:
      break;
  }
}

}  // namespace catalogue::art
