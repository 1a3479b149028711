// board_stats_window: the stats window of a card.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// The stats window of a card: a dark blueprint well for the picture with a strip for the stats;
// frame 1 is a bright rim that the card draws tinted green while it can be paid for.
void paint_stats_window(Pixmap& p, const AssetRow&, int frame) {
  const double w = p.width() - 1, h = p.height() - 1;
  if (frame == 1) {
    round_box_edge(p, 0, 0, w, h, 12, 5, c_white, 0.95);
    round_box_edge(p, 5, 5, w - 5, h - 5, 8, 2, c_white, 0.5);
    return;
  }
  fill_round_box(p, 0, 0, w, h, 12, Ramp(make_colour(28, 34, 40), make_colour(16, 18, 22), 0, h));
  fill_round_box(p, 3, 3, w - 3, h - 3, 10,
                 Ramp(make_colour(58, 78, 92), make_colour(30, 42, 52), 3, h - 3));
  for (int x = 14; x < w - 6; x += 16)
    p.fill_rect(x, 5, x, static_cast<int>(h) - 46, c_white, 0.06);
  for (int y = 14; y < h - 46; y += 16)
    p.fill_rect(5, y, static_cast<int>(w) - 5, y, c_white, 0.06);
  // The strip under the stats numbers and icons.
  fill_round_box(p, 4, h - 45, w - 4, h - 4, 8,
                 Ramp(make_colour(14, 16, 18), make_colour(6, 6, 8), h - 45, h - 4), 0.78);
  p.fill_rect(8, static_cast<int>(h) - 45, static_cast<int>(w) - 8, static_cast<int>(h) - 45,
              make_colour(200, 170, 90), 0.5);
}

}  // namespace catalogue::art
