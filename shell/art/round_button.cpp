// ris_KnopMeny_A: the round button plate.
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

// ---- ris_KnopMeny_A: round button plate; frame 1 pressed ----
void paint_round_button(Pixmap& p, const AssetRow&, int frame) {
  const double c = p.width() / 2.0, r = c - 4;
  // The face inside the dark rim, lit from above (from below while pressed).
  rimmed_disc(p, r, 0.45, make_colour(14, 14, 14),
              frame == 0 ? Ramp(make_colour(110, 114, 100), make_colour(36, 38, 32), 0, p.height())
                         : Ramp(make_colour(60, 62, 54), make_colour(96, 100, 88), 0, p.height()));
  p.ring(c, c, r - 5, 2, make_colour(236, 142, 38), 0.8);
  p.fill_circle(c - r * 0.35, c - r * 0.4, r * 0.3, c_white, frame == 0 ? 0.12 : 0.04);
}

}  // namespace shell::art
