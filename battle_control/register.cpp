/*
 * Enters battle control's types into the registry and its pictures into the assets. Registration
 * is what lets a type be found by its name, as create_by_name and set_all_by_name do, so a type
 * left out here would be passed over by them without an error.
 */
#include "battle_control/register.h"

#include "battle_control/ai_objects.h"
#include "battle_control/ai_probes.h"
#include "battle_control/button_art.h"
#include "battle_control/buttons.h"
#include "battle_control/pause_menu.h"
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
  battle_control::art::register_button_art(stalvorn::Assets::get());
  r.add<ob_Osn_Funkcii_ZB>();
  r.add<ob_FZB_1>();
  r.add<ob_FZB_2>();
  r.add<ob_FZB_3>();
  r.add<ob_FZB_4>();
  r.add<ob_FZB_6>();
  r.add<ob_FZB_9>();
  r.add<ob_FZB_10>();
  r.add<ob_FZB_11>();
  r.add<ob_FZB_12>();
  // The shared parent is entered too, after its own parent ob_Osn_Funkcii_ZB and before the five
  // buttons derived from it.
  r.add<ob_Osn_Pause_Button>();
  r.add<ob_FZB_M_Nazad>();
  r.add<ob_FZB_M_Load>();
  r.add<ob_FZB_M_Sound>();
  r.add<ob_FZB_M_Video>();
  r.add<ob_FZB_M_Opis>();
  r.add<ob_Statist_Boia>();
  r.add<ob_Start_AI_ZB>();
  r.add<ob_Osn_AI_ZB>();
  r.add<ob_AI_Atak>();
  r.add<ob_AI_Obor>();
  r.add<ob_Kont_AI_1>();
  r.add<ob_Kont_AI_2_Go>();
  r.add<ob_Michonok>();
  r.add<ob_Atak_AI>();
  r.add<ob_Osn_Zamer>();
  r.add<ob_Zamer_Go>();
  r.add<ob_Zamer_AT>();
  r.add<ob_Kontakt_Units_GO>();
}
