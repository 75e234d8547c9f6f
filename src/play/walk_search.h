#pragma once
// Finding walks for mouse play: the shortest walk of a figure to a free cell,
// and the pushes (with the walks between them) that bring one box to a cell.
// Both only read the board; the answers are move letters for the rules to play.

#include <optional>
#include <string>

#include "level/board.h"
#include "play/cell.h"

namespace quendle {

// A cell a figure can step onto without pushing: terrain 0 .. 98, no object.
bool IsFreeCell(const Board& board, Cell cell);

// The fewest plain steps ("R", "U", "L", "D") that take the figure standing
// on `from` to `to`, going round everything but free cells. Empty when
// `from` is `to`; nothing when `to` cannot be reached.
std::optional<std::string> FindWalk(const Board& board, Cell from, Cell to);

// The moves that push the box on `box` to `target` with the figure standing
// on `figure`, moving nothing else: the fewest pushes, each walk between them shortest.
// Nothing when no such moves exist (or the box is already there).
std::optional<std::string> FindBoxRoute(const Board& board, Cell figure, Cell box, Cell target);

}  // namespace quendle
