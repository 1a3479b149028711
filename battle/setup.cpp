/*
 * Starts a battle room and, outside missions, scatters decorated ground over it. Creation makes
 * the battle's helper instances, then dress_field draws a layout, drops some of its spot codes at
 * random and creates a placer at each spot whose code is left. A placer acts later, through its
 * overlap with a ground tile: once that tile has picked its ground, the placer creates the
 * matching decorated tile at the tile's position, not its own.
 */
#include "battle/setup.h"

#include "battle/camera.h"
#include "battle/field_state.h"
#include "battle/ground.h"
#include "battle/later.h"
#include "battle/layouts.h"
#include "battle/unit_draw.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/world.h"

using namespace stalvorn;

namespace battle {

void skr_zdanzb(ob_Instal_ZB& self, int a, int b, int c, int d) {
  self.OB1 = a;
  self.OB2 = b;
  self.OB3 = c;
  self.OB4 = d;
}

void ob_Instal_ZB::on_create() {
  World& w = world();
  depth = kGroundDepth + 1;  // the field layer lies under everything
  const bool mission = mission_running(w);
  later::ob_Start_AI_ZB.create(w, 25, 25);
  if (!mission) {
    later::ob_Statist_Boia.create(w, 25, 25);
    w.create<ob_Disk_Miss>(800, 450);
  }
  later::ob_Ten_VS.create(w, -300, -300);
  w.create<ob_ZB_Imena_Un>(0, 0);
  if (sound_on(w) && !mission && !quick_battle_running(w)) w.audio().play("sn_Start_Batl");
  if (!mission) dress_field();
}

void ob_Instal_ZB::dress_field() {
  World& w = world();
  const DecorationLayouts& table = decoration_layouts();
  skr_zdanzb(*this, 0, 0, 0, 0);
  // A whole draw among the layouts: 0 would name none.
  variant_zd = w.irandom_range(1, kLayoutCount);
  // variant_zd counts from 1 and the array from 0, so a draw of 3 reads layouts[2].
  const auto& spots = table.layouts[variant_zd - 1];
  skr_zdanzb(*this, spots[0], spots[1], spots[2], spots[3]);
  for (int* ob : {&OB1, &OB2, &OB3, &OB4}) {
    const double first = w.random(100), second = w.random(100);
    // Both draws are made even for a code that is already 0, so each run uses eight of them here;
    // a tie keeps the spot.
    if (first > second) *ob = 0;  // each spot is dropped with even odds
  }
  for (const DecorationSpot& s : table.spots)
    if (s.code == OB1 || s.code == OB2 || s.code == OB3 || s.code == OB4)
      w.create<ob_Zamena>(s.x, s.y);
}

void ob_Instal_ZB::on_draw(Canvas& c) { draw_field_layer(world(), c); }

void ob_Instal_ZB::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, variant_zd, OB1, OB2, OB3, OB4);
}

const char* decorated_tile_for(int ground, bool first) {
  switch (ground) {
    case 0:
      return first ? "ob_Teksyra_Miss_Lyga" : "ob_Teksyra_Miss_Less2";
    case 1:
      return first ? "ob_Teksyra_Miss_Gori" : "ob_Teksyra_Miss_Less3";
    case 9:
      return "ob_Teksyra_Miss_Oazis2";
    case 3:
      // Ground 3 shares its first choice with ground 1; grounds 4 and 9 ignore `first`.
      return first ? "ob_Teksyra_Miss_Gori" : "ob_Teksyra_Miss_Griaz2";
    case 4:
      return "ob_Teksyra_Miss_Asvalt2";
    default:
      return nullptr;
  }
}

ob_Zamena::ob_Zamena() { overlaps_with<ob_Osn_Tekstur>(); }

void ob_Zamena::on_create() {
  Aktiv_D = 0;
  mask_index = spr("msk_ZB_Tochka");
}

void ob_Zamena::on_step() {
  if (Aktiv_D == 3) destroy();
}

void ob_Zamena::on_overlap(Instance& other) {
  auto& tile = static_cast<ob_Osn_Tekstur&>(other);
  // The decoration must match the ground the hex shows, so it waits for the tile's pick; one
  // placer places one tile even when it touches two.
  if (Aktiv_D != 0 || tile.Prov_Fona != 0 || !tile.alive()) return;
  const char* kind = decorated_tile_for(tile.osn_Fon_KT, world().random(1) > 0.5);
  // Aktiv_D stays 0 here, so a placer over undecorated ground can still serve another tile it
  // touches.
  if (!kind) return;
  world().create(kind, tile.x, tile.y);
  // Any nonzero value makes on_overlap return early, so the placer stays but creates nothing more.
  Aktiv_D = 2;
}

void ob_Zamena::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_D);
}

}  // namespace battle
