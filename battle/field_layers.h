#pragma once
// The field's static layer: the ground, its decorations and the fog change only when a tile
// changes, so while the canvas rasterises they are drawn once into textures, square pieces of
// the field each, and then drawn whole, under everything that stands on the field. Without a raster
// (tests that read draw calls) every tile draws itself at its own depth. Because the fog then lies
// under the units and map objects, those that stand on a hex the fog shows covered are not drawn.
#include <cstdint>

#include "platform/instance.h"

namespace battle {

struct CachedLayer {
  long frame = -1;  // the frame it was last drawn in; -1 while tiles draw themselves
  // Where the pieces' rows and columns begin (from 0 up to a piece's side), laid where the view
  // stands when the field is first drawn, so that the screen it opens on is as few pieces as can
  // cover it; `side` is the side they were laid for, 0 before.
  int grid_x = 0, grid_y = 0, side = 0;
};

// Is the field drawn from its layer in this frame (so that its tiles draw nothing)?
bool field_from_layer(const stalvorn::World& w, const stalvorn::Canvas& c);
// Draws the layer, redrawing it first when a tile changed; the set-up calls it.
void draw_field_layer(stalvorn::World& w, stalvorn::Canvas& c);
// The side of the field's square pieces (tests; 0 the game's own).
void set_field_chunk(int size);
// Would the fog, drawn in the layer, hide what stands at this point?
bool hidden_by_fog(const stalvorn::Instance& i);

}  // namespace battle
