#include "battle_control/ai_probes.h"

#include <cmath>

#include "battle/units.h"
#include "battle_control/ai_rules.h"
#include "platform/assets.h"

using stalvorn::World;

namespace {

// Probes and tokens meet the markers and units with a small box on their hex centre.
int probe_mask() { return stalvorn::Assets::get().find_sprite("msk_AI_Probe"); }

// The move markers live with the unit actions; reached by name until those merge here.
constexpr const char* kMoveMarker = "ob_Osn_Znach_G_Un";
constexpr const char* kAttackMarker = "ob_Osn_Znach_At_Un";

int move_markers(const World& w) { return w.count(kMoveMarker); }

void clear_move_markers(World& w) {
  const stalvorn::TypeInfo* t = w.registry().find(kMoveMarker);
  if (!t) return;
  w.each(*t, [](stalvorn::Instance& m) { stalvorn::set_field(m, "Aktiv_D", "2"); });
}

// The unit the computer acts with: the one selected on the side to move.
ob_Osn_Units* acting_unit(World& w) {
  ob_Osn_Units* found = nullptr;
  const int side = battle::side_to_move(w);
  w.each<ob_Osn_Units>([&](ob_Osn_Units& u) {
    if (!found && u.Igrok == side && (u.Aktiv_At == 1 || u.Aktiv_Go == 1)) found = &u;
  });
  return found;
}

// The measure of the acting unit against whatever battle unit stands under the measurer.
double measure(stalvorn::Instance& self) {
  World& w = self.world();
  ob_Osn_Units* actor = acting_unit(w);
  ob_Osn_Units* target = battle::unit_at(w, self.x, self.y);
  if (!actor || !target || target->Igrok == actor->Igrok) return battle_control::kNoDamageScore;
  return battle_control::attack_estimate(actor->Atak, actor->BB, target->Bron, actor->max_Vistr,
                                         actor->has_skill(battle_control::kSkillHighExplosive),
                                         actor->has_skill(battle_control::kSkillSniper));
}

}  // namespace

// ---- ob_Michonok ----

void ob_Michonok::on_create() {
  mask_index = probe_mask();
  start_x = x;
  start_y = y;
}

void ob_Michonok::on_step() {
  World& w = world();
  if (Aktiv_D == 2 || battle::input_lock(w) > 0) {
    destroy();
    return;
  }
  if (popitka >= 3 || move_markers(w) == 0) {
    // Nothing found: the markers go and the unit in hand counts a failed move.
    clear_move_markers(w);
    if (ob_Osn_Units* u = battle::unit_at(w, start_x, start_y)) ++u->Taim_Slip;
    destroy();
    return;
  }
  const double turn[] = {0, 75, -75};
  const double dir = stalvorn::point_direction(start_x, start_y, xto, yto) + turn[popitka];
  x += stalvorn::lengthdir_x(45, dir);
  y += stalvorn::lengthdir_y(45, dir);
  if (++chag >= 6) {
    chag = 0;
    ++popitka;
    x = start_x;
    y = start_y;
  }
}

void ob_Michonok::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, xto, yto, Aktiv_D, popitka, chag, start_x, start_y);
}

// ---- ob_Atak_AI ----

void ob_Atak_AI::on_create() { mask_index = probe_mask(); }
void ob_Atak_AI::on_step() {
  if (Aktiv_D == 2) destroy();
}
void ob_Atak_AI::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, osob_yslov, Aktiv_D);
}

// ---- Measurers ----

void ob_Zamer_Go::on_create() {
  mask_index = probe_mask();
  ocenka = measure(*this);
}
void ob_Zamer_Go::on_step() { destroy(); }
void ob_Zamer_Go::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, ocenka, taim);
}

void ob_Zamer_AT::on_create() {
  mask_index = probe_mask();
  ocenka = battle_control::kNoDamageScore;
  if (const stalvorn::TypeInfo* t = world().registry().find(kAttackMarker)) overlaps_with(*t);
}
void ob_Zamer_AT::on_overlap(stalvorn::Instance&) {
  // Only a hex an attack marker covers can be chosen.
  if (taim == 0) {
    ocenka = measure(*this);
    taim = 1;
  }
}
void ob_Zamer_AT::on_step() { destroy(); }
void ob_Zamer_AT::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, ocenka, taim);
}

// ---- ob_Kontakt_Units_GO ----

void ob_Kontakt_Units_GO::on_create() { mask_index = probe_mask(); }
void ob_Kontakt_Units_GO::on_step() {
  if (Aktiv_D == 2) destroy();
}
void ob_Kontakt_Units_GO::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_D);
}
