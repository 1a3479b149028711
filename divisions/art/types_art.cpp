// The division types' pictures: the four kind pictures, the unit-class icons of the level table
// with their window, the cells' Roman numerals, the level stars, the backdrop and its bars, and
// the level-up sound.
#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/art/unit_art.h"
#include "divisions/types.h"
#include "platform/assets.h"
#include "platform/paint.h"

using namespace stalvorn;
namespace cart = catalogue::art;

namespace {

// The silhouette that stands for a unit class on an icon.
cart::Kind kind_of_class(int klass) {
  constexpr cart::Kind kinds[11] = {cart::kRifles,    cart::kHeavyMg,      cart::kSubmachine,
                                    cart::kAtGun,     cart::kFieldGun,     cart::kArmouredCar,
                                    cart::kLightTank, cart::kMediumTank,   cart::kHeavyTank,
                                    cart::kSpg,       cart::kTankDestroyer};
  return kinds[std::clamp(klass, 1, 11) - 1];
}

// A neutral grey model of a kind, painted on the catalogue's 132 by 96 picture grid.
void paint_silhouette(Painter& p, cart::Kind k, double era, double size = 0.5) {
  cart::Look L;
  L.nation = 0;
  L.era = era;
  L.size = size;
  L.gun = 0.5;
  L.variant = 0x5a5au;
  L.body = cart::body_colour(0);
  switch (k) {
    case cart::kRifles:
    case cart::kSubmachine:
    case cart::kHeavyMg:
      cart::paint_infantry(p, L, k);
      break;
    case cart::kAtGun:
    case cart::kFieldGun:
      cart::paint_gun(p, L, k);
      break;
    case cart::kArmouredCar:
      cart::paint_armoured_car(p, L);
      break;
    case cart::kGunTruck:
      cart::paint_truck(p, L, k);
      break;
    case cart::kSpg:
      cart::paint_spg(p, L);
      break;
    case cart::kTankDestroyer:
      cart::paint_tank_destroyer(p, L);
      break;
    default:
      cart::paint_tank(p, L, k);
      break;
  }
}

// A unit-class icon: the class's silhouette on a dark glass, drawn from its top-left corner.
void paint_class_icon(Pixmap& out, const AssetRow&, int frame) {
  // The glass tells the class's family at a glance: infantry and towed guns olive, cars and light
  // tanks steel blue, medium and heavy tanks sand, self-propelled guns rust; within a family the
  // models' size tells light from heavy.
  const int klass = frame + 1;
  const int family = klass <= 5 ? 0 : klass <= 7 ? 1 : klass <= 9 ? 2 : 3;
  constexpr int tops[4] = {make_colour(150, 162, 130), make_colour(140, 160, 178),
                           make_colour(178, 164, 128), make_colour(176, 140, 120)};
  constexpr int bottoms[4] = {make_colour(80, 92, 70), make_colour(70, 86, 104),
                              make_colour(104, 92, 64), make_colour(100, 70, 58)};
  out.gradient_v(3, 3, out.width() - 4, out.height() - 4, tops[family], bottoms[family]);
  const double size = klass == 7 ? 0.1 : klass == 9 ? 1.0 : 0.5;
  // The models stand on the picture grid's ground line; drawn larger about it, they fill the icon.
  Painter p(out.width(), out.height());
  // The grid's middle (66, 52) lands on the icon's middle.
  p.zoom(0.8, 50, 38);
  p.shift(-16, -14);
  paint_silhouette(p, kind_of_class(klass), 0.6, size);
  Pixmap s(out.width(), out.height());
  p.resolve(s);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      const uint32_t px = s.get(x, y);
      if (alpha_of(px) > 0) out.blend(x, y, colour_of(px), alpha_of(px));
    }
}

// The class window: frame 0 a steel rim, frame 1 the glass it closes (tinted when drawn).
void paint_class_window(Pixmap& out, const AssetRow&, int frame) {
  const int w = out.width(), h = out.height();
  if (frame == 1) {
    fill_round_box(out, 1, 1, w - 1, h - 1, 6, Ramp(c_white, c_white, 0, h), 1);
    return;
  }
  round_box_edge(out, 1, 1, w - 1, h - 1, 6, 3, make_colour(150, 156, 160), 1);
  round_box_edge(out, 4, 4, w - 4, h - 4, 4, 1, make_colour(40, 42, 44), 1);
}

// A kind picture: the kind's emblem of models on a steel plate.
void paint_kind_picture(Pixmap& out, const AssetRow&, int frame) {
  const int w = out.width(), h = out.height();
  fill_round_box(out, 2, 2, w - 2, h - 2, 10,
                 Ramp(make_colour(84, 94, 88), make_colour(36, 40, 38), 2, h - 2), 1);
  round_box_edge(out, 2, 2, w - 2, h - 2, 10, 3, make_colour(170, 164, 140), 1);
  // Infantry: riflemen; rear: a gun truck; armored: a medium tank; shock: a tank destroyer.
  const cart::Kind kinds[4] = {cart::kRifles, cart::kGunTruck, cart::kMediumTank,
                               cart::kTankDestroyer};
  Painter p(w, h);
  p.zoom(1.0, 75, 58);
  p.shift(9, 6);
  paint_silhouette(p, kinds[std::clamp(frame, 0, 3)], 0.5);
  Pixmap s(w, h);
  p.resolve(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t px = s.get(x, y);
      if (alpha_of(px) > 0) out.blend(x, y, colour_of(px), alpha_of(px));
    }
}

// A cell's Roman numeral on a small brass badge; the origin leaves it over the icon's corner.
void paint_numeral(Pixmap& out, const AssetRow&, int frame) {
  static const char* numerals[5] = {"I", "II", "III", "IV", "V"};
  const double c = out.width() / 2.0;
  out.fill_circle(c, c, c - 1, make_colour(96, 64, 20));
  out.fill_circle(c, c, c - 3, make_colour(214, 170, 70));
  outlined_text(out, c, c + 1, numerals[std::clamp(frame, 0, 4)], frame >= 2 ? 12 : 15, c_white,
                c_black, 1);
}

}  // namespace

void divisions::register_type_art(Assets& a) {
  a.add_family("div_kind_picture", paint_kind_picture);
  a.add_family("div_class_icon", paint_class_icon);
  a.add_family("div_class_window", paint_class_window);
  a.add_family("div_numeral", paint_numeral);
  const auto S = AssetKind::Sprite;
  a.add({kKindPicture, S, 150, 110, 4, 75, 55, "div_kind_picture", {}});
  a.add({kClassIcon, S, 100, 72, 11, 0, 0, "div_class_icon", {}});
  a.add({kClassWindow, S, 100, 72, 2, 0, 0, "div_class_window", {}});
  // Drawn 40 px up and left of an icon, it sits on the icon's top-left corner.
  a.add({kNumeral, S, 30, 30, 5, -28, -28, "div_numeral", {}});
  a.add({kStar, S, 26, 26, 1, 13, 13, "board_star", {}});
  a.add({kBackdrop,
         AssetKind::Background,
         200,
         200,
         1,
         0,
         0,
         "solid",
         {static_cast<double>(make_colour(12, 14, 16)), 1}});
  a.add({kBar,
         AssetKind::Background,
         200,
         6,
         1,
         0,
         0,
         "solid",
         {static_cast<double>(make_colour(150, 140, 110)), 1}});
  a.add(AssetRow{kLevelUpSound,
                 AssetKind::Sound,
                 1,
                 1,
                 1,
                 0,
                 0,
                 "melody",
                 {0.08, 0.5, 523, 659, 784, 1047, 1319},
                 "",
                 0});
}
