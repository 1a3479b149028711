#include "battle/register.h"

#include "battle/look_register.h"

void register_battle(stalvorn::Registry& r) { register_battle_look(r); }
