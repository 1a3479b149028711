#pragma once
#include "platform/world.h"

// Assets, types and rooms of the arena and quick battle.
void register_arena(stalvorn::Registry& r);
