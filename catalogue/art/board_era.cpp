// board_era: the era emblems.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// Era emblems: a coloured medallion with the era's numeral and laurels.
void paint_era(Pixmap& p, const AssetRow& r, int) {
  const double c = p.width() / 2.0, R = c - 3;
  const int col = iparam(r, 0, make_colour(140, 120, 60));
  // The darker disc goes down first; the next one is 3 pixels smaller and leaves it showing as a
  // rim.
  p.fill_circle(c, c, R, merge_colour(col, c_black, 0.45));
  p.fill_circle(c, c, R - 3, col);
  p.fill_circle(c - R * 0.3, c - R * 0.35, R * 0.45, c_white, 0.12);
  p.ring(c, c, R - 6, 1.5, make_colour(255, 230, 150), 0.8);
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 6; ++i) {
      // With y growing downwards kPi / 2 is the bottom, so the leaves climb both sides from 0.5 to
      // 2.1 radians away from it and leave the top open.
      double a = kPi / 2 + side * (0.5 + i * 0.32);
      double lx = c + (R - 13) * std::cos(a), ly = c + (R - 13) * std::sin(a);
      p.fill_circle(lx, ly, 3.2, make_colour(255, 220, 120), 0.85);
    }
  // The dark copy must come first: the light numeral then covers it one pixel up and left.
  p.text(c, c - 2, r.text, static_cast<int>(R * 0.85), make_colour(20, 14, 6), true);
  p.text(c - 1, c - 3, r.text, static_cast<int>(R * 0.85), make_colour(255, 244, 210), true);
}

}  // namespace catalogue::art
