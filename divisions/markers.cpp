/*
 * Runs the markers around a selected division and two short-lived probes. A move marker learns
 * about its hex from two sides: contacts report divisions, cities and the computer player's probe,
 * and the end of the frame supplies the terrain cost. Choosing it writes the destination into the
 * acting division, while an enemy contact can replace it with an attack marker. That marker starts
 * the auto-battle, or locks the map and creates the ground probe and the room trigger. Setting
 * Aktiv_D to 2 retires a marker, and a later step destroys it.
 */
#include "divisions/markers.h"

#include <cmath>

#include "battle/ground.h"
#include "battle/setup.h"
#include "divisions/art.h"
#include "divisions/division.h"
#include "divisions/handoff.h"
#include "divisions/later.h"
#include "platform/assets.h"
#include "platform/world.h"
#include "strategic_map/bar.h"
#include "strategic_map/later.h"
#include "strategic_map/terrain.h"

using namespace stalvorn;
using battle::ob_Instal_ZB;
using battle::ob_Teksyra_A;
using battle::ob_Teksyra_AB;
using battle::ob_Teksyra_B;
namespace dv = divisions;
namespace later = divisions::later;
namespace map_later = strategic_map::later;

namespace {
// Over the divisions, under the bar.
constexpr int kMarkerDepth = -5300;
constexpr double kArrowAlpha = 0.65;
// A played battle holds the map while the room changes.
constexpr int kPlayedBattleLock = 10;

void remove_city_chooser(World& w) { map_later::Vibor_Aktiv_D.set_all(w, 2); }

// The terrain tile of the hex a point lies in, nullptr off the map. Tiles carry no box of their
// own (the terrain layer draws them), so the markers and probes look for theirs here, after the
// frame's contacts.
ob_Osn_Terr_Map* tile_under(World& w, double x, double y) {
  // A tile at (100, 100) holds the point (189, 159) but not (190, 100), as both limits are strict.
  // Where two boxes hold the point, the tile visited first wins.
  ob_Osn_Terr_Map* found = nullptr;
  w.each<ob_Osn_Terr_Map>([&](ob_Osn_Terr_Map& t) {
    if (!found && std::abs(t.x - x) < 90 && std::abs(t.y - y) < 60) found = &t;
  });
  return found;
}
}  // namespace

// ---- move marker ----

void ob_Osn_Znach_G::on_create() {
  depth = kMarkerDepth;
  mask_index = spr(dv::art::kMarkerMask);
  watch();
}

// The division type goes in unconditionally, so the list is no longer empty afterwards and on_step
// does not call this again.
void ob_Osn_Znach_G::watch() {
  overlaps_with<ob_Osn_Shtab>();
  if (const TypeInfo* t = later::ob_Osn_Gorod.info(world())) overlaps_with(*t);
  if (const TypeInfo* t = later::ob_Michonok_GK.info(world())) overlaps_with(*t);
}

void ob_Osn_Znach_G::on_step() {
  if (overlap_types().empty()) watch();  // loaded from a save
  if (Aktiv_D == 2) {
    destroy();
    return;
  }
  // The first step makes the count 1 and on_step_end then looks for a tile. If none was found, the
  // second step sets Aktiv_D and the third destroys the marker.
  if (Taim_Prov_Stolk < 5) ++Taim_Prov_Stolk;
  // Off the map there is no tile to find.
  if (Taim_Prov_Stolk >= 2 && Prov_Stolk == 0) Aktiv_D = 2;
}

void ob_Osn_Znach_G::on_step_end() {
  ob_Osn_Terr_Map* tile = alive() ? tile_under(world(), x, y) : nullptr;
  if (!tile) return;
  // A hex too dear also counts as found and is turned down through Aktiv_D alone, so taps and
  // drawing have to test both fields.
  Prov_Stolk = 1;
  if (strategic_map::can_enter(Skor_Sch, tile->Rashod_Xoda))
    Isp_Skor_Sch = tile->Rashod_Xoda;
  else
    Aktiv_D = 2;
}

