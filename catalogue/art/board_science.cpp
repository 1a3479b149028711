// board_science: the science picture of the points display.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// The science picture of the points display: an atom over a book.
void paint_science(Pixmap& p, const AssetRow&, int) {
  const double c = p.width() / 2.0;
  const int blue = make_colour(120, 210, 255);
  for (int k = 0; k < 3; ++k) {
    double a = k * kPi / 3;
    for (int i = 0; i < 360; i += 2) {
      double t = i * kPi / 180;
      double ex = 26 * std::cos(t), ey = 10 * std::sin(t);
      double x = c + ex * std::cos(a) - ey * std::sin(a),
             y = c - 4 + ex * std::sin(a) + ey * std::cos(a);
      p.fill_circle(x, y, 1.6, blue);
    }
  }
  p.fill_circle(c, c - 4, 6, make_colour(255, 220, 80));
  p.fill_polygon({{c - 24, c + 22}, {c, c + 18}, {c, c + 30}, {c - 24, c + 34}},
                 make_colour(200, 180, 140));
  p.fill_polygon({{c + 24, c + 22}, {c, c + 18}, {c, c + 30}, {c + 24, c + 34}},
                 make_colour(170, 150, 110));
}

}  // namespace catalogue::art
