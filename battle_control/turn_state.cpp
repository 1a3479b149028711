#include "battle_control/turn_state.h"

void ob_IV_Obnovit::on_create() {}
void ob_IV_Obnovit::on_step() {
  if (Aktiv_Blok > 0) --Aktiv_Blok;
}
void ob_IV_Obnovit::on_tap_released() {}
void ob_IV_Obnovit::on_draw(stalvorn::Canvas& c) { (void)c; }
void ob_IV_Obnovit::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Igrok, Aktiv_Blok, Aktiv_M, funkc, Akti_Animation, taim_oborot, chag_Oborot,
                  Name_ru, Name_en, xto, yto);
  a.sprite("izobr", izobr);
}

void ob_FZB_8::on_create() {}
void ob_FZB_8::on_step() {}
void ob_FZB_8::on_tap_released() {}
void ob_FZB_8::on_draw(stalvorn::Canvas& c) { (void)c; }
void ob_FZB_8::hand_over(bool by_human) { (void)by_human; }
void ob_FZB_8::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Signal_AI, Akti_Animation, taim_oborot, chag_Oborot);
}

void ob_FZB_7::on_create() {}
void ob_FZB_7::on_step() {}
void ob_FZB_7::on_draw(stalvorn::Canvas& c) { (void)c; }
void ob_FZB_7::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Taimer_Xodov, Stop_Boi, Taim_SB);
}

void ob_FZB_5::on_draw(stalvorn::Canvas& c) { (void)c; }
void ob_FZB_5::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Opit_AT, Opit_OB);
}
