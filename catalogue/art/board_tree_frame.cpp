// board_tree_frame: the tree view's quadrant frames.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// Tree-view quadrant frames: frame "own" (the model itself) lit, the others plain.
void paint_tree_frame(Pixmap& p, const AssetRow& r, int) {
  const double w = p.width() - 1, h = p.height() - 1;
  const bool own = iparam(r, 0, 0) == 1;
  fill_round_box(p, 0, 0, w, h, 9,
                 Ramp(own ? make_colour(56, 70, 44) : make_colour(34, 40, 46),
                      own ? make_colour(26, 34, 20) : make_colour(18, 20, 24), 0, h),
                 0.92);
  round_box_edge(p, 0, 0, w, h, 9, own ? 3 : 2,
                 own ? make_colour(230, 190, 80) : make_colour(120, 130, 140));
}

}  // namespace catalogue::art