void ob_Osn_Znach_G::on_overlap(Instance& other) {
  if (!alive()) return;
  World& w = world();
  if (auto* d = dynamic_cast<ob_Osn_Shtab*>(&other)) {
    if (d->Igrok == Igrok) {
      destroy();
      return;
    }
    // An enemy on the hex: an attack marker if the attack is still open, points or not.
    if (Prov_Atak == 1 && Aktiv_Ataka == 1) {
      // The attack marker inherits the attacker's flag. Clearing Prov_Atak keeps a repeated
      // contact from making a second one before this marker is gone.
      auto* at = w.create<ob_Osn_Znach_At>(x, y);
      at->Avtoboi = Avtoboi;
      Prov_Atak = 0;
    }
    Aktiv_D = 2;
    return;
  }
  if (later::ob_Osn_Gorod.holds(other)) {
    if (later::Aktiv_Shtab_Gorod.get(&other) == 2) destroy();
    return;
  }
  if (later::ob_Michonok_GK.holds(other)) {
    // With the count above 1 and Aktiv_D still 0, a tile was found and its cost accepted, so
    // order_step has a valid Isp_Skor_Sch to pass on.
    if (later::Michonok_Aktiv_D.get(&other) == 0 && dv::map_lock(w) == 0 && Taim_Prov_Stolk > 1 &&
        Aktiv_D == 0) {
      order_step();
      // The markers have just been cleared, so these lines use only the local world and the probe.
      // Either value, the probe's 2 or the lock's 2, stops another marker from answering the same
      // probe.
      later::Michonok_Aktiv_D.set(&other, 2);
      dv::set_map_lock(w, 2);
    }
  }
}

void ob_Osn_Znach_G::on_tap_released() {
  World& w = world();
  // A marker already told to go (a hex too dear, an occupied one) is not a choice any more.
  if (dv::map_lock(w) == 0 && Prov_Stolk == 1 && Aktiv_D == 0 &&
      strategic_map::side_to_move(w) == 1)
    order_step();
}

// Moves nothing itself: the division whose Aktiv_GO is 1 receives the target and its cost.
// Aktiv_At is cleared on all divisions, not just that one.
void ob_Osn_Znach_G::order_step() {
  World& w = world();
  w.each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
    if (d.Aktiv_GO == 1) {
      d.xto = x;
      d.yto = y;
      d.Isp_Skor_Sch = Isp_Skor_Sch;
    }
    d.Aktiv_At = 0;
  });
  dv::remove_move_and_attack_markers(w);
  remove_city_chooser(w);
}

void ob_Osn_Znach_G::on_draw(Canvas& c) {
  World& w = world();
  if (strategic_map::side_to_move(w) != 1 || Taim_Prov_Stolk < 2 || Prov_Stolk != 1 || Aktiv_D == 2)
    return;
  const dv::art::Sprites s = dv::art::sprites();
  constexpr double k = dv::art::kArrowScale;
  // Picture 1 in the second colour goes down first, slightly offset, so that picture 0 covers it
  // and leaves an edge showing.
  if (cirk == 0 || cirk == 180) {
    c.draw_sprite_ext(s.arrow_straight, 1, x, y + 4, k, k, cirk, Cvet_Rassi_2, kArrowAlpha);
    c.draw_sprite_ext(s.arrow_straight, 0, x, y, k, k, cirk, Cvet_Rassi_1, kArrowAlpha);
    return;
  }
  // The diagonal arrow, mirrored for the hexes to the left.
  const bool mirrored = cirk == 135 || cirk == -135;
  // Turning the arrow by 135 degrees either way leaves it upside down; the negative vertical scale
  // flips it back.
  const double ys = mirrored ? -k : k;
  c.draw_sprite_ext(s.arrow_side, 1, x, y + 3, k, ys, cirk, Cvet_Rassi_2, kArrowAlpha);
  c.draw_sprite_ext(s.arrow_side, 0, x, y, k, ys, cirk, Cvet_Rassi_1, kArrowAlpha);
}

