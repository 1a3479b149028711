#pragma once
#include "platform/world.h"

// Registers every subsystem's assets, types and rooms, in the order they are built on each other.
void register_game(stalvorn::Registry& r);
