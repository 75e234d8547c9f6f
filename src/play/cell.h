#pragma once
// A cell of the grid and the steps between cells.

#include "level/board.h"

namespace quendle {

struct Cell {
    int row = 0;
    int col = 0;
    bool operator==(const Cell&) const = default;
};

// Any whole number of quarter turns, counter-clockwise when positive.
inline int Turned(int direction, int quarterTurns) { return ((direction + quarterTurns) % 4 + 4) % 4; }

inline Cell Neighbour(Cell cell, int direction, int steps = 1) {
    const int d = Turned(direction, 0);
    return {cell.row + steps * kDirRow[d], cell.col + steps * kDirCol[d]};
}

inline int TerrainAt(const Board& board, Cell cell) { return board.TerrainAt(cell.row, cell.col); }
inline int ObjectAt(const Board& board, Cell cell) { return board.ObjectAt(cell.row, cell.col); }

}  // namespace quendle
