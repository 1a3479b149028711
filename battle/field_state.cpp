/*
 * Answers questions about the battle by looking up objects in the world on each call, so nothing
 * is cached here and a missing object yields a default instead of an error.
 */
#include "battle/field_state.h"

#include "battle/later.h"
#include "battle/markers.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace battle {

int menu_mode(const World& w) { return later::Aktiv_M.get(w, 1); }

bool quick_battle_running(const World& w) { return later::ob_Parametri_Bistr_Boi.count(w) > 0; }
bool pause_menu_open(const World& w) { return later::ob_FZB_M_Nazad.count(w) > 0; }

bool computer_exists(const World& w) { return later::ob_Osn_AI_ZB.count(w) > 0; }

bool english(const World& w) {
  const ob_Sistem* s = w.first<ob_Sistem>();
  return s && s->english();
}
// Without an ob_Sistem this reports 2, mouse, just as english() reports false.
int control_mode(const World& w) {
  const ob_Sistem* s = w.first<ob_Sistem>();
  return s ? s->Video_S : 2;
}

void remove_markers(World& w) {
  w.each<ob_Osn_Znach_G_Un>([](ob_Osn_Znach_G_Un& m) { m.Aktiv_D = 2; });
  w.each<ob_Osn_Znach_At_Un>([](ob_Osn_Znach_At_Un& m) { m.Aktiv_D = 2; });
}

}  // namespace battle
