#pragma once
#include "platform/world.h"

// The battle's look and sound: effects, float icons, rockets, their badges and sounds.
void register_battle_look(stalvorn::Registry& r);

namespace battle {
void register_unit_badges();  // battle/art/unit_badges.cpp
}  // namespace battle
