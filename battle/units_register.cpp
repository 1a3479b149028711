/*
 * Registers the unit assets, then makes each battle unit type known to the registry, parents
 * before their children.
 */
#include "battle/register.h"
#include "battle/unit_assets.h"
#include "battle/units.h"

void register_battle_units(stalvorn::Registry& r) {
  battle::register_unit_assets();
  r.add<ob_Osn_Units>();
  r.add<ob_Osn_Units_At>();
  r.add<ob_Osn_Units_Ob>();
  r.add<ob_Unit_At>();
  r.add<ob_Unit_Ob>();
  r.add<ob_Osn_Unit_At_Schtab>();
  r.add<ob_Osn_Unit_Ob_Schtab>();
}
