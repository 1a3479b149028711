// board_tab: the steel tabs for weight, count and names.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// Strength badge: a steel tab with a dark face for the combat weight.
void paint_tab(Pixmap& p, const AssetRow& r, int) {
  const double w = p.width() - 1, h = p.height() - 1;
  const int face = iparam(r, 0, make_colour(40, 40, 44));
  const int rim = iparam(r, 1, make_colour(200, 170, 90));
  fill_round_box(p, 1, 2, w, h, h / 3, Ramp(0, 0, 2, h), 0.45);
  fill_round_box(
      p, 0, 0, w - 1, h - 2, h / 3,
      Ramp(merge_colour(face, c_white, 0.2), merge_colour(face, c_black, 0.3), 0, h - 2));
  round_box_edge(p, 0, 0, w - 1, h - 2, h / 3, 2, rim);
}

}  // namespace catalogue::art
