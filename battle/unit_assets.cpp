#include "battle/unit_assets.h"

#include "battle/units.h"
#include "platform/assets.h"

namespace battle {

namespace {

using stalvorn::AssetRow;
using stalvorn::Pixmap;

// A battle HQ: a low concrete pillbox with a firing slit, facing right.
void paint_hq_pillbox(Pixmap& p, const AssetRow& r, int) {
  const int w = r.width, h = r.height;
  p.fill_polygon({{w * 0.08, h * 0.92},
                  {w * 0.18, h * 0.38},
                  {w * 0.40, h * 0.18},
                  {w * 0.68, h * 0.18},
                  {w * 0.88, h * 0.38},
                  {w * 0.96, h * 0.92}},
                 9211020);
  p.fill_polygon(
      {{w * 0.20, h * 0.42}, {w * 0.40, h * 0.24}, {w * 0.66, h * 0.24}, {w * 0.84, h * 0.42}},
      11579568);
  p.fill_rect(static_cast<int>(w * 0.60), static_cast<int>(h * 0.50), static_cast<int>(w * 0.90),
              static_cast<int>(h * 0.60), 2105376);
  p.fill_rect(0, static_cast<int>(h * 0.90), w - 1, h - 1, 4210752);
  p.rect_outline(static_cast<int>(w * 0.08), static_cast<int>(h * 0.18), static_cast<int>(w * 0.96),
                 static_cast<int>(h * 0.99), 3158064, 2, 0.5);
}

}  // namespace

void register_unit_assets() {
  stalvorn::Assets& a = stalvorn::Assets::get();
  a.add_family("battle_hq_pillbox", paint_hq_pillbox);
  const auto S = stalvorn::AssetKind::Sprite;
  a.add_table({
      // Tap and overlap boxes: a unit's clears the six neighbouring hexes' units.
      {"msk_Battle_Unit",
       S,
       kUnitBoxWidth,
       kUnitBoxHeight,
       1,
       kUnitBoxWidth / 2,
       kUnitBoxHeight / 2,
       "solid",
       {0, 0}},
      {"msk_Battle_Hq", S, 180, 140, 1, 90, 70, "solid", {0, 0}},
      {"ris_MC_Dzot", S, 220, 160, 1, 110, 80, "battle_hq_pillbox", {}},
  });
  // Both headquarters stand on the field from a battle's first frame, drawn tinted on software
  // drawing, from its pixels.
  a.make_ahead("ris_MC_Dzot");
  a.keep_pixels("ris_MC_Dzot");
}

}  // namespace battle
