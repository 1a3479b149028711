#include "app/register.h"

void register_game(stalvorn::Registry& r) { (void)r; }
