#pragma once
// The research board's generator families, one a file in catalogue/art/; catalogue/board_art.cpp
// names each asset with its size and family.
#include "platform/assets.h"

namespace catalogue::art {

using stalvorn::AssetRow;
using stalvorn::Pixmap;

void paint_paper(Pixmap& p, const AssetRow& r, int frame);
void paint_stats_window(Pixmap& p, const AssetRow&, int frame);
void paint_tree_frame(Pixmap& p, const AssetRow& r, int);
void paint_badge_plate(Pixmap& p, const AssetRow& r, int);
void paint_icon(Pixmap& p, const AssetRow& r, int);
void paint_tab(Pixmap& p, const AssetRow& r, int);
void paint_star(Pixmap& p, const AssetRow&, int);
void paint_lock(Pixmap& p, const AssetRow&, int);
void paint_era(Pixmap& p, const AssetRow& r, int);
void paint_science(Pixmap& p, const AssetRow&, int);
void paint_arrow(Pixmap& p, const AssetRow&, int);
void paint_folder(Pixmap& p, const AssetRow&, int);
void paint_class_window(Pixmap& p, const AssetRow& r, int);
void paint_free_place(Pixmap& p, const AssetRow&, int);
void paint_desk(Pixmap& p, const AssetRow&, int);

// A deterministic speckle in 0..1 so that paper and wood look worn, the same every run.
double grain(int x, int y, int seed);

}  // namespace catalogue::art
