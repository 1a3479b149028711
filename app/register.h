#pragma once
#include <string>
#include <vector>

#include "platform/world.h"

// Registers every built subsystem in build order (its types and assets, then the rooms under
// <dir>/rooms/), runs the start-up checks and checks every name a subsystem declared of a later
// one; any finding is logged and stops the start.
void register_game(stalvorn::Registry& r);
// The same without stopping: what register_game would stop on, empty when all is well.
std::vector<std::string> register_subsystems(stalvorn::Registry& r);

// The subsystem directories of this build, in build order.
const std::vector<std::string>& built_subsystems();
