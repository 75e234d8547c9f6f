#pragma once
// Whether the level is solved.

#include "level/board.h"

namespace quendle {

// True when every destination in the drawn board (rows below BoardHeight,
// columns below BoardWidth) holds a box. A destination under a block, a
// turnstile arm or a figure is not covered. A level without any destination
// counts as solved: the game asks only after a box push, so such a level ends
// with its first push.
bool IsSolved(const Board& board);

}  // namespace quendle
