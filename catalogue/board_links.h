#pragma once
// What the research board reads and writes of objects that other subsystems own (the settings
// object, the game record, the help card, the arena, the national map, the design panel). They
// are reached by type name and field name only: the later subsystems do not exist yet, and a
// missing object simply reads as its fallback.
#include <optional>
#include <string>
#include <string_view>

#include "platform/world.h"

namespace board {

// First live instance of a type by name; nullptr when none or the type is not registered.
stalvorn::Instance* first_of(stalvorn::World& w, std::string_view type);
int count_of(stalvorn::World& w, std::string_view type);

// A whole-number field by name; fallback when the instance is null or has no such field.
int get_int(stalvorn::Instance* i, const char* field, int fallback);
bool set_int(stalvorn::Instance* i, const char* field, int value);

// Language_Code of ob_Sistem: 0 Russian, 1 English.
int lang(stalvorn::World& w);
// The sound switch of ob_Sistem.
bool sound_on(stalvorn::World& w);
// Plays a sound when sound is on; restart stops it first.
void play(stalvorn::World& w, std::string_view sound, bool restart);

// An arena hub exists: the board follows the arena's rules.
bool arena(stalvorn::World& w);

}  // namespace board
