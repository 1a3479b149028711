#include "battle_control/minimap.h"

#include <algorithm>

#include "battle/units.h"
#include "battle_control/later.h"

using namespace stalvorn;

namespace battle_control {

namespace {
constexpr int kGreen = 6417708;  // red 44, green 237, blue 97
constexpr double kLeft = 150, kTop = 55, kOpacity = 0.75;
constexpr int kFrameSteel = 3815994;  // red 58, green 58, blue 58
}  // namespace

double minimap_scale(int room_width, int room_height) {
  const int longer = room_width > room_height ? room_width : room_height;
  return longer > 0 ? 700.0 / longer : 1;
}

MinimapPass sc_minimap(Canvas& c, World& w, double scale, double x, double y, double alpha,
                       int fill, int frame) {
  MinimapPass p{scale, w.view.x + x, w.view.y + y, alpha};
  const double mw = w.room_width() * scale, mh = w.room_height() * scale;
  c.draw_rectangle_colour(p.x, p.y, p.x + mw, p.y + mh, fill, alpha, false);
  // A frame of dark steel with a light inner edge, so that the map stands apart from the field.
  for (int k = 2; k <= 5; ++k)
    c.draw_rectangle_colour(p.x - k, p.y - k, p.x + mw + k, p.y + mh + k, kFrameSteel, 1, true);
  c.draw_rectangle_colour(p.x - 1, p.y - 1, p.x + mw + 1, p.y + mh + 1, c_silver, 1, true);
  const double cx = p.x + w.view.x * scale, cy = p.y + w.view.y * scale;
  const double cw = w.view.w * scale, ch = w.view.h * scale;
  c.draw_rectangle_colour(cx, cy, cx + cw, cy + ch, frame, alpha / 2, false);
  c.draw_rectangle_colour(cx, cy, cx + cw, cy + ch, c_white, alpha, true);
  // The camera never shows anything outside the room.
  w.view.x = std::max(0.0, std::min(w.view.x, w.room_width() - w.view.w));
  w.view.y = std::max(0.0, std::min(w.view.y, w.room_height() - w.view.h));
  return p;
}

void sc_minimap_obj(Canvas& c, World& w, const MinimapPass& pass, const TypeInfo* t, int colour,
                    double side) {
  if (!t) return;
  w.each(*t, [&](Instance& i) {
    const double sx = minimap_square_x(pass, i.x), sy = minimap_square_y(pass, i.y);
    c.draw_rectangle_colour(sx, sy, sx + side, sy + side, colour, pass.alpha, false);
    // A dark edge, so that a square reads on the ground as well as on another square.
    c.draw_rectangle_colour(sx, sy, sx + side, sy + side, c_black, 1, true);
  });
}

void draw_minimap(Canvas& c, World& w, double scale) {
  const MinimapPass p = sc_minimap(c, w, scale, kLeft, kTop, kOpacity, c_black, c_black);
  sc_minimap_obj(c, w, p, &ob_Osn_Units_At::static_type(), kGreen, 21);
  sc_minimap_obj(c, w, p, &ob_Osn_Units_Ob::static_type(), c_red, 21);
  sc_minimap_obj(c, w, p, later::ob_Cel_Miss.info(w), c_red, 42);
  sc_minimap_obj(c, w, p, later::ob_Cel_Miss_Oborona.info(w), kGreen, 42);
  sc_minimap_obj(c, w, p, later::ob_Cel_Miss_EVO.info(w), c_yellow, 42);
  c.set_alpha(1);
}

}  // namespace battle_control
