/*
 * Scans the drawn part of the grid for a destination without a box. The clamps keep a bad
 * BoardWidth or BoardHeight inside the fixed grid arrays.
 */
#include "play/level_completion.h"

#include <algorithm>

namespace quendle {

bool IsSolved(const Board& board) {
    const int rows = std::clamp(board.BoardHeight, 0, kRows);
    const int cols = std::clamp(board.BoardWidth, 0, kCols);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            if (board.TerrainGrid[row][col] == kDestination && !IsBoxCode(board.ObjectGrid[row][col])) return false;
    return true;
}

}  // namespace quendle
