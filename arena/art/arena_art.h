#pragma once
// The arena's generator families, painted in arena/art/: the folder the panels and unit slots
// are drawn on, the division emblems of the doctrines, the BATTLE and EXIT icons and the
// completed ribbon.
#include "platform/assets.h"

namespace arena::art {

void register_arena_art(stalvorn::Assets& a);

void paint_folder(stalvorn::Pixmap& p, const stalvorn::AssetRow&, int);
// Frames: 0 infantry, 1 shock, 2 armored, 3 the completed arena.
void paint_division(stalvorn::Pixmap& p, const stalvorn::AssetRow&, int frame);
void paint_battle(stalvorn::Pixmap& p, const stalvorn::AssetRow&, int);
void paint_exit(stalvorn::Pixmap& p, const stalvorn::AssetRow&, int);
void paint_ribbon(stalvorn::Pixmap& p, const stalvorn::AssetRow&, int);

}  // namespace arena::art
