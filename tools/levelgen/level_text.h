#pragma once
// A generated position written as plain level lines, and its tidying.

#include <string>
#include <vector>

#include "level/board.h"

namespace quendle::levelgen {

// Terrain rows ("F") and pieces ("B", "K", "D", "C", in that order) of the
// board's position; sunk blocks are left out, their cells are floor.
std::vector<std::string> LevelLines(const Board& board);

// Walls up floor that nothing uses: cells the figures cannot reach and no
// piece stands on, and dead-end pockets that the solution never enters.
// Then crops the board to its cells plus a frame of one. The solution
// still solves the tidied level.
Board Tidy(const Board& board, const std::string& solution);

}  // namespace quendle::levelgen
