#pragma once
#include "platform/world.h"

// Assets, types and rooms of the cities and construction.
void register_cities(stalvorn::Registry& r);
