#pragma once
#include "platform/world.h"

// The mission base and its records, objective markers, result screens, briefing notebook, the
// mission-select screens with the progress file, and the mission rooms' start-up check.
void register_missions(stalvorn::Registry& r);
// The missions' pictures (art.cpp).
void register_mission_art();