void ob_Osn_Znach_G::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Cvet_Rassi_1, Cvet_Rassi_2, cirk, Igrok, Skor_Sch, Aktiv_Ataka, Avtoboi,
                  Isp_Skor_Sch, Prov_Stolk, Taim_Prov_Stolk, Prov_Atak, Aktiv_D);
}

// ---- attack marker ----

void ob_Osn_Znach_At::on_create() {
  depth = kMarkerDepth;
  mask_index = spr(dv::art::kMarkerMask);
  watch();
}

void ob_Osn_Znach_At::watch() {
  overlaps_with<ob_Osn_Shtab>();
  if (const TypeInfo* t = later::ob_Michonok_GK.info(world())) overlaps_with(*t);
}

void ob_Osn_Znach_At::on_step() {
  if (overlap_types().empty()) watch();
  // Once a played battle was launched here, it stays until it has marked the defender.
  if (Aktiv_Ob == 0 && Aktiv_D == 2) destroy();
}

void ob_Osn_Znach_At::on_overlap(Instance& other) {
  if (!alive()) return;
  if (auto* d = dynamic_cast<ob_Osn_Shtab*>(&other)) {
    // The defender's flag is known only through this contact, and choose_attack and the badge both
    // rely on the copy.
    Avtoboi_Dop = d->Avtoboi;
    if (Aktiv_Ob == 1) {
      // Reached on the first contact after a launch: the defender must outlive the change of room,
      // and with it marked the marker has no more work.
      d->persistent = true;
      d->Aktiv_Ob = 1;
      destroy();
    }
    return;
  }
  if (later::ob_Michonok_GK.holds(other) && Aktiv_Ob == 0) choose_attack(&other);
}

void ob_Osn_Znach_At::on_tap_held() {
  if (strategic_map::side_to_move(world()) == 1 && Aktiv_Ob == 0) choose_attack(nullptr);
}

// Here probe is the computer player's probe, or null when the player holds a tap on the marker.
void ob_Osn_Znach_At::choose_attack(Instance* probe) {
  World& w = world();
  if (Aktiv_D == 2) return;
  if (Avtoboi_Dop == 1 || Avtoboi == 1) {
    // Computed, whatever the lock: the auto-battle holds the map itself.
    dv::remove_move_and_attack_markers(w);
    later::ob_Osn_Avtoboi_A.create(w, x, y);
    w.each<ob_Osn_Shtab>([](ob_Osn_Shtab& d) { d.Aktiv_ATAKA = 10; });
    destroy();
    return;
  }
  if (dv::map_lock(w) != 0) return;
  // Taken before anything is created, so another marker chosen afterwards stops at the lock test
  // above.
  dv::set_map_lock(w, kPlayedBattleLock);
  w.each<ob_Osn_Shtab>([](ob_Osn_Shtab& d) {
    d.Aktiv_GO = 0;
    d.Aktiv_ATAKA = 1;
  });
  // This sets Aktiv_D on the launching marker too; it survives because Aktiv_Ob becomes 1 below,
  // before its next step can test the pair.
  w.each<ob_Osn_Znach_At>([](ob_Osn_Znach_At& m) { m.Aktiv_D = 2; });
  w.each<ob_Osn_Znach_G>([](ob_Osn_Znach_G& m) { m.Aktiv_D = 2; });
  remove_city_chooser(w);
  // Igrok 2 makes the probe fill the defender's side of the battle field, since this marker stands
  // on the defender's hex.
  w.create<ob_Proverka_Fona>(x, y)->Igrok = 2;
  w.create<ob_Perexod_ZB>(x, y);
  Aktiv_Ob = 1;
  if (probe) later::Michonok_Aktiv_D.set(probe, 2);
}

