#include "battle/register.h"

void register_battle_field(stalvorn::Registry& r) { (void)r; }
