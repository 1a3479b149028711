// Parts more than one of the shell's pictures uses.
#include "platform/canvas.h"
#include "shell/art/shell_art.h"

namespace shell::art {

using stalvorn::make_colour;

// Small round parts built from overlapping layers, painted back to front with the shadow first and
// the light coming from the upper left.
void rivet(Pixmap& p, double cx, double cy, double r) {
  p.fill_circle(cx + 1, cy + 1.5, r, make_colour(0, 0, 0), 0.5);
  p.fill_circle(cx, cy, r, make_colour(70, 72, 70));
  p.fill_circle(cx - r * 0.3, cy - r * 0.3, r * 0.55, make_colour(190, 190, 180), 0.8);
}

void rimmed_disc(Pixmap& p, double r, double shadow_alpha, int rim, const stalvorn::Ramp& face) {
  const double c = p.width() / 2.0, R = r - 4;
  p.fill_circle(c + 2, c + 3, r, 0, shadow_alpha);
  p.fill_circle(c, c, r, rim);
  // The corner radius is half the box's side, so the box becomes a disc that can take a Ramp.
  stalvorn::fill_round_box(p, c - R, c - R, c + R, c + R, R, face);
}

}  // namespace shell::art
