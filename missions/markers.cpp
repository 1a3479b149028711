/*
 * Moves and retires the objective markers on which a mission's outcome counts rest. A riding
 * marker claims the unit on its own hex through an overlap, follows it on later overlaps and
 * destroys itself when that unit has no hit points left; the evacuation point stays fixed and
 * removes the unit instead. Markers also leave a ring at their starting place, which goes once no
 * marker stands there. ob_Osn_Miss::recount() counts the markers still existing, so destroying or
 * keeping one decides how its objective stands.
 */
#include "missions/markers.h"

#include <cmath>

#include "missions/battle_link.h"
#include "missions/mission.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"

using namespace stalvorn;

namespace {

void ring_under(Instance& marker, int colour) {
  auto* ring = marker.world().create<ob_Niz_Miss>(marker.x, marker.y);
  ring->cvet = colour;
}

}  // namespace

void missions::RidingMarker::on_create() {
  sprite_index = spr("ris_Znachek_Ataki_W");
  image_speed = 0;
  image_index = frame_;
  depth = missions::kMarkerStartDepth;
  if (const TypeInfo* t = missions::side_type(world(), side_)) overlaps_with(*t);
  ring_under(*this, colour_);
}

void missions::RidingMarker::ride(Instance& other) {
  const missions::UnitView u = missions::as_unit(other, side_);
  if (!u.unit) return;
  // A marker belongs to the unit it was placed on: a unit of the same side passing close by
  // would otherwise carry it off, and its loss would count for the marked unit's.
  if (rider == 0) {
    // Checked only until a rider is claimed: a unit offset by (40, 30) is 50 px away and is taken,
    // one on a neighbour hex at 175 px is not.
    if (std::hypot(other.x - x, other.y - y) > kOwnHex) return;
    rider = other.id();
  }
  if (other.id() != rider) return;
  x = other.x;
  y = other.y;
  if (u.hp < 1) {
    destroy();
    return;
  }
  // A one-way switch: clearing start_depth also makes on_draw() use full opacity instead of 0.7.
  if (start_depth == 1 && other.depth < depth) {
    depth = 0;
    start_depth = 0;
  }
}

void missions::RidingMarker::on_overlap(Instance& other) { ride(other); }

void missions::RidingMarker::on_draw(Canvas& c) {
  c.draw_sprite_ext(sprite_index, frame_, x, y, 1, 1, 0, colour_, start_depth == 1 ? 0.7 : 1);
}

void missions::RidingMarker::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, start_depth, rider);
}

void ob_Cel_Miss_Oborona::on_create() {
  RidingMarker::on_create();
  overlaps_with<ob_Cel_Miss_EVO>();
}

void ob_Cel_Miss_Oborona::on_overlap(Instance& other) {
  if (other.is<ob_Cel_Miss_EVO>()) {
    // The protected unit has reached safety: its marker stays outside the field from now on.
    x = 1000;
    // The marker is parked, not destroyed, so it still counts as a protected one; evacuate() sends
    // the unit to (-1000, -1000), away from here, so its zero HP does not reach ride().
    y = -1000;
    return;
  }
  ride(other);
}

void ob_Cel_Miss_EVO::on_create() {
  sprite_index = spr("ris_Znachek_Ataki_W");
  image_speed = 0;
  image_index = 2;
  depth = missions::kMarkerStartDepth;
  if (const TypeInfo* t = missions::side_type(world(), 1)) overlaps_with(*t);
  ring_under(*this, missions::kEvacuationColour);
}

void ob_Cel_Miss_EVO::on_overlap(Instance& other) {
  const missions::UnitView u = missions::as_unit(other, 1);
  if (!u.unit) return;
  // Counts overlaps, not steps, and the ninth one acts. The counter restarts even when the class
  // then proves wrong, so another nine are needed.
  ++Proverka;
  if (Proverka <= 8) return;
  Proverka = 0;
  const ob_Osn_Miss* m = world().first<ob_Osn_Miss>();
  const int klass = m ? m->Klass_T5 : 0;
  // Class 0 in the mission, or no mission object, lets a unit of any class leave.
  if (klass != 0 && u.klass != klass) return;
  destroy();
  missions::evacuate(other);
}

void ob_Cel_Miss_EVO::on_draw(Canvas& c) {
  c.draw_sprite_ext(sprite_index, 2, x, y, 1, 1, 0, missions::kEvacuationColour, 1);
}

void ob_Cel_Miss_EVO::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Proverka);
}

void ob_Niz_Miss::on_create() {
  sprite_index = spr("ris_Znachek_Ataki_F");
  image_speed = 0;
  depth = missions::kRingDepth;
}

void ob_Niz_Miss::on_step() {
  // The test runs on every 31st step; a marker of any of the three kinds inside the ring's box
  // keeps it for another round.
  ++dir;
  if (dir <= 30) return;
  World& w = world();
  const Box b = box();
  bool covered = false;
  for (const TypeInfo* t : {&ob_Cel_Miss::static_type(), &ob_Cel_Miss_Oborona::static_type(),
                            &ob_Cel_Miss_EVO::static_type()})
    covered = covered || w.in_rectangle(*t, b.left, b.top, b.right, b.bottom);
  if (covered)
    dir = 0;
  else
    destroy();
}

void ob_Niz_Miss::on_draw(Canvas& c) { c.draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, cvet, 1); }

void ob_Niz_Miss::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, cvet, dir);
}