void ob_Osn_Znach_At::on_draw(Canvas& c) {
  const dv::art::Sprites s = dv::art::sprites();
  c.draw_sprite_ext(s.attack_badge, 0, x, y, 1, 1, 0, c_white, 1);
  if (Avtoboi == 1 || Avtoboi_Dop == 1)
    c.draw_sprite_ext(s.auto_battle, 0, x + 30, y - 30, 1, 1, 0, c_white, 1);
}

void ob_Osn_Znach_At::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Avtoboi, Avtoboi_Dop, Aktiv_Ob, Aktiv_D);
}

// ---- fog probe ----

void ob_Proverka_Tumana::on_create() {
  mask_index = spr(dv::art::kDivisionMask);
  overlaps_with<ob_KF_Tuman>();
  overlaps_with<ob_Osn_Shtab>();
}

void ob_Proverka_Tumana::on_step() {
  // Safe to repeat after a load, as on_create sets only the mask and the contact types and leaves
  // the fog flag and the counter alone.
  if (overlap_types().empty()) on_create();
  if (Taim_Aktiv < 5) ++Taim_Aktiv;
  if (Taim_Aktiv > 3) destroy();
}

void ob_Proverka_Tumana::on_overlap(Instance& other) {
  if (!alive()) return;
  if (other.is<ob_KF_Tuman>()) {
    Aktiv = 1;
    return;
  }
  if (auto* d = dynamic_cast<ob_Osn_Shtab*>(&other)) {
    // The order of contacts does not matter: a division met before the fog first gets 0, and its
    // next contact, with Aktiv now 1, changes that to 1 and ends the probe.
    if (Aktiv == 0) {
      d->Blok_Obzora = 0;
    } else {
      d->Blok_Obzora = 1;
      destroy();
    }
  }
}

void ob_Proverka_Tumana::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv, Taim_Aktiv);
}

// ---- ground probe ----

void ob_Proverka_Fona::on_create() {
  persistent = true;  // it carries the ground into the battle room
}

void ob_Proverka_Fona::on_step() {
  World& w = world();
  // On the map this returns at once, so the probe waits until the battle room's ob_Instal_ZB
  // exists, writes its values one time and goes.
  if (w.count<ob_Instal_ZB>() == 0) return;
  if (Igrok == 1) {
    w.each<ob_Teksyra_A>([&](ob_Teksyra_A& t) {
      t.osn_Fon_KT = Terr_ris_ZB;
      t.max_sp = Anim_Terr_ris_ZB;
    });
    // The ob_Teksyra_AB tiles keep a ground for each side, so a probe fills only the half that
    // belongs to its Igrok.
    w.each<ob_Teksyra_AB>([&](ob_Teksyra_AB& t) {
      t.var_Text_A = Terr_ris_ZB;
      t.An_Izobr_Text_A = Anim_Terr_ris_ZB;
    });
  } else if (Igrok == 2) {
    w.each<ob_Teksyra_B>([&](ob_Teksyra_B& t) {
      t.osn_Fon_KT = Terr_ris_ZB;
      t.max_sp = Anim_Terr_ris_ZB;
    });
    w.each<ob_Teksyra_AB>([&](ob_Teksyra_AB& t) {
      t.var_Text_B = Terr_ris_ZB;
      t.An_Izobr_Text_B = Anim_Terr_ris_ZB;
    });
  }
  destroy();
}

void ob_Proverka_Fona::on_step_end() {
  if (!alive()) return;
  // Without a tile under it, as after leaving the map, the last ground read is kept for on_step to
  // hand over.
  if (ob_Osn_Terr_Map* tile = tile_under(world(), x, y)) {
    Terr_ris_ZB = tile->osn_Fon_KT;
    Anim_Terr_ris_ZB = tile->max_sp;
  }
}

void ob_Proverka_Fona::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Igrok, Terr_ris_ZB, Anim_Terr_ris_ZB);
}
