#pragma once
#include "platform/world.h"

// The tactical battle: units, field and unit actions.
void register_battle(stalvorn::Registry& r);
