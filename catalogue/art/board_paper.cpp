// board_paper: aged paper of the cards and control papers.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "catalogue/art/board_art.h"
#include "platform/canvas.h"
#include "platform/paint.h"

namespace catalogue::art {

using namespace stalvorn;

// Aged paper: frame 0 fresh, frame 1 greyed (a card not yet open).
void paint_paper(Pixmap& p, const AssetRow& r, int frame) {
  const double w = p.width() - 1, h = p.height() - 1;
  int top = frame == 0 ? make_colour(226, 212, 172) : make_colour(176, 170, 150);
  int bottom = frame == 0 ? make_colour(190, 170, 122) : make_colour(138, 132, 116);
  fill_round_box(p, 2, 3, w, h, 10, Ramp(0, 0, 3, h), 0.5);  // shadow
  fill_round_box(p, 0, 0, w - 2, h - 3, 10,
                 Ramp(make_colour(70, 56, 34), make_colour(52, 40, 24), 0, h - 3));
  fill_round_box(p, 2, 2, w - 4, h - 5, 8, Ramp(top, bottom, 2, h - 5));
  for (int y = 3; y < h - 5; ++y)
    for (int x = 3; x < w - 4; ++x) {
      double g = grain(x, y, iparam(r, 0, 1));
      if (g > 0.93) p.blend(x, y, make_colour(120, 96, 60), 0.25);
      // Browned edges.
      double edge = std::min({x - 2.0, y - 2.0, w - 4 - x, h - 5 - y});
      if (edge < 12) p.blend(x, y, make_colour(140, 104, 56), 0.22 * (1 - edge / 12));
    }
  // A fold across the card.
  p.line(4, h * 0.62, w - 6, h * 0.58, 1, make_colour(255, 250, 230), 0.25);
  p.line(4, h * 0.62 + 1, w - 6, h * 0.58 + 1, 1, make_colour(90, 70, 40), 0.15);
  round_box_edge(p, 5, 5, w - 7, h - 8, 6, 1, make_colour(110, 84, 46), 0.55);
}

}  // namespace catalogue::art
