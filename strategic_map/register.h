#pragma once
#include "platform/world.h"

// Assets, types and rooms of the strategic map frame.
void register_strategic_map(stalvorn::Registry& r);
