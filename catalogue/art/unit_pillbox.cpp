// Pillboxes.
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

// The shape is fixed: L reaches only the gun, and no nation mark is painted.
void paint_pillbox(Painter& p, const Look& L) {
  ground_shadow(p, 64, 56);
  const int concrete = make_colour(150, 148, 138);
  // Sandbags along the base.
  for (int i = 0; i < 9; ++i) {
    const double x = 14 + i * 12;
    p.disc(x, kGround - 3, 4.2, vert(make_colour(164, 146, 104), kGround - 7, kGround), kEdge);
  }
  // Traces half an ellipse from the left foot at x = 16, over the top at kGround - 45, to the
  // right foot at x = 112.
  Points dome;
  for (int i = 0; i <= 24; ++i) {
    const double a = kPi * i / 24;
    dome.emplace_back(64 - std::cos(a) * 48, kGround - 5 - std::sin(a) * 40);
  }
  // Painted before the dome, which hides the breech. The muzzle ends near x = 120 and the dome's
  // wall at that height is near x = 105, so about 15 units show.
  barrel(p, 80, kGround - 26, 2, 40, 4, L, false, false);
  p.shape(dome, vert(concrete, kGround - 45, kGround - 5, 0.3, 0.4), kEdge);
  // The firing slit and a few cracks.
  p.shape(Painter::round_box(60, kGround - 30, 96, kGround - 22, 3), flat(make_colour(20, 20, 20)),
          kEdge);
  p.line(36, kGround - 30, 42, kGround - 24, 0.8, shade(concrete, -0.4));
  p.line(42, kGround - 24, 40, kGround - 16, 0.8, shade(concrete, -0.4));
  p.line(30, kGround - 20, 26, kGround - 14, 0.8, shade(concrete, -0.35));
}

}  // namespace catalogue::art
