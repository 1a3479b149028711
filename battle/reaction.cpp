// Reaction fire: the defender's scan, the queue entry and the carrier.
#include "battle/reaction.h"

#include "battle/combat.h"
#include "battle/markers.h"
#include "battle/markers_art.h"
#include "battle/rules.h"
#include "battle/units.h"
#include "platform/particles.h"

using namespace stalvorn;

namespace {

constexpr int kQueueLock = 5;
constexpr int kCarrierStay = 15;
constexpr int kEntryBurstColour = 7327343;

// The enemy unit or HQ covering a point exactly, nullptr when none.
ob_Osn_Units* enemy_at(World& w, const ob_Osn_Units& u, double px, double py) {
  ob_Osn_Units* found = nullptr;
  w.each<ob_Osn_Units>([&](ob_Osn_Units& o) {
    if (found || o.Igrok != u.Vrag_Un || !o.has_box()) return;
    const Instance::Box b = o.box();
    if (px >= b.left && px <= b.right && py >= b.top && py <= b.bottom) found = &o;
  });
  return found;
}

}  // namespace

namespace battle {

void reaction_scan(ob_Osn_Units& u) {
  World& w = u.world();
  if (u.Oborona_Aktiv != 1 || input_lock(w) != 0) return;
  for (const Neighbour& n : kScanNeighbours) {
    const int px = static_cast<int>(u.x) + n.dx, py = static_cast<int>(u.y) + n.dy;
    // A point off the top or left edge can never be queued, so it must not raise the lock
    // either (the defence would stay armed and lock the battle again and again).
    if (px <= 0 || py <= 0) continue;
    const ob_Osn_Units* e = enemy_at(w, u, px, py);
    if (!e || !shot_hurts(u.BB, u.Atak, e->Bron)) continue;
    set_input_lock(w, reaction_lock(u.max_Vistr));
    u.coordx = px;  // a later match replaces an earlier one
    u.coordy = py;
  }
  if (u.coordx > 0 && u.coordy > 0) {
    set_input_lock(w, reaction_lock(u.max_Vistr));
    auto* entry = w.create<ob_Cel_KA_Ob>(u.x, u.y);
    entry->coordx = u.coordx;
    entry->coordy = u.coordy;
    u.coordx = 0;
    u.coordy = 0;
    u.Oborona_Aktiv = 0;
  }
}

}  // namespace battle

void ob_Cel_KA_Ob::on_create() {
  mask_index = battle::point_mask();
  overlaps_with<ob_Kontrol_Aktiv_Ob>();
  World& w = world();
  w.particles().effect(Particles::ef_ellipse, x, y, 1, kEntryBurstColour);
  // A battle room without its carrier would leave this entry waiting, and the battle locked, for
  // good: the first entry brings the carrier along.
  if (w.count<ob_Kontrol_Aktiv_Ob>() == 0) w.create<ob_Kontrol_Aktiv_Ob>(0, 0);
}

void ob_Cel_KA_Ob::on_step() {
  World& w = world();
  battle::set_input_lock(w, kQueueLock);
  battle::set_card_locks(w, kQueueLock);
  battle::set_all_unit_locks(w, kQueueLock);
}

void ob_Cel_KA_Ob::on_overlap(Instance& other) {
  auto& carrier = static_cast<ob_Kontrol_Aktiv_Ob&>(other);
  carrier.coordx = coordx;
  carrier.coordy = coordy;
  carrier.Taimer = kCarrierStay;
  carrier.Aktiv = 1;
  destroy();
}

void ob_Cel_KA_Ob::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, coordx, coordy);
}

void ob_Kontrol_Aktiv_Ob::on_create() {
  mask_index = battle::point_mask();
  overlaps_with<ob_Osn_Units>();
  x = kParkX;
  y = kParkY;
}

void ob_Kontrol_Aktiv_Ob::on_step() {
  World& w = world();
  if (Taimer == 0) {
    ob_Cel_KA_Ob* oldest = w.first<ob_Cel_KA_Ob>();
    if (oldest && w.count<ob_Osn_Znach_KontAt_Un>() == 0) {
      x = oldest->x;
      y = oldest->y;
    } else {
      x = xto;
      y = yto;
      Aktiv = 0;
    }
  }
  if (Taimer > 0) --Taimer;
}

void ob_Kontrol_Aktiv_Ob::on_overlap(Instance& other) {
  if (Aktiv != 1 || coordx <= 0 || coordy <= 0) return;
  auto& defender = static_cast<ob_Osn_Units&>(other);
  defender.Aktiv_K_At = 1;
  defender.KA_x = coordx;
  defender.KA_y = coordy;
  coordx = 0;
  coordy = 0;
  Aktiv = 0;
}

void ob_Kontrol_Aktiv_Ob::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, xto, yto, Aktiv, coordx, coordy, Taimer);
}
