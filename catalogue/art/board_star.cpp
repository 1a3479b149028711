// board_star: the star on a card whose research releases a waiting model.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// The star on a card whose research releases a waiting model.
void paint_star(Pixmap& p, const AssetRow&, int) {
  const double c = p.width() / 2.0, R = c - 2, r = R * 0.45;
  const Points pts = star_points(c, c + 1, R, r);
  Points shadow;
  for (auto [x, y] : pts) shadow.emplace_back(x + 1.5, y + 2);
  p.fill_polygon(shadow, 0, 0.5);
  p.fill_polygon(pts, make_colour(120, 70, 0));
  p.fill_polygon(star_points(c, c + 1, R - 2, r - 2), make_colour(255, 206, 40));
  p.fill_polygon(star_points(c, c + 1, R * 0.7, r * 0.7), make_colour(255, 236, 130));
}

}  // namespace catalogue::art
