// board_lock: the padlock of an arena card.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// The padlock of an arena card that cannot be researched yet.
void paint_lock(Pixmap& p, const AssetRow&, int) {
  const double w = p.width(), h = p.height();
  p.ring(w / 2, h * 0.36, w * 0.28, w * 0.1, make_colour(170, 176, 184));
  fill_round_box(p, w * 0.12, h * 0.4, w * 0.88, h - 2, 5,
                 Ramp(make_colour(230, 180, 60), make_colour(150, 100, 20), h * 0.4, h - 2));
  round_box_edge(p, w * 0.12, h * 0.4, w * 0.88, h - 2, 5, 2, make_colour(90, 56, 10));
  p.fill_circle(w / 2, h * 0.62, w * 0.08, make_colour(40, 26, 6));
  p.fill_rect(static_cast<int>(w / 2 - 1.5), static_cast<int>(h * 0.62),
              static_cast<int>(w / 2 + 1.5), static_cast<int>(h * 0.8), make_colour(40, 26, 6));
}

}  // namespace catalogue::art
