// A battle unit on the field: its picture in its side's facing and colours, and its badges.
#include <cmath>
#include <string>
#include <vector>

#include "battle/units.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "shell/draw_helpers.h"

namespace {

// Badge places for a unit facing right; a unit facing left mirrors the x offsets.
struct Badge {
  const char* sprite;
  double dx, dy;
};
constexpr Badge kHpBadge{"ris_ZU_HP", -62, -38};
constexpr Badge kBronBadge{"ris_ZU_Bron", -62, 0};
constexpr Badge kSkorBadge{"ris_ZU_Skor", 62, -38};
constexpr Badge kVistrBadge{"ris_ZU_Vistr", 62, 0};

void badge(stalvorn::Canvas& c, const ob_Osn_Units& u, const Badge& b, int value, int fill,
           bool flash) {
  const double bx = u.x + b.dx * u.storona, by = u.y + b.dy;
  const int s = stalvorn::Assets::get().find_sprite(b.sprite);
  if (s >= 0) c.draw_sprite_ext(s, 0, bx, by, 0.7, 0.7, 0, flash ? 255 : 16777215, 1);
  c.set_font(stalvorn::Text_15_M);
  c.set_halign(stalvorn::fa_center);
  c.set_valign(stalvorn::fa_middle);
  skr_Draw_Text(c, bx, by + 14, std::to_string(value), flash ? 255 : fill, 0);
}

std::vector<std::pair<double, double>> ellipse(double cx, double cy, double rx, double ry) {
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i < 24; ++i) {
    const double a = i * 3.14159265358979 / 12;
    pts.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
  }
  return pts;
}

}  // namespace

void ob_Osn_Units::on_draw(stalvorn::Canvas& c) {
  if (Aktiv_Vid_Tumsn_Voini != 1) return;
  // Only what is near the camera is drawn.
  if (stalvorn::Instance* disk = world().first("ob_Disk_Miss"))
    if (stalvorn::point_distance(x, y, disk->x, disk->y) > 850) return;
  // The side's colour under the unit.
  c.set_alpha(0.55);
  c.set_colour(Cvet_Rassi_1);
  c.draw_polygon(ellipse(x, y + 35, 66, 13));
  c.set_alpha(1);
  if (ris_Ob_Issledovania >= 0) {
    c.draw_sprite_ext(ris_Ob_Issledovania, 0, x, y, 0.9 * storona, 0.9, 0, 16777215, 1);
  }
  const bool selected = Aktiv_Go == 1 || Aktiv_At == 1;
  if (selected) {
    c.set_colour(65535);
    const auto ring = ellipse(x, y + 35, 70, 17);
    for (size_t i = 0; i < ring.size(); ++i) {
      const auto& p = ring[i];
      const auto& q = ring[(i + 1) % ring.size()];
      c.draw_line(p.first, p.second, q.first, q.second, 3);
    }
  }
  badge(c, *this, kHpBadge, HP, 32768, false);
  badge(c, *this, kBronBadge, Bron, 16777215, false);
  badge(c, *this, kSkorBadge, Skor, 16777215, Taim_Not_Klik_Sk > 0);
  badge(c, *this, kVistrBadge, Vistr, 16777215, Taim_Not_Klik_At > 0);
}
