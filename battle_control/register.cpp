#include "battle_control/register.h"

#include "battle_control/ai_objects.h"
#include "battle_control/ai_probes.h"
#include "battle_control/buttons.h"
#include "battle_control/statistics.h"
#include "battle_control/turn_state.h"
#include "platform/assets.h"

void register_battle_control(stalvorn::Registry& r) {
  stalvorn::Assets::get().add(
      {"msk_AI_Probe", stalvorn::AssetKind::Sprite, 40, 40, 1, 20, 20, "solid", {0, 0}});
  r.add<ob_IV_Obnovit>();
  r.add<ob_FZB_8>();
  r.add<ob_FZB_7>();
  r.add<ob_FZB_5>();
  r.add<ob_FZB_1>();
  r.add<ob_FZB_2>();
  r.add<ob_FZB_3>();
  r.add<ob_Statist_Boia>();
  r.add<ob_Osn_AI_ZB>();
  r.add<ob_AI_Atak>();
  r.add<ob_AI_Obor>();
  r.add<ob_Kont_AI_2_Go>();
  r.add<ob_Michonok>();
  r.add<ob_Atak_AI>();
  r.add<ob_Zamer_Go>();
  r.add<ob_Zamer_AT>();
  r.add<ob_Kontakt_Units_GO>();
}
