#pragma once
// Battle objects that live on other battle branches until they merge: reached by their registered
// name, and nothing happens where the type is not in the build.
#include <string_view>

#include "platform/world.h"

namespace battle_control {

// Writes a whole-number field of every live instance of a type (and its children).
void set_all_by_name(stalvorn::World& w, std::string_view type, std::string_view field, int v);
// Creates an instance of a type by name when the type is registered.
stalvorn::Instance* create_by_name(stalvorn::World& w, std::string_view type, double x, double y);

}  // namespace battle_control
