#pragma once
// Pictures of the markers: the move arrows, the attack badge and the markers' tap box.
namespace battle {

struct MarkerSprites {
  int arrow_straight = -1;  // ris_Strelka_Xoda_Pram: frame 0 the arrow, frame 1 its shadow
  int arrow_side = -1;      // ris_Strelka_Xoda_Bok
  int attack_badge = -1;    // ris_Znachek_Ataki
};
MarkerSprites marker_sprites();
// The box of every marker: wide enough to tap, clear of the neighbour hexes' units and tiles.
int marker_mask();
// The small box of the report, the reaction objects and the queue entries.
int point_mask();

void register_marker_art();

}  // namespace battle
