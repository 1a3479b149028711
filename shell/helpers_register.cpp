#include <algorithm>
#include <cmath>

#include "platform/assets.h"
#include "platform/canvas.h"
#include "shell/help_card.h"
#include "shell/particle_presets.h"
#include "shell/register.h"

namespace {

using stalvorn::AssetRow;
using stalvorn::make_colour;
using stalvorn::Pixmap;

// The badge plate under a percentage and under the first-run language labels: a brass-edged
// khaki plaque with laurel sprigs, light enough for the dark red of a poor result to read.
void paint_znacher(Pixmap& p, const AssetRow&, int) {
  const int w = p.width() - 1, h = p.height() - 1;
  p.round_rect(1, 2, w, h, 14, 0, 0.35);
  p.round_rect(0, 0, w - 1, h - 2, 14, make_colour(60, 44, 20));
  p.round_rect(2, 2, w - 3, h - 4, 12, make_colour(200, 160, 70));
  Pixmap g(p.width(), p.height());
  g.gradient_v(0, 0, w, h, make_colour(222, 212, 176), make_colour(150, 136, 100));
  for (int y = 5; y <= h - 7; ++y)
    for (int x = 5; x <= w - 6; ++x) {
      const double cx = std::clamp<double>(x, 14, w - 15), cy = std::clamp<double>(y, 14, h - 16);
      if (std::hypot(x - cx, y - cy) > 9.5) continue;
      const uint32_t c = g.get(x, y);
      p.blend(x, y, static_cast<int>(((c >> 16) & 255) | (((c >> 8) & 255) << 8) | ((c & 255) << 16)), 1);
    }
  p.fill_rect(16, 6, w - 17, 7, 16777215, 0.55);
  // Laurel sprigs at both ends.
  const int leaf = make_colour(110, 120, 60);
  for (int side = 0; side < 2; ++side) {
    const double x0 = side ? w - 12 : 12;
    const double dir = side ? -1 : 1;
    for (int i = 0; i < 4; ++i) {
      const double y = 14 + i * 7.5;
      p.fill_polygon({{x0, y}, {x0 + dir * 5, y - 3}, {x0 + dir * 8, y + 1}, {x0 + dir * 3, y + 4}}, leaf);
    }
    p.line(x0 + dir * 1, 12, x0 + dir * 1, h - 14, 1.2, leaf);
  }
}

}  // namespace

void register_shell_helpers(stalvorn::Registry& r) {
  using namespace stalvorn;
  Assets& a = r.assets();
  a.add_family("znacher", paint_znacher);
  a.add({"ris_Znacher", AssetKind::Sprite, 128, 52, 1, 64, 28, "znacher", {}});
  register_help_card_art(a);
  r.add<ob_Tabl_Parametri>();
  r.add<ob_NIz_Iskri>();
}
