// board_desk: the desk under the research board.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// A desk of dark wood with a blotter for the cards and a lighter right-hand column for papers.
void paint_desk(Pixmap& p, const AssetRow&, int) {
  const int W = p.width(), H = p.height();
  // Painted in bands: the rows loop keeps to the rows the picture holds.
  for (int y = p.first_row(); y < p.end_row(); ++y)
    for (int x = 0; x < W; ++x) {
      double wave = std::sin((y + 14 * std::sin(x * 0.004)) * 0.09) * 0.5 + 0.5;
      double g = grain(x / 3, y, 7);
      int col =
          merge_colour(make_colour(64, 44, 28), make_colour(44, 30, 18), wave * 0.7 + g * 0.3);
      p.set(x, y, col);
    }
  fill_round_box(p, 2, 2, 1304, H - 3, 14,
                 Ramp(make_colour(46, 56, 44), make_colour(32, 40, 30), 2, H - 3));
  round_box_edge(p, 2, 2, 1304, H - 3, 14, 3, make_colour(20, 24, 18), 0.9);
  for (int y = 230; y < H - 10; y += 220)
    p.fill_rect(16, y, 1290, y, make_colour(255, 230, 160), 0.08);
  fill_round_box(p, 1318, 2, W - 6, H - 3, 14,
                 Ramp(make_colour(86, 62, 38), make_colour(58, 40, 24), 2, H - 3), 0.9);
  round_box_edge(p, 1318, 2, W - 6, H - 3, 14, 2, make_colour(20, 14, 8), 0.9);
}

}  // namespace catalogue::art
