// ris_Znacher: the badge plate under a percentage and under the first-run language labels.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/paint.h"
#include "shell/art/shell_art.h"

namespace shell::art {

using namespace stalvorn;

// The badge plate under a percentage and under the first-run language labels: a brass-edged
// khaki plaque with laurel sprigs, light enough for the dark red of a poor result to read.
void paint_znacher(Pixmap& p, const AssetRow&, int) {
  const int w = p.width() - 1, h = p.height() - 1;
  p.round_rect(1, 2, w, h, 14, 0, 0.35);
  p.round_rect(0, 0, w - 1, h - 2, 14, make_colour(60, 44, 20));
  p.round_rect(2, 2, w - 3, h - 4, 12, make_colour(200, 160, 70));
  blend_gradient_where(
      p, 0, h, make_colour(222, 212, 176), make_colour(150, 136, 100), 5, 5, w - 6, h - 7,
      [&](int x, int y) {
        const double cx = std::clamp<double>(x, 14, w - 15), cy = std::clamp<double>(y, 14, h - 16);
        return std::hypot(x - cx, y - cy) <= 9.5;
      },
      [](int, int, int c) { return c; });
  p.fill_rect(16, 6, w - 17, 7, 16777215, 0.55);
  // Laurel sprigs at both ends.
  const int leaf = make_colour(110, 120, 60);
  for (int side = 0; side < 2; ++side) {
    const double x0 = side ? w - 12 : 12;
    const double dir = side ? -1 : 1;
    for (int i = 0; i < 4; ++i) {
      const double y = 14 + i * 7.5;
      p.fill_polygon({{x0, y}, {x0 + dir * 5, y - 3}, {x0 + dir * 8, y + 1}, {x0 + dir * 3, y + 4}},
                     leaf);
    }
    p.line(x0 + dir * 1, 12, x0 + dir * 1, h - 14, 1.2, leaf);
  }
}

}  // namespace shell::art
