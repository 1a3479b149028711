#pragma once
#include "platform/world.h"

// Assets, types and rooms of the global campaign.
void register_campaign(stalvorn::Registry& r);
