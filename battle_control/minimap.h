#pragma once
// The battle minimap: the whole field scaled so that its longer side is 700 px, the camera's
// frame, and a square for every unit and mission objective.
#include "platform/canvas.h"
#include "platform/world.h"

namespace battle_control {

// 700 over the room's longer side (the width when the room is wider than high).
double minimap_scale(int room_width, int room_height);

// What sc_minimap remembers for the squares drawn after it.
struct MinimapPass {
  double scale = 1;
  double x = 0, y = 0;  // the map's top-left corner on the screen
  double alpha = 1;
};

// Draws the map's ground and the camera's frame and keeps the camera inside the room.
MinimapPass sc_minimap(stalvorn::Canvas& c, stalvorn::World& w, double scale, double x, double y,
                       double alpha, int fill, int frame);
// One square of `side` px per live instance of t (its children included).
void sc_minimap_obj(stalvorn::Canvas& c, stalvorn::World& w, const MinimapPass& pass,
                    const stalvorn::TypeInfo* t, int colour, double side);
// The whole minimap as the MAP button shows it.
void draw_minimap(stalvorn::Canvas& c, stalvorn::World& w, double scale);

// The screen corner of an instance's square.
inline double minimap_square_x(const MinimapPass& p, double room_x) {
  return p.x + room_x * p.scale;
}
inline double minimap_square_y(const MinimapPass& p, double room_y) {
  return p.y + room_y * p.scale;
}

}  // namespace battle_control
