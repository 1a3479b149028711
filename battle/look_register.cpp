/*
 * Runs the badge and sound registrations, then adds the effect and rocket types to the registry
 * one by one; a new type of this kind needs its own line here.
 */
#include "battle/look_register.h"

#include "battle/effects.h"
#include "battle/float_icons.h"
#include "battle/rockets.h"
#include "battle/sounds.h"

void register_battle_look(stalvorn::Registry& r) {
  battle::register_unit_badges();
  battle::register_battle_sounds();
  r.add<ob_Effekt_VTD>();
  r.add<ob_Effekt_Taim_XD>();
  r.add<ob_Effekt_UB>();
  r.add<ob_Effekt_LvL>();
  r.add<ob_Effekt_Puli>();
  r.add<ob_Effekt_LP>();
  r.add<ob_Effekt_TP>();
  r.add<ob_Effekt_STP>();
  r.add<ob_Effekt_D>();
  r.add<ob_Effekt_D_Inf>();
  r.add<ob_da_tuman>();
  r.add<ob_At_Roketi>();
}
