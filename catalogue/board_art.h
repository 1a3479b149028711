#pragma once
// Pictures and sounds of the research board and the hire cards.
#include "platform/assets.h"

namespace board {

void register_board_assets(stalvorn::Assets& a);

}  // namespace board
