#pragma once
// The rules every arena room keeps, checked at start-up.
#include <string>
#include <vector>

#include "platform/room.h"
#include "platform/world.h"

namespace arena {

inline constexpr const char* kArenaRooms[5] = {"rm_Arena_R", "rm_Arena_G", "rm_Arena_W",
                                               "rm_Arena_F", "rm_Arena_A"};

// Faults of one nation's arena room; empty when sound.
std::vector<std::string> check_arena_room(const stalvorn::Registry& r,
                                          const stalvorn::RoomDef& room, int nation);
// All five rooms of a registry.
std::vector<std::string> check_arena_rooms(const stalvorn::Registry& r);

}  // namespace arena
