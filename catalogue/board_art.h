#pragma once
// Pictures and sounds of the research board and the hire cards.

namespace board {

void register_board_assets();

}  // namespace board
