#pragma once
// The unit models' pictures: what the families of silhouettes share. A side view of each model,
// facing right; the kind comes from the model table, the colours from the nation, the
// proportions from era, protection and gun, so that the cards of one class still differ.
#include <cstdint>
#include <utility>

#include "catalogue/model_table.h"
#include "catalogue/models.h"
#include "platform/canvas.h"
#include "platform/supersample.h"

namespace catalogue::art {

using stalvorn::Fill;
using stalvorn::Painter;
using stalvorn::Points;
using Pt = std::pair<double, double>;
using stalvorn::c_black;
using stalvorn::c_white;
using stalvorn::cyl;
using stalvorn::flat;
using stalvorn::make_colour;
using stalvorn::merge_colour;
using stalvorn::shade;
using stalvorn::vert;

using Kind = PictureKind;
inline constexpr Kind kRifles = Kind::rifles, kSubmachine = Kind::submachine,
                      kSniper = Kind::sniper, kCommander = Kind::commander,
                      kHeavyMg = Kind::heavy_mg, kLightMg = Kind::light_mg,
                      kLauncher = Kind::launcher, kAtRifle = Kind::at_rifle, kMortar = Kind::mortar,
                      kAtGun = Kind::at_gun, kFieldGun = Kind::field_gun,
                      kRocketTowed = Kind::rocket_towed, kArmouredCar = Kind::armoured_car,
                      kHalfTrack = Kind::half_track, kRocketHalfTrack = Kind::rocket_half_track,
                      kRocketTruck = Kind::rocket_truck, kGunTruck = Kind::gun_truck,
                      kTruck = Kind::truck, kLightTank = Kind::light_tank,
                      kMediumTank = Kind::medium_tank, kHeavyTank = Kind::heavy_tank,
                      kRocketTank = Kind::rocket_tank, kSpg = Kind::spg,
                      kTankDestroyer = Kind::tank_destroyer, kPillbox = Kind::pillbox;

// A nation's paint: its two colours (the shell's Nation_Style), the base paint the first one
// tints, and the uniform.
struct NationPaint {
  int primary, secondary;
  int body;
  double tint;
  int cloth;
};
const NationPaint& style(int nation);
int body_colour(int nation);

inline constexpr int kEdge = make_colour(24, 24, 22);
inline constexpr int kSteel = make_colour(58, 58, 56);
inline constexpr int kRubber = make_colour(34, 34, 34);
inline constexpr int kWood = make_colour(120, 86, 50);
inline constexpr int kSkin = make_colour(222, 178, 140);
inline constexpr double kGround =
    80;  // where wheels and feet stand: high enough to clear a card's stats strip

struct Look {
  int nation = 0;
  double era = 0.5, size = 0.5, gun = 0.5;
  uint32_t variant = 0;
  int body = 0;
  bool bit(int k) const { return ((variant >> k) & 1u) != 0; }
  double pick(int k, double lo, double hi) const {
    return lo + (hi - lo) * static_cast<double>((variant >> k) & 15u) / 15.0;
  }
};

// The picture's free width between its margins.
inline constexpr double kMargin = 3;
inline constexpr double kRoom = kPictureWidth - 2 * kMargin;

void ground_shadow(Painter& p, double cx, double rx);
Points star(double cx, double cy, double r);
// The nation's mark in its two colours: a star, a cross or a roundel.
void emblem(Painter& p, double cx, double cy, double r, int nation);
void wheel(Painter& p, double cx, double cy, double r, const Look& L, bool spoked);
// Track run with road wheels; x0..x1 along the ground, height h.
void tracks(Painter& p, double x0, double x1, double h, int wheels, const Look& L, bool skirts,
            bool high_front = false);
// A gun barrel from (x, y) at angle (degrees, up positive) with length and thickness.
void barrel(Painter& p, double x, double y, double angle, double len, double thick, const Look& L,
            bool brake, bool evacuator);

// The families.
void paint_tank(Painter& p, const Look& L, Kind k);
void paint_tank_destroyer(Painter& p, const Look& L);
void paint_spg(Painter& p, const Look& L);
void paint_armoured_car(Painter& p, const Look& L);
void paint_truck(Painter& p, const Look& L, Kind k);
void paint_half_track(Painter& p, const Look& L, bool rockets);
void paint_gun(Painter& p, const Look& L, Kind k);
void paint_rocket_launcher(Painter& p, const Look& L);
void paint_infantry(Painter& p, const Look& L, Kind k);
void paint_pillbox(Painter& p, const Look& L);

}  // namespace catalogue::art
