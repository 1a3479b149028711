// The nations' big flags.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/paint.h"
#include "shell/art/shell_art.h"

namespace shell::art {

using namespace stalvorn;

// ---- Big flags, 64 by 42, one per nation ----
void paint_flag(Pixmap& p, const AssetRow& row, int) {
  const int nation = iparam(row, 0, 1);
  const int W = p.width(), H = p.height();
  // The flag is built on its own pixmap so that the folds shade it alone, before the shadow and
  // backing go onto p.
  Pixmap f(W, H);
  // Both corners are inclusive, hence the + 1 in the sizes: at 64 by 42 the field is 60 by 38.
  const int x1 = 2, y1 = 2, x2 = W - 3, y2 = H - 3;
  const int fw = x2 - x1 + 1, fh = y2 - y1 + 1;
  switch (nation) {
    case 1: {  // USSR: red field, gold star
      f.fill_rect(x1, y1, x2, y2, make_colour(204, 16, 16));
      f.fill_polygon(star_points(x1 + 13, y1 + 11, 8, 3.2), make_colour(255, 214, 40));
      break;
    }
    case 2: {  // Germany: the black, white and red of the empire
      f.fill_rect(x1, y1, x2, y1 + fh / 3 - 1, make_colour(16, 16, 16));
      // Each band starts where the last one ended, and the third runs to y2, so integer division
      // leaves no gap: 38 rows split into 12, 13 and 13.
      f.fill_rect(x1, y1 + fh / 3, x2, y1 + 2 * fh / 3 - 1, make_colour(244, 244, 240));
      f.fill_rect(x1, y1 + 2 * fh / 3, x2, y2, make_colour(210, 20, 24));
      break;
    }
    case 3: {  // Britain: the union flag
      f.fill_rect(x1, y1, x2, y2, make_colour(10, 40, 130));
      f.line(x1, y1, x2 + 1, y2 + 1, 8, make_colour(250, 250, 250));
      f.line(x1, y2 + 1, x2 + 1, y1, 8, make_colour(250, 250, 250));
      f.line(x1, y1, x2 + 1, y2 + 1, 3, make_colour(204, 20, 40));
      f.line(x1, y2 + 1, x2 + 1, y1, 3, make_colour(204, 20, 40));
      // The upright cross goes on after the diagonals to cover their meeting point; white is 12
      // pixels wide, red 6.
      f.fill_rect(x1, y1 + fh / 2 - 6, x2, y1 + fh / 2 + 5, make_colour(250, 250, 250));
      f.fill_rect(x1 + fw / 2 - 6, y1, x1 + fw / 2 + 5, y2, make_colour(250, 250, 250));
      f.fill_rect(x1, y1 + fh / 2 - 3, x2, y1 + fh / 2 + 2, make_colour(204, 20, 40));
      f.fill_rect(x1 + fw / 2 - 3, y1, x1 + fw / 2 + 2, y2, make_colour(204, 20, 40));
      break;
    }
    case 4: {  // France: blue, white, red
      f.fill_rect(x1, y1, x1 + fw / 3 - 1, y2, make_colour(20, 50, 160));
      f.fill_rect(x1 + fw / 3, y1, x1 + 2 * fw / 3 - 1, y2, make_colour(246, 246, 246));
      f.fill_rect(x1 + 2 * fw / 3, y1, x2, y2, make_colour(220, 30, 40));
      break;
    }
    default: {  // USA: stripes and a starred canton
      for (int i = 0; i < 13; ++i) {
        // Multiplying before dividing spreads the remainder: with 38 rows, stripe 0 gets 2 rows
        // and stripe 1 gets 3.
        int ya = y1 + i * fh / 13, yb = y1 + (i + 1) * fh / 13 - 1;
        f.fill_rect(x1, ya, x2, yb, i % 2 ? make_colour(246, 246, 246) : make_colour(196, 24, 40));
      }
      // The canton ends on the same row as the seventh stripe, since both use fh * 7 / 13 - 1.
      const int cx2 = x1 + fw * 2 / 5, cy2 = y1 + fh * 7 / 13 - 1;
      f.fill_rect(x1, y1, cx2, cy2, make_colour(24, 40, 110));
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
          f.fill_circle(x1 + 3 + c * 5 + (r % 2) * 2.5, y1 + 3 + r * 5, 1.3,
                        make_colour(255, 255, 255));
      break;
    }
  }
  // Cloth folds: soft light and shade across the width.
  for (int x = x1; x <= x2; ++x) {
    // One and a half waves cross the width, giving light, shade, light.
    double s = std::sin((x - x1) * 2 * kPi / fw * 1.5);
    for (int y = y1; y <= y2; ++y) {
      uint32_t px = f.get(x, y);
      int col = colour_of(px);
      // s is zero or negative in the second branch, so the minus sign keeps the merge weight from
      // going below zero.
      col = s > 0 ? merge_colour(col, c_white, 0.14 * s) : merge_colour(col, 0, -0.22 * s);
      f.set(x, y, col, alpha_of(px));
    }
  }
  // The backing drawn next covers all of this but the rightmost column and the bottom row.
  p.fill_rect(1, 2, W - 1, H - 1, 0, 0.45);  // shadow
  p.fill_rect(0, 0, W - 2, H - 2, make_colour(20, 18, 14));
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      uint32_t px = f.get(x, y);
      // Pixels the flag left empty are skipped, so the dark backing shows there as a border.
      if (alpha_of(px) > 0) p.blend(x, y, colour_of(px), alpha_of(px));
    }
  // Drawn last because its right and bottom sides share x2 and y2 with the field, which would
  // otherwise paint over them.
  p.rect_outline(1, 1, W - 3, H - 3, make_colour(230, 200, 120), 1, 0.6);
}

}  // namespace shell::art
