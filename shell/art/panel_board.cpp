// ris_Fon_Tabl_Miss: the board of the menu's info panel and the map's help boxes.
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

// ---- ris_Fon_Tabl_Miss: the board of the menu's info panel and the map's help boxes ----
void paint_board(Pixmap& p, const AssetRow&, int) {
  const double x2 = p.width() - 1, y2 = p.height() - 1;
  fill_round_box(p, 0, 0, x2 + 1, y2 + 1, 18,
                 Ramp(make_colour(40, 34, 20), make_colour(26, 22, 14), 0, y2));
  fill_round_box(p, 4, 4, x2 - 3, y2 - 3, 15,
                 Ramp(make_colour(150, 152, 118), make_colour(104, 108, 82), 4, y2 - 4));
  // A faint map grid.
  for (int x = 24; x < x2 - 20; x += 40) p.fill_rect(x, 10, x, static_cast<int>(y2) - 10, 0, 0.08);
  for (int y = 24; y < y2 - 20; y += 40) p.fill_rect(10, y, static_cast<int>(x2) - 10, y, 0, 0.08);
  round_box_edge(p, 8, 8, x2 - 7, y2 - 7, 12, 3, make_colour(255, 214, 112));
  round_box_edge(p, 16, 16, x2 - 15, y2 - 15, 6, 1, make_colour(255, 214, 112), 0.7);
  const int gold = make_colour(255, 224, 140);
  const int L = 34;
  for (auto [cx, cy, sx, sy] : {std::array<int, 4>{24, 24, 1, 1},
                                {static_cast<int>(x2) - 24, 24, -1, 1},
                                {24, static_cast<int>(y2) - 24, 1, -1},
                                {static_cast<int>(x2) - 24, static_cast<int>(y2) - 24, -1, -1}}) {
    p.line(cx, cy, cx + sx * L, cy, 4, gold);
    p.line(cx, cy, cx, cy + sy * L, 4, gold);
    p.fill_circle(cx, cy, 4, gold);
  }
}

}  // namespace shell::art
