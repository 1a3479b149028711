#include "strategic_map/map_objects.h"

#include <cmath>

#include "platform/assets.h"
#include "platform/world.h"
#include "strategic_map/art.h"
#include "strategic_map/terrain.h"

using namespace stalvorn;
namespace sm = strategic_map;

namespace {
constexpr uint64_t kGroundLayerKey = 0x6d61705f67726f75;  // "map_grou"
// The ground lies under everything else of the map.
constexpr int kGroundDepth = 100000;
}  // namespace

void ob_Karta_Pole::on_create() { depth = kGroundDepth; }

void ob_Karta_Pole::on_room_start() {
  World& w = world();
  if (w.count<ob_Osn_Terr_Map>() == 0) return;
  // The map is made with its room: its pieces in view are painted before its first frame.
  const int ground = klass_Ter == 2 ? 1 : 0;
  w.paint_before_first_frame([&w, ground](Canvas& c) { sm::paint_terrain_ahead(w, c, ground); });
}

void ob_Karta_Pole::on_draw(Canvas& c) {
  World& w = world();
  if (w.count<ob_Osn_Terr_Map>() > 0) {
    sm::draw_terrain_layer(w, c, klass_Ter == 2 ? 1 : 0);
    return;
  }
  const int rw = w.room_width(), rh = w.room_height();
  c.cached_layer(
      kGroundLayerKey + static_cast<uint64_t>(klass_Ter), 1, 0, 0, rw, rh,
      [&] {
        const int ground = spr(sm::art::kGround);
        const int frame = klass_Ter == 2 ? 1 : 0;
        for (double ty = 0; ty < rh; ty += 256)
          for (double tx = 0; tx < rw; tx += 256) c.draw_sprite(ground, frame, tx, ty);
        // Pointy-top hexes: a side of about 93 px between the corners above and below the centre.
        const double half_w = sm::kHexOffset, tip = sm::kHexRow * 2 / 3, shoulder = sm::kHexRow / 3;
        c.set_colour(klass_Ter == 2 ? make_colour(120, 92, 48) : make_colour(36, 58, 30));
        c.set_alpha(0.55);
        for (int row = 0; sm::hex_y(row) - tip < rh; ++row)
          for (int col = -1; sm::hex_x(col, row) - half_w < rw; ++col) {
            const double cx = sm::hex_x(col, row), cy = sm::hex_y(row);
            c.draw_line(cx, cy - tip, cx + half_w, cy - shoulder, 2);
            c.draw_line(cx + half_w, cy - shoulder, cx + half_w, cy + shoulder, 2);
            c.draw_line(cx + half_w, cy + shoulder, cx, cy + tip, 2);
          }
        c.set_alpha(1);
        c.set_colour(c_white);
      },
      true);  // the ground covers the whole room
}

void ob_Karta_Pole::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, klass_Ter);
}
