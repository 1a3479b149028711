#pragma once
// The settings and sounds as the research board uses them, and whether it stands in an arena.
// Objects of later parts of the game are declared in catalogue/later.h.
#include <string_view>

#include "platform/world.h"

namespace board {

// Language_Code of ob_Sistem: 0 Russian, 1 English.
int lang(stalvorn::World& w);
// The sound switch of ob_Sistem.
bool sound_on(stalvorn::World& w);
// Plays a sound when sound is on; restart stops it first.
void play(stalvorn::World& w, std::string_view sound, bool restart);

// An arena hub exists: the board follows the arena's rules.
bool arena(stalvorn::World& w);

}  // namespace board
