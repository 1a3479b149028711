// ris_Osn_Menu_Plachk: the main menu's plank and its glint.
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

// ---- ris_Osn_Menu_Plachk: frame 0 the plank, frame 1 its glint ----
// The plank is wider than the 350 pixels it shows at rest: its right end stays beyond the screen
// edge, as if the plank slid out of the frame.
void paint_plank(Pixmap& p, const AssetRow&, int frame) {
  const double x1 = 0, y1 = 0, x2 = p.width() - 7, y2 = 141, r = 16;
  if (frame == 0) {
    fill_round_box(p, x1 + 4, y1 + 7, x2 + 6, y2 + 8, r, Ramp(0, 0, y1 + 7, y2 + 7),
                   0.5);  // drop shadow
    fill_round_box(p, x1, y1, x2 + 1, y2 + 1, r,
                   Ramp(make_colour(16, 15, 12), make_colour(8, 8, 6), y1, y2));
    fill_round_box(p, x1 + 3, y1 + 3, x2 - 2, y2 - 2, r - 3,
                   Ramp(make_colour(96, 100, 72), make_colour(40, 42, 30), y1 + 3, y2 - 3));
    // Brushed metal: faint horizontal streaks.
    uint32_t seed = 12345;
    const int right = static_cast<int>(x2);
    for (int i = 0; i < 160; ++i) {
      seed = seed * 1103515245u + 12345u;
      int yy = 8 + static_cast<int>((seed >> 8) % 126);
      int xa = 12 + static_cast<int>((seed >> 4) % 230),
          len = 40 + static_cast<int>((seed >> 16) % 120);
      p.fill_rect(xa, yy, std::min(right - 12, xa + len), yy,
                  (seed >> 3) % 2 ? make_colour(150, 150, 120) : 0, 0.07);
    }
    p.fill_rect(18, 6, right - 18, 7, make_colour(200, 200, 160), 0.45);  // top bevel
    p.fill_rect(18, 134, right - 18, 135, make_colour(0, 0, 0), 0.45);    // bottom bevel
    round_box_edge(p, 11, 11, right - 10, 131, 9, 2, make_colour(236, 142, 38),
                   0.75);  // inlaid line
    for (auto [rx, ry] :
         {std::pair{22.0, 22.0}, {right - 22.0, 22.0}, {22.0, 119.0}, {right - 22.0, 119.0}})
      rivet(p, rx, ry, 5);
    // Two more rivets where the plank leaves the screen, so the visible end is finished too.
    rivet(p, 330, 22, 5);
    rivet(p, 330, 119, 5);
  } else {
    // The glint: a lit rim, a warm sheen and a bright diagonal sweep.
    round_box_edge(p, x1, y1, x2 + 1, y2 + 1, r, 4, make_colour(255, 236, 170), 0.95);
    for (int y = 0; y <= y2; ++y)
      for (int x = 0; x <= x2; ++x) {
        if (round_box_distance(x + 0.5, y + 0.5, x1, y1, x2 + 1, y2 + 1, r) > -4) continue;
        double band = std::fabs((x + 0.55 * y) - 150);
        double a = 0.12 + 0.5 * std::max(0.0, 1 - band / 34) + 0.18 * std::max(0.0, 1 - y / 40.0);
        p.blend(x, y, make_colour(255, 244, 200), std::min(0.75, a));
      }
  }
}

}  // namespace shell::art
