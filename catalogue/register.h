#pragma once
#include "platform/world.h"

// The unit models, the research board, the hire cards and the science carrier.
void register_catalogue(stalvorn::Registry& r);
