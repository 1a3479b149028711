// board_free_place: a free card place on the blotter.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// A free card place: a dashed outline on the blotter.
void paint_free_place(Pixmap& p, const AssetRow&, int) {
  const int w = p.width() - 1, h = p.height() - 1;
  fill_round_box(p, 2, 2, w - 2, h - 2, 10,
                 Ramp(make_colour(24, 30, 22), make_colour(18, 22, 16), 2, h - 2), 0.6);
  const int col = make_colour(200, 190, 150);
  for (int x = 14; x < w - 14; x += 18) {
    p.fill_rect(x, 3, x + 9, 4, col, 0.6);
    p.fill_rect(x, h - 4, x + 9, h - 3, col, 0.6);
  }
  for (int y = 14; y < h - 14; y += 18) {
    p.fill_rect(3, y, 4, y + 9, col, 0.6);
    p.fill_rect(w - 4, y, w - 3, y + 9, col, 0.6);
  }
}

}  // namespace catalogue::art
