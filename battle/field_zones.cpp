/*
 * Runs the landing zones from lit to landed. light_zones lights a side's zones; a tap, or the
 * computer's pointer by way of Signal_AI, reaches land_here on a lit one, which puts down an
 * ob_Kontrol_Visadki, sets Aktiv_ZV on the cards and darkens all zones, so a second tap finds
 * nothing lit. The point then waits for a unit to touch it, sets the input lock to 2 and goes.
 */
#include "battle/field_zones.h"

#include "battle/cards.h"
#include "battle/field_state.h"
#include "battle/fog.h"
#include "battle/later.h"
#include "battle/units.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/world.h"

using namespace stalvorn;

namespace battle {

void light_zones(World& w, int side, bool lit) {
  w.each<ob_Osn_Zona_Visadki>([&](ob_Osn_Zona_Visadki& z) {
    if (side == 0 || z.side() == side) z.Aktiv = lit ? 1 : 0;
  });
}

ob_Osn_Zona_Visadki::ob_Osn_Zona_Visadki() { overlaps_with<ob_Osn_Units>(); }

void ob_Osn_Zona_Visadki::on_create() {
  Aktiv = 0;
  anim_x = 0;
  napr_ax = 0;
  Signal_AI = 0;
  mask_index = spr("msk_ZB_Zona");
  depth = fog_depth(y) - 1;  // a lit zone shows through the fog
  if (const TypeInfo* pointer = later::ob_Kont_AI_1.info(world())) overlaps_with(*pointer);
  skr_Effekt_ZV_Osn(*this, fx);
}

void ob_Osn_Zona_Visadki::on_step() {
  World& w = world();
  if (Aktiv == 1) {
    if (Instance* tutorial = later::ob_Obuchenie_Osn.first(w))
      later::x_ZV.set(tutorial, static_cast<int>(x));
    // The marker climbs from 0 to 36 in steps of 3, turns, falls to -3 and turns again.
    anim_x += napr_ax == 0 ? 3 : -3;
    if (anim_x > 35) napr_ax = 1;
    if (anim_x < 0) napr_ax = 0;
  }
  // The click is used up even on a dark zone, so an old touch cannot land later when the zone
  // lights. Landing darkens this zone, which also keeps the block below from pulling the pointer
  // back.
  if (Signal_AI == 1) {
    if (Aktiv == 1) land_here();
    Signal_AI = 0;
  }
  // The computer's landing pointer is pulled onto the lit zones of the side it plays.
  if (Aktiv == 1 && computer_plays_side(w, side()))
    if (Instance* pointer = later::ob_Kont_AI_1.first(w)) {
      pointer->x = x;
      pointer->y = y;
    }
}

void ob_Osn_Zona_Visadki::land_here() {
  World& w = world();
  particle_burst(*this, fx, pp_ZV);
  if (sound_on(w)) w.audio().play("sn_Visadka");
  auto* point = w.create<ob_Kontrol_Visadki>(x, y);
  point->Igrok = side();
  w.each<ob_Osn_Ikon_Vigruzki>([](ob_Osn_Ikon_Vigruzki& c) { c.Aktiv_ZV = 1; });
  light_zones(w, 0, false);
}

void ob_Osn_Zona_Visadki::on_overlap(Instance& other) {
  // The pointer has to return early, or its touch would darken the zone as a unit's does.
  if (later::ob_Kont_AI_1.holds(other)) {
    Signal_AI = 1;
    later::chag_D.set_all(world(), 0);
    other.x = 0;
    other.y = 0;
    return;
  }
  // A unit of either side on the zone: nobody can land here.
  Aktiv = 0;
}

void ob_Osn_Zona_Visadki::on_tap_released() {
  if (Aktiv == 1) land_here();
}

void ob_Osn_Zona_Visadki::on_draw(Canvas& c) {
  if (Aktiv != 1) return;
  c.draw_sprite(spr("ris_KF_Zona_Visodki"), 0, x, y - anim_x);
}

void ob_Osn_Zona_Visadki::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv, anim_x, napr_ax, Signal_AI);
}

ob_Kontrol_Visadki::ob_Kontrol_Visadki() { overlaps_with<ob_Osn_Units>(); }

void ob_Kontrol_Visadki::on_create() {
  Taim = 0;
  mask_index = spr("msk_ZB_Tochka");
}

void ob_Kontrol_Visadki::on_step() {
  // Steps 1 to 3 keep the point; the fourth destroys it.
  if (++Taim > kLifetime) destroy();
}

void ob_Kontrol_Visadki::on_overlap(Instance&) {
  if (!alive()) return;
  set_input_lock(world(), 2);
  destroy();
}

void ob_Kontrol_Visadki::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Igrok, Taim);
}

}  // namespace battle
