// board_badge_plate: the round plate behind a skill badge.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// Small round plate behind a skill badge.
void paint_badge_plate(Pixmap& p, const AssetRow& r, int) {
  const double c = p.width() / 2.0;
  p.fill_circle(c + 1, c + 2, c - 2, 0, 0.45);
  p.fill_circle(c, c, c - 2, iparam(r, 0, make_colour(24, 24, 24)));
  p.ring(c, c, c - 3, 2, iparam(r, 1, make_colour(200, 170, 90)));
}

}  // namespace catalogue::art
