#include "battle/register.h"
#include "battle/units.h"

void register_battle_markers(stalvorn::Registry& r) { (void)r; }

// Until the unit actions land: a unit's requests are taken and dropped.
void skr_ZB_Vibor_Unita(ob_Osn_Units& unit, bool by_computer) {
  (void)unit;
  (void)by_computer;
}
namespace battle {
void counter_attack_order(ob_Osn_Units& unit) { unit.Aktiv_K_At = 0; }
void class_ability_request(ob_Osn_Units& unit) { unit.Prov_Skill_F2 = 0; }
void grenade_request(ob_Osn_Units& unit) { (void)unit; }
void defence_requests(ob_Osn_Units& unit) {
  unit.signal_OA_F1 = 0;
  unit.signal_OA_F1_D = 0;
}
void reaction_scan(ob_Osn_Units& unit) { (void)unit; }
}  // namespace battle
