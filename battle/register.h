#pragma once
#include "platform/world.h"

// The tactical battle: units, field and unit actions.
void register_battle(stalvorn::Registry& r);
// Each family registers its own types and assets.
void register_battle_units(stalvorn::Registry& r);
void register_battle_markers(stalvorn::Registry& r);
void register_battle_field(stalvorn::Registry& r);
