#include "battle_control/ai_probes.h"

#include "platform/assets.h"

namespace {
// Probes and tokens meet the markers and units with a small box on their hex centre.
int probe_mask() { return stalvorn::Assets::get().find_sprite("msk_AI_Probe"); }
}  // namespace

void ob_Michonok::on_create() { mask_index = probe_mask(); }
void ob_Michonok::on_step() {
  if (Aktiv_D == 2) destroy();
}
void ob_Michonok::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, xto, yto, Aktiv_D, popitka, chag, start_x, start_y);
}

void ob_Atak_AI::on_create() { mask_index = probe_mask(); }
void ob_Atak_AI::on_step() {
  if (Aktiv_D == 2) destroy();
}
void ob_Atak_AI::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, osob_yslov, Aktiv_D);
}

void ob_Zamer_Go::on_create() { mask_index = probe_mask(); }
void ob_Zamer_Go::on_step() { destroy(); }
void ob_Zamer_Go::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, ocenka, taim);
}

void ob_Zamer_AT::on_create() { mask_index = probe_mask(); }
void ob_Zamer_AT::on_step() { destroy(); }
void ob_Zamer_AT::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, ocenka, taim);
}

void ob_Kontakt_Units_GO::on_create() { mask_index = probe_mask(); }
void ob_Kontakt_Units_GO::on_step() {
  if (Aktiv_D == 2) destroy();
}
void ob_Kontakt_Units_GO::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_D);
}
