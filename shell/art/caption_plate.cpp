// ris_KnopMeny_B: the caption plate.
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

// ---- ris_KnopMeny_B: caption plate; frame 0 steel, frame 1 with a lit orange edge ----
void paint_caption_plate(Pixmap& p, const AssetRow&, int frame) {
  const double x2 = p.width() - 2, y2 = p.height() - 3;
  fill_round_box(p, 2, 3, x2 + 2, y2 + 3, 9, Ramp(0, 0, 3, y2 + 2), 0.45);
  fill_round_box(p, 0, 0, x2 + 1, y2 + 1, 9,
                 Ramp(make_colour(12, 12, 12), make_colour(4, 4, 4), 0, y2));
  if (frame == 0)
    fill_round_box(p, 2, 2, x2 - 1, y2 - 1, 7,
                   Ramp(make_colour(84, 88, 92), make_colour(34, 36, 40), 2, y2 - 2));
  else  // a light plate, so that coloured values with their dark outline stand out on it
    fill_round_box(p, 2, 2, x2 - 1, y2 - 1, 7,
                   Ramp(make_colour(226, 216, 182), make_colour(170, 158, 120), 2, y2 - 2));
  p.fill_rect(10, 3, static_cast<int>(x2) - 10, 3, c_white, frame == 0 ? 0.35 : 0.6);
  round_box_edge(p, 2, 2, x2 - 1, y2 - 1, 7, frame == 0 ? 1 : 2,
                 frame == 0 ? make_colour(150, 150, 150) : make_colour(236, 142, 38), 0.8);
}

}  // namespace shell::art
