/*
 * Calls in the battle's resources first, unless the build leaves them out, then lets each family
 * register its types.
 */
#include "battle/register.h"

#include "battle/look_register.h"

#ifndef STALVORN_NO_BATTLE_RESOURCES
void battle_resources();  // generated: the embedded rooms and data
#endif

void register_battle(stalvorn::Registry& r) {
#ifndef STALVORN_NO_BATTLE_RESOURCES
  battle_resources();
#endif
  register_battle_field(r);
  register_battle_units(r);
  register_battle_markers(r);
  register_battle_look(r);
}
