#pragma once
// Selecting the next figure.

#include "level/board.h"

namespace quendle {

// Makes the next figure current, after the last one the first again. Returns
// false and changes nothing when the level has fewer than two figures (or no
// current figure). Drawing the change is the caller's.
bool NextCursor(Board& board);

}  // namespace quendle
