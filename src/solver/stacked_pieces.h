#pragma once
// Levels whose file places two pieces on one cell: the later line wins the
// cell, and the earlier piece keeps a record that the move rules never
// reach again. The searches work from the records, so such a level is made
// plain before it is searched.

#include <optional>

#include "level/board.h"

namespace quendle {

// True when some piece's record names a cell that shows another piece.
bool HasStackedPieces(const Board& board);

// The level without its hidden boxes (the others renumbered as the grid
// shows them): the move rules play it letter for letter like the original.
// Nothing when a hidden piece is a figure, a block or a turnstile, whose
// records the move rules still use.
std::optional<Board> WithoutHiddenBoxes(const Board& board);

}  // namespace quendle
