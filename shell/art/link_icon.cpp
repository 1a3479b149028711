// ris_Znacher_dop: the round icons of the menu's links.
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

// ---- ris_Znacher_dop: 0 discussion (Russian), 1 discussion (English), 2 rate the game ----
void paint_link_icon(Pixmap& p, const AssetRow&, int frame) {
  const double c = p.width() / 2.0, r = c - 3;
  const int field = frame == 2 ? make_colour(214, 150, 24) : make_colour(36, 92, 172);
  rimmed_disc(p, r, 0.5, make_colour(250, 246, 236),
              Ramp(merge_colour(field, c_white, 0.25), merge_colour(field, 0, 0.3), 0, p.height()));
  if (frame == 2) {
    p.fill_polygon(star_points(c + 2, c + 4, r * 0.68, r * 0.28), 0, 0.35);
    p.fill_polygon(star_points(c, c + 2, r * 0.68, r * 0.28), make_colour(255, 250, 230));
  } else {
    // A speech bubble with the language it talks in.
    const int white = make_colour(252, 252, 252);
    p.round_rect(static_cast<int>(c - 28), static_cast<int>(c - 22), static_cast<int>(c + 28),
                 static_cast<int>(c + 14), 10, white);
    p.fill_polygon({{c - 14, c + 12}, {c - 2, c + 12}, {c - 20, c + 26}}, white);
    p.text(c, c - 4, frame == 0 ? "RU" : "EN", 22, field, true, 1, 1);
  }
}

}  // namespace shell::art
