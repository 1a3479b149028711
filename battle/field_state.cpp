#include "battle/field_state.h"

#include "battle/later.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace battle {

int menu_mode(const World& w) { return later::Aktiv_M.get(w, 1); }

bool quick_battle_running(const World& w) { return later::ob_Parametri_Bistr_Boi.count(w) > 0; }
bool pause_menu_open(const World& w) { return later::ob_FZB_M_Nazad.count(w) > 0; }

bool computer_exists(const World& w) { return later::ob_Osn_AI_ZB.count(w) > 0; }

bool sound_on(const World& w) {
  const ob_Sistem* s = w.first<ob_Sistem>();
  return s && s->Audio == 1;
}
bool english(const World& w) {
  const ob_Sistem* s = w.first<ob_Sistem>();
  return s && s->english();
}
int control_mode(const World& w) {
  const ob_Sistem* s = w.first<ob_Sistem>();
  return s ? s->Video_S : 2;
}

const TypeInfo* same_battle_type(const World& w, const char* name) {
  return w.registry().find(name);
}

Instance* create_same_battle_type(World& w, const char* name, double x, double y) {
  const TypeInfo* t = same_battle_type(w, name);
  return t ? w.create(*t, x, y) : nullptr;
}

void remove_markers(World& w) {
  for (const char* name : {"ob_Osn_Znach_G_Un", "ob_Osn_Znach_At_Un"})
    if (const TypeInfo* t = same_battle_type(w, name))
      w.each(*t, [](Instance& m) { set_field(m, "Aktiv_D", "2"); });
}

}  // namespace battle
