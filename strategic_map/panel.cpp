/*
 * Cuts the header sprite into nine parts with 16 px corners and places them from the panel's top
 * left corner, scaled to the requested size.
 */
#include "strategic_map/panel.h"

#include <algorithm>

#include "platform/assets.h"
#include "strategic_map/art.h"

namespace strategic_map {

void draw_panel(stalvorn::Canvas& c, double x, double y, double w, double h) {
  const int s = stalvorn::spr(art::kHeader);
  const stalvorn::AssetRow& row = stalvorn::Assets::get().sprite_row(s);
  const double sw = row.width, sh = row.height, k = 16;  // the corner, in pixels
  // Below 32 by 32 the corners would overlap and the scales below turn negative, so a smaller
  // request is drawn at 32.
  w = std::max(w, 2 * k);
  h = std::max(h, 2 * k);
  const double mw = sw - 2 * k, mh = sh - 2 * k;  // the picture's middle
  // For a panel 232 wide and a picture 132 wide, xs is (232 - 32) / (132 - 32) = 2.
  const double xs = (w - 2 * k) / mw, ys = (h - 2 * k) / mh;
  // Corners.
  c.draw_sprite_part(s, 0, 0, 0, k, k, x, y);
  c.draw_sprite_part(s, 0, sw - k, 0, k, k, x + w - k, y);
  c.draw_sprite_part(s, 0, 0, sh - k, k, k, x, y + h - k);
  c.draw_sprite_part(s, 0, sw - k, sh - k, k, k, x + w - k, y + h - k);
  // Rims, stretched along their length only.
  c.draw_sprite_part(s, 0, k, 0, mw, k, x + k, y, xs, 1);
  c.draw_sprite_part(s, 0, k, sh - k, mw, k, x + k, y + h - k, xs, 1);
  c.draw_sprite_part(s, 0, 0, k, k, mh, x, y + k, 1, ys);
  c.draw_sprite_part(s, 0, sw - k, k, k, mh, x + w - k, y + k, 1, ys);
  // The middle.
  c.draw_sprite_part(s, 0, k, k, mw, mh, x + k, y + k, xs, ys);
}

}  // namespace strategic_map
