// board_folder: a file folder of the paper stack.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// A file folder of the paper stack.
void paint_folder(Pixmap& p, const AssetRow&, int) {
  const double w = p.width() - 1, h = p.height() - 1;
  // The shadow runs to w and h while the folder stops 2 pixels short of both, so it shows along
  // the right and bottom.
  fill_round_box(p, 2, 4, w, h, 5, Ramp(0, 0, 4, h), 0.45);
  // The tab reaches down to 14 but the body, painted next, starts at 8, so the overlap hides the
  // tab's lower edge.
  fill_round_box(p, 0, 0, w * 0.45, 14, 4,
                 Ramp(make_colour(170, 120, 60), make_colour(150, 100, 46), 0, 14));
  fill_round_box(p, 0, 8, w - 2, h - 2, 5,
                 Ramp(make_colour(196, 146, 76), make_colour(150, 104, 50), 8, h - 2));
  p.fill_rect(8, 22, static_cast<int>(w) - 10, 23, make_colour(90, 60, 26), 0.6);
  p.fill_rect(8, 30, static_cast<int>(w * 0.6), 31, make_colour(90, 60, 26), 0.5);
  round_box_edge(p, 0, 8, w - 2, h - 2, 5, 1.5, make_colour(90, 60, 26));
  // This red block is placed by fractions of the picture and scales with it, unlike the ruled
  // lines' fixed rows.
  p.fill_rect(static_cast<int>(w * 0.55), static_cast<int>(h * 0.55), static_cast<int>(w * 0.85),
              static_cast<int>(h * 0.8), make_colour(160, 30, 30), 0.75);
}

}  // namespace catalogue::art
