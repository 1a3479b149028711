#include "battle_control/minimap.h"

#include <algorithm>
#include <map>
#include <string>

#include "battle/art/field_art.h"
#include "battle/field_tiles.h"
#include "battle/ground.h"
#include "battle/units.h"
#include "battle_control/later.h"
#include "platform/assets.h"
#include "platform/paint.h"

using namespace stalvorn;

namespace battle_control {

namespace {
constexpr int kGreen = 6417708;  // red 44, green 237, blue 97
constexpr double kLeft = 150, kTop = 55, kOpacity = 0.75;
constexpr int kFrameSteel = 3815994;  // red 58, green 58, blue 58

// The mean colour of a picture's opaque pixels, worked out once a picture (by its name: each
// game numbers its own table of pictures).
int mean_colour(int sprite) {
  static std::map<std::string, int> known;
  Assets& a = Assets::get();
  const std::string& name = a.sprite_row(sprite).name;
  if (auto it = known.find(name); it != known.end()) return it->second;
  const Pixmap& p = a.pixels(sprite, 0);
  double r = 0, g = 0, b = 0, weight = 0;
  for (int y = 0; y < p.height(); y += 2)
    for (int x = 0; x < p.width(); x += 2) {
      const uint32_t px = p.get(x, y);
      const double a = alpha_of(px);
      const int c = colour_of(px);
      r += a * (c & 255), g += a * ((c >> 8) & 255), b += a * ((c >> 16) & 255), weight += a;
    }
  const int mean = weight > 0
                       ? make_colour(static_cast<int>(r / weight), static_cast<int>(g / weight),
                                     static_cast<int>(b / weight))
                       : c_black;
  known.emplace(name, mean);
  return mean;
}

// The ground of every hex as a block of its tone, darkened so that the squares of the units
// stand out on it; woods and buildings mix their own tone into their hex's. Rows of blocks set
// off by half a hex, as the hexes are.
void draw_terrain(Canvas& c, World& w, const MinimapPass& p) {
  const double right = p.x + w.room_width() * p.scale, bottom = p.y + w.room_height() * p.scale;
  auto block = [&](double x, double y, int tone) {
    // The half hexes along the room's edges are cut at the map's edge.
    const double x1 = std::max(p.x, p.x + (x - 105) * p.scale);
    const double y1 = std::max(p.y, p.y + (y - 70) * p.scale);
    const double x2 = std::min(right, p.x + (x + 105) * p.scale);
    const double y2 = std::min(bottom, p.y + (y + 70) * p.scale);
    if (x2 > x1 && y2 > y1)
      c.draw_rectangle_colour(x1, y1, x2, y2, merge_colour(tone, c_black, 0.3), 1, false);
  };
  w.each<battle::ob_Osn_Tekstur>([&](battle::ob_Osn_Tekstur& t) {
    block(t.x, t.y, mean_colour(battle::art::ground_background(t.osn_Fon_KT)));
  });
  w.each<battle::ob_Teksyra_Miss_Osn>([&](battle::ob_Teksyra_Miss_Osn& t) {
    int tone = mean_colour(battle::art::ground_background(t.osn_Fon_KT));
    const int cover = t.akt_fon == 1   ? battle::art::ground_background(t.Dop_Fon_SP)
                      : t.akt_fon == 2 ? t.dfn
                                       : -1;
    if (cover >= 0) tone = merge_colour(tone, mean_colour(cover), 0.5);
    block(t.x, t.y, tone);
  });
}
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
  draw_terrain(c, w, p);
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
    // A unit's square is ringed in its side's colour, the tint its pieces and name plates carry
    // on the field, so that the map tells whose it is at a glance.
    if (const auto* u = dynamic_cast<const ob_Osn_Units*>(&i); u && u->Cvet_Rassi_1 != 0)
      for (int k = 1; k <= 2; ++k)
        c.draw_rectangle_colour(sx - k, sy - k, sx + side + k, sy + side + k, u->Cvet_Rassi_1, 1,
                                true);
    // A dark edge, so that a square reads on the ground as well as on another square.
    const double e = side > 21 ? 0 : 3;
    c.draw_rectangle_colour(sx - e, sy - e, sx + side + e, sy + side + e, c_black, 1, true);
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
