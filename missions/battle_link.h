#pragma once
// What missions use of the battle: the set-up objects and button row a mission creates, and the
// battle units the outcome check and the objective markers look at. One file speaks to the
// battle, so that the rest of missions reads as the game's rules.
#include "platform/world.h"

namespace missions {

// Creation step 3 and 4 of a mission: the battle set-up, the reaction-fire carrier, the
// eight-button row along the bottom of the view and the rounds counter, which stays off-screen.
void create_battle_objects(stalvorn::World& w);

// Live battle units of a side (1 player, 2 computer): those with at least 1 hit point.
int live_units(const stalvorn::World& w, int side);

// A battle unit of a side (its side parent, battle HQs included), or nullptr.
struct UnitView {
  stalvorn::Instance* unit = nullptr;
  int hp = 0;
  int klass = 0;
};
UnitView as_unit(stalvorn::Instance& i, int side);
// The type every battle unit of a side derives from, nullptr when the battle is not built.
const stalvorn::TypeInfo* side_type(const stalvorn::World& w, int side);
// Takes a unit out of the battle at an evacuation point.
void evacuate(stalvorn::Instance& unit);
// Closes the minimap when it is open.
void close_minimap(stalvorn::World& w);

}  // namespace missions
