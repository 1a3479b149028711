// The move marker: valid over free ground, an arrow while a human is to move, and a move order
// on a tap or on the touch of the computer's move probe.
#include "battle/field_tiles.h"
#include "battle/field_zones.h"
#include "battle/ground.h"
#include "battle/later.h"
#include "battle/markers.h"
#include "battle/markers_art.h"
#include "battle/units.h"
#include "platform/canvas.h"

using namespace stalvorn;
namespace later = battle::later;

namespace {
constexpr int kMoveOrderLock = 15;
constexpr int kCardBarLock = 20;
constexpr double kArrowAlpha = 0.65;
}  // namespace

void ob_Osn_Znach_G_Un::on_create() {
  mask_index = battle::marker_mask();
  depth = -static_cast<int>(y) + 9;  // just behind the units of its own row
  overlaps_with<ob_Osn_Units>();
  overlaps_with<battle::ob_Osn_Zona_Visadki>();
  overlaps_with<battle::ob_Osn_Tekstur>();
  overlaps_with<battle::ob_Teksyra_Miss_Osn>();
  if (const TypeInfo* probe = later::ob_Michonok.info(world())) overlaps_with(*probe);
}

void ob_Osn_Znach_G_Un::on_step() {
  if (Aktiv_D == 2) {
    destroy();
    return;
  }
  if (Taim_Prov_Stolk < 5) ++Taim_Prov_Stolk;
  // A hex off the field has no ground tile.
  if (Taim_Prov_Stolk > 1 && Prov_Stolk == 0) Aktiv_D = 2;
}

void ob_Osn_Znach_G_Un::on_overlap(Instance& other) {
  if (other.is<ob_Osn_Units>()) {
    destroy();  // the hex is taken, by friend or foe
    return;
  }
  if (other.is<battle::ob_Osn_Zona_Visadki>()) {
    // No stepping onto a zone lit for a landing.
    if (static_cast<battle::ob_Osn_Zona_Visadki&>(other).Aktiv == 1) destroy();
    return;
  }
  if (later::ob_Michonok.holds(other)) {
    if (Prov_Stolk == 1 && battle::input_lock(world()) == 0) {
      later::Michonok_Aktiv_D.set(&other, 2);
      order_move();
    }
    return;
  }
  // Ground of the battle field or of a mission.
  if (battle::enterable_ground(other)) Prov_Stolk = 1;
}

void ob_Osn_Znach_G_Un::on_tap_released() {
  World& w = world();
  if (Prov_Stolk == 1 && battle::input_lock(w) == 0 && battle::computer_to_move(w) == 0)
    order_move();
}

void ob_Osn_Znach_G_Un::order_move() {
  World& w = world();
  later::FZB_1_Aktiv_F1.set_all(w, 0);
  w.each<ob_Osn_Units>([&](ob_Osn_Units& u) {
    u.Aktiv_Skil_Vibor = 0;
    u.Aktiv_At = 0;
    u.xto = x;
    u.yto = y;
    // Headed straight for the hex, so the step is never taken for turning back.
    u.direction = point_direction(u.x, u.y, x, y);
    u.Aktiv_IDTI = 1;
  });
  battle::remove_markers(w, true, false);
  battle::set_input_lock(w, kMoveOrderLock);
  battle::set_card_locks(w, kCardBarLock);
  battle::remove_markers(w, false, true);
}

void ob_Osn_Znach_G_Un::on_draw(Canvas& c) {
  if (Prov_Stolk != 1 || battle::computer_to_move(world()) != 0) return;
  const battle::MarkerSprites s = battle::marker_sprites();
  if (cirk == 0 || cirk == 180) {
    c.draw_sprite_ext(s.arrow_straight, 1, x, y + 3, 1, 1, cirk, Cvet_Rassi_2, kArrowAlpha);
    c.draw_sprite_ext(s.arrow_straight, 1, x, y + 1, 1, 1, cirk, Cvet_Rassi_2, kArrowAlpha);
    c.draw_sprite_ext(s.arrow_straight, 0, x, y, 1, 1, cirk, Cvet_Rassi_1, kArrowAlpha);
    return;
  }
  // The side arrows: the two toward the rear rows mirrored top to bottom, the lower pair turned
  // a little further so that they point along the hex edge.
  const bool mirrored = cirk == 135 || cirk == -135;
  double angle = cirk;
  if (cirk == -45) angle = -50;
  if (cirk == -135) angle = -130;
  const double ys = mirrored ? -1 : 1;
  c.draw_sprite_ext(s.arrow_side, 1, x, y + 1, 1, ys, angle, Cvet_Rassi_2, kArrowAlpha);
  c.draw_sprite_ext(s.arrow_side, 0, x, y, 1, ys, angle, Cvet_Rassi_1, kArrowAlpha);
}

void ob_Osn_Znach_G_Un::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Cvet_Rassi_1, Cvet_Rassi_2, cirk, Aktiv_D, Prov_Stolk, Taim_Prov_Stolk);
}
