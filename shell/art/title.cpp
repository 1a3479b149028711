// fon_Znach_Game: the game's title with its emblem.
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

// ---- The emblem: a red star in a gilded ring ----
void paint_emblem(Pixmap& p, double ecx, double ecy, double k) {
  p.fill_circle(ecx + 4 * k, ecy + 6 * k, 94 * k, 0, 0.5);
  p.fill_circle(ecx, ecy, 94 * k, make_colour(120, 84, 20));
  p.fill_circle(ecx, ecy, 88 * k, make_colour(232, 184, 72));
  p.fill_circle(ecx, ecy, 78 * k, make_colour(92, 16, 14));
  p.ring(ecx, ecy, 70 * k, 2 * k, make_colour(232, 184, 72));
  p.fill_polygon(star_points(ecx + 3 * k, ecy + 5 * k, 60 * k, 24 * k), 0, 0.5);
  p.fill_polygon(star_points(ecx, ecy, 60 * k, 24 * k), make_colour(214, 32, 26));
  p.fill_polygon(star_points(ecx - 4 * k, ecy - 4 * k, 26 * k, 10 * k), make_colour(255, 120, 90),
                 0.6);
}

// ---- fon_Znach_Game: the title ----
void paint_title(Pixmap& p, const AssetRow&, int) {
  paint_emblem(p, 110, 104, 1);
  // The name in polished steel with a heavy dark edge.
  const double tx = 236, ty = 86;
  p.text(tx + 7, ty + 8, "STALVORN", 112, 0, true, 0, 1);
  outlined_text(p, tx, ty, "STALVORN", 112, make_colour(20, 20, 24), make_colour(8, 8, 10), 5, 0);
  gradient_text(p, tx, ty, "STALVORN", 112, make_colour(214, 218, 222), make_colour(96, 100, 108),
                0);
  // A red ribbon with the years the game spans.
  const int rib = make_colour(150, 22, 18);
  p.fill_polygon({{236, 168}, {986, 168}, {968, 186}, {986, 204}, {236, 204}, {254, 186}}, rib);
  p.fill_rect(254, 170, 968, 171, make_colour(220, 90, 70), 0.7);
  outlined_text(p, 611, 186, "1900  \xE2\x80\xA2  1970", 26, make_colour(242, 200, 96),
                make_colour(40, 6, 4), 2);
}

}  // namespace shell::art
