/*
 * Chooses and draws the ground picture of each hex. Creation leaves Prov_Fona at 1, the first step
 * picks a random column and clears the flag, and drawing then reuses the stored result unless the
 * field layer already covers it. A tile ends when a placer in the right state overlaps it.
 */
#include "battle/ground.h"

#include <algorithm>

#include "battle/art/field_art.h"
#include "battle/camera.h"
#include "battle/field_layers.h"
#include "battle/field_tiles.h"
#include "battle/fog.h"
#include "battle/setup.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"

using namespace stalvorn;

namespace battle {

// With 3 columns the draw is 0 to 2 and the edge 0, 210 or 420; a count below 1 is raised to 1 and
// gives 0.
int random_column_left(World& w, int columns) {
  // A whole draw among the columns: the column left of the strip never comes up.
  return w.irandom_range(0, std::max(1, columns) - 1) * art::kHexWidth;
}

bool enterable_ground(const Instance& i) {
  if (i.is<ob_Osn_Tekstur>()) return true;
  if (i.is<ob_Teksyra_Miss_Osn>()) return static_cast<const ob_Teksyra_Miss_Osn&>(i).enterable();
  return false;
}

void draw_ground(const World& w, Canvas& c, int index, int left, double x, double y) {
  if (within_drawing_distance(w, x - 105, y - 105, x + 105, y + 105))
    paint_ground(c, index, left, x, y);
}

void paint_ground(Canvas& c, int index, int left, double x, double y) {
  c.draw_sprite_part(art::ground_background(index), 0, left, 0, art::kHexWidth, art::kHexWidth,
                     x - 105, y - 105);
}

ob_Osn_Tekstur::ob_Osn_Tekstur() { overlaps_with<ob_Zamena>(); }

void ob_Osn_Tekstur::on_create() {
  // Zeroed here, so a ground index has to be written after creation; the pick waits for the first
  // step, which finds it there.
  osn_Fon_KT = 0;
  max_sp = 3;
  Prov_Fona = 1;
  left_sp = 0;
  depth = kGroundDepth;
  mask_index = spr("msk_ZB_Gex");
  world().create<ob_ZB_Tuman_Voini>(x, y);
}

void ob_Osn_Tekstur::on_step() {
  if (Prov_Fona == 1) pick();
}

void ob_Osn_Tekstur::pick() {
  max_sp = 3;
  left_sp = random_column_left(world(), max_sp);
  Prov_Fona = 0;
}

void ob_Teksyra_AB::pick() {
  max_sp = 3;
  osn_Fon_KT = world().random(100) > 50 ? var_Text_A : var_Text_B;
  left_sp = random_column_left(world(), max_sp);
  Prov_Fona = 0;
}

void ob_Osn_Tekstur::on_overlap(Instance& other) {
  auto& placer = static_cast<ob_Zamena&>(other);
  if (placer.Aktiv_D != 2 || !alive()) return;
  // Going from 2 to 3 claims the placer: a second tile touching it then sees 3 and stays, so one
  // placer removes one tile.
  placer.Aktiv_D = 3;
  destroy();  // the fog tile of this hex stays
}

void ob_Osn_Tekstur::on_draw(Canvas& c) {
  if (!field_from_layer(world(), c)) draw_ground(world(), c, osn_Fon_KT, left_sp, x, y);
}

void ob_Osn_Tekstur::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, osn_Fon_KT, max_sp, left_sp, Prov_Fona);
}

void ob_Teksyra_AB::fields(Archive& a) {
  ob_Osn_Tekstur::fields(a);
  STALVORN_FIELDS(a, var_Text_A, var_Text_B, An_Izobr_Text_A, An_Izobr_Text_B);
}

}  // namespace battle
