#pragma once
// The bar's panels (header rows, the pool column, the victory bar's back, the in-game menu's
// back) at any size: the header picture's corners and rim kept at their size, its middle
// stretched, so that the brass rim stays even however wide the panel is.
#include "platform/canvas.h"

namespace strategic_map {

void draw_panel(stalvorn::Canvas& c, double x, double y, double w, double h);

}  // namespace strategic_map
