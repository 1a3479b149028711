#pragma once
#include "platform/world.h"

// Battle control: turn state, End Turn, rounds, experience, and the computer's objects.
void register_battle_control(stalvorn::Registry& r);
