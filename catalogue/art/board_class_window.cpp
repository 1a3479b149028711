// board_class_window: the class window of a hire card.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// The class window of a hire card: a steel frame, and (B) the dark well under the picture.
void paint_class_window(Pixmap& p, const AssetRow& r, int) {
  const double w = p.width() - 1, h = p.height() - 1;
  if (iparam(r, 0, 0) == 1) {
    fill_round_box(p, 0, 0, w, h, 8, Ramp(make_colour(54, 66, 74), make_colour(24, 30, 36), 0, h));
    round_box_edge(p, 0, 0, w, h, 8, 1.5, make_colour(140, 150, 160), 0.8);
    return;
  }
  fill_round_box(p, 2, 3, w, h, 12, Ramp(0, 0, 3, h), 0.5);
  fill_round_box(p, 0, 0, w - 2, h - 3, 12,
                 Ramp(make_colour(120, 124, 104), make_colour(52, 54, 44), 0, h - 3));
  fill_round_box(p, 4, 4, w - 6, h - 7, 9,
                 Ramp(make_colour(84, 88, 72), make_colour(40, 42, 34), 4, h - 7));
  round_box_edge(p, 4, 4, w - 6, h - 7, 9, 2, make_colour(236, 142, 38), 0.75);
}

}  // namespace catalogue::art
