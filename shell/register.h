#pragma once
#include "platform/world.h"

// Assets, types and rooms of the game shell.
void register_shell(stalvorn::Registry& r);
// The shared helpers' part: help card, badge and particle assets and types.
void register_shell_helpers(stalvorn::Registry& r);
