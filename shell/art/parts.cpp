// Parts more than one of the shell's pictures uses.
#include "platform/canvas.h"
#include "shell/art/shell_art.h"

namespace shell::art {

using stalvorn::make_colour;

void rivet(Pixmap& p, double cx, double cy, double r) {
  p.fill_circle(cx + 1, cy + 1.5, r, make_colour(0, 0, 0), 0.5);
  p.fill_circle(cx, cy, r, make_colour(70, 72, 70));
  p.fill_circle(cx - r * 0.3, cy - r * 0.3, r * 0.55, make_colour(190, 190, 180), 0.8);
}

}  // namespace shell::art
