#pragma once
#include "platform/world.h"

// Assets, types and rooms of the divisions.
void register_divisions(stalvorn::Registry& r);
