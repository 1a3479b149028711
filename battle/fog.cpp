/*
 * Covers hexes with fog, lifts it near units and passes area fire on to uncovered tiles. Two
 * covers run side by side: Aktiv for the side in Igrok, and Aktiv_AI for the human when a computer
 * plays; shown() picks which one is drawn. Both start covered and are cleared in on_step, and
 * reset_fog covers them again for a side. The first lifting creates an ob_Zasvet_Vraga, which sets
 * Aktiv_Vid_Tumsn_Voini on a unit it touches.
 */
#include "battle/fog.h"

#include <cmath>
#include <string>
#include <utility>

#include "battle/art/field_art.h"
#include "battle/camera.h"
#include "battle/effects.h"
#include "battle/field_layers.h"
#include "battle/field_state.h"
#include "battle/later.h"
#include "battle/markers.h"
#include "battle/units.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"

using namespace stalvorn;

namespace battle {

// At y 500 this is -501; a landing zone there takes fog_depth - 1, or -502, and is drawn over the
// fog.
int fog_depth(double y) { return -static_cast<int>(y) - 1; }

// A dying unit's re-fog signal covers the tile again.
ob_ZB_Tuman_Voini::ob_ZB_Tuman_Voini() { overlaps_with<ob_da_tuman>(); }

void ob_ZB_Tuman_Voini::on_create() {
  Aktiv = 1;
  Igrok = 1;
  Aktiv_AI = 1;
  Prov_Zasvet = 1;
  clear_order();
  mask_index = spr("msk_ZB_Tuman");
  depth = fog_depth(y);
  Dubl = 0;
  // Two tiles on one hex create two fogs; the later one finds the earlier within 1 px and marks
  // only itself, so one of them still draws.
  world().each<ob_ZB_Tuman_Voini>([&](ob_ZB_Tuman_Voini& t) {
    if (&t != this && std::abs(t.x - x) < 1 && std::abs(t.y - y) < 1) Dubl = 1;
  });
}

void ob_ZB_Tuman_Voini::clear_order() {
  At_Igrok = BB = Atak = Vistr = Aktiv_KA_x = Aktiv_KA_y = Klass = 0;
  skil_Fugas = skil_Snaip = skil_Manevr = skil_Nastup = skil_Podderg = skil_Maskirovka = 0;
  skil_Roketi = skil_M4A2 = OPArt_Stop = OPArt_Go = 0;
}

void ob_ZB_Tuman_Voini::reset_for(int side) {
  Prov_Zasvet = 1;
  Aktiv = 1;
  Aktiv_AI = 1;
  Igrok = side;
}

void reset_fog(World& w, int side) {
  w.each<ob_ZB_Tuman_Voini>([&](ob_ZB_Tuman_Voini& t) { t.reset_for(side); });
}

bool ob_ZB_Tuman_Voini::side_within_reach(int side) const {
  const Box mine = box();
  // The walk goes on through every unit, so found just skips the remaining box tests; a side other
  // than 1 or 2 gives false.
  bool found = false;
  auto test = [&](Instance& u) {
    if (!found && box_distance(mine, u.box()) <= 25) found = true;
  };
  if (side == 1)
    world().each<ob_Osn_Units_At>(test);
  else if (side == 2)
    world().each<ob_Osn_Units_Ob>(test);
  return found;
}

void ob_ZB_Tuman_Voini::flash() {
  world().create<ob_Zasvet_Vraga>(x, y);
  Prov_Zasvet = 0;
}

void ob_ZB_Tuman_Voini::on_step() {
  World& w = world();
  if (input_lock(w) > 0) {
    const bool computer = computer_exists(w);
    if (computer) {
      // The human's view: the side the computer does not play.
      const int human = computer_plays_side(w, 2) ? 1 : computer_plays_side(w, 1) ? 2 : 0;
      // human is 1 when the computer plays both sides, because side 2 is tested first, and 0 when
      // it plays neither, which leaves Aktiv_AI alone.
      if (human && Aktiv_AI == 1 && side_within_reach(human)) {
        Aktiv_AI = 0;
        if (Prov_Zasvet == 1) flash();
      }
    }
    if ((Igrok == 1 || Igrok == 2) && Aktiv == 1 && side_within_reach(Igrok)) {
      Aktiv = 0;
      if (!computer && Prov_Zasvet == 1) flash();
    }
  }
  // Runs after the lifting, so a tile uncovered in this step already lets the shot through, and it
  // does not wait on the input lock.
  if (At_Igrok > 0) area_fire();
}

void ob_ZB_Tuman_Voini::area_fire() {
  if (Aktiv == 0) {
    AttackOrder& o = *world().create<ob_Osn_Znach_At_Un>(x, y);
    o.Igrok = At_Igrok;
    o.BB = BB;
    o.Atak = Atak;
    o.Vistr = Vistr;
    o.Aktiv_KA_x = Aktiv_KA_x;
    o.Aktiv_KA_y = Aktiv_KA_y;
    o.Klass = Klass;
    o.skil_Fugas = skil_Fugas;
    o.skil_Snaip = skil_Snaip;
    o.skil_Manevr = skil_Manevr;
    o.skil_Nastup = skil_Nastup;
    o.skil_Roketi = skil_Roketi;
    o.skil_M4A2 = skil_M4A2;
    o.OPArt_Stop = OPArt_Stop;
    o.OPArt_Go = OPArt_Go;
    // Area fire always counts as supported, masked artillery fire.
    o.skil_Podderg = 1;
    o.skil_Maskirovka = 1;
    o.Arta = 1;
  }
  // Cleared whether or not the order was created: fire on a covered tile is dropped, and At_Igrok
  // back at 0 keeps it from firing again next step.
  clear_order();
}

void ob_ZB_Tuman_Voini::on_overlap(Instance&) { Aktiv = 1; }

bool ob_ZB_Tuman_Voini::shown() const {
  if (Dubl == 1) return false;  // its twin draws the hex
  return computer_exists(world()) ? Aktiv_AI == 1 : Aktiv == 1;
}

void ob_ZB_Tuman_Voini::paint(Canvas& c) const {
  c.draw_sprite_ext(spr("ris_Fon_KF_TumanVoini"), 0, x - 112, y - 112, 1, 1, 0, c_black, 1);
}

void ob_ZB_Tuman_Voini::on_draw(Canvas& c) {
  if (field_from_layer(world(), c) || !shown() || !within_drawing_distance(*this)) return;
  paint(c);
}

void ob_ZB_Tuman_Voini::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv, Igrok, Aktiv_AI, Prov_Zasvet, At_Igrok, BB, Atak, Vistr, Aktiv_KA_x,
                  Aktiv_KA_y, Klass, skil_Fugas, skil_Snaip, skil_Manevr, skil_Nastup);
  STALVORN_FIELDS(a, skil_Podderg, skil_Maskirovka, skil_Roketi, skil_M4A2, OPArt_Stop, OPArt_Go,
                  Dubl);
}

ob_Zasvet_Vraga::ob_Zasvet_Vraga() { overlaps_with<ob_Osn_Units>(); }

void ob_Zasvet_Vraga::on_create() {
  Taim_Liv = 2;
  mask_index = spr("msk_ZB_Gex");
  scr_Effekt_Obnarujen_Osn(*this, fx);
}

void ob_Zasvet_Vraga::on_step() {
  if (Taim_Liv > 0)
    --Taim_Liv;
  else
    destroy();
}

void ob_Zasvet_Vraga::on_overlap(Instance& other) {
  if (!alive()) return;
  // The cast holds because ob_Osn_Units is the only type the constructor registers for overlaps.
  auto& u = static_cast<ob_Osn_Units&>(other);
  if (u.Aktiv_Vid_Tumsn_Voini == 0) {
    u.Aktiv_Vid_Tumsn_Voini = 1;
    particle_burst(*this, fx, pp_Obnarujen);
    particle_burst(*this, fx, pp_Obnarujen);
  }
  destroy();
}

void ob_Zasvet_Vraga::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Taim_Liv);
}

}  // namespace battle
