// board_arrow: the back button's arrow.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// An arrow pointing right (the back button draws it mirrored).
void paint_arrow(Pixmap& p, const AssetRow&, int) {
  // Half the width serves as the centre on both axes, so the arrow sits in the middle only of a
  // square picture. The offsets are plain pixels and do not grow with it.
  const double c = p.width() / 2.0;
  std::vector<std::pair<double, double>> a{{c - 24, c - 9}, {c + 2, c - 9},  {c + 2, c - 22},
                                           {c + 28, c},     {c + 2, c + 22}, {c + 2, c + 9},
                                           {c - 24, c + 9}};
  std::vector<std::pair<double, double>> sh;
  for (auto [x, y] : a) sh.emplace_back(x + 2, y + 3);
  p.fill_polygon(sh, 0, 0.5);
  p.fill_polygon(a, make_colour(236, 142, 38));
  // Drawn last over the orange and never lower than c - 2, so only the upper half catches light.
  std::vector<std::pair<double, double>> hi{
      {c - 22, c - 7}, {c + 4, c - 7}, {c + 4, c - 17}, {c + 20, c - 2}, {c - 22, c - 2}};
  p.fill_polygon(hi, make_colour(255, 200, 120), 0.55);
}

}  // namespace catalogue::art
