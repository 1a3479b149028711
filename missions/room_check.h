#pragma once
// The start-up check of the mission rooms against their records: what a room must hold for its
// objectives to be reachable and its camera and alert rectangle to make sense.
#include <string>
#include <vector>

#include "platform/world.h"

namespace missions {

// Findings as "missions/rooms/NAME.room:LINE: what"; empty when every mission room is sound.
std::vector<std::string> check_mission_rooms(const stalvorn::Registry& r);

}  // namespace missions
