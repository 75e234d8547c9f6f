#pragma once
// Writing object codes into the grid. A piece only ever clears a cell that
// holds its own code: a level may stack one piece over another, and the
// piece underneath must not be wiped out of the grid by the one on top.

#include "level/board.h"
#include "play/cell.h"

namespace quendle {

inline void PutObject(Board& board, Cell cell, int code) {
    if (Board::InGrid(cell.row, cell.col)) board.ObjectGrid[cell.row][cell.col] = code;
}

inline void ClearObject(Board& board, Cell cell, int code) {
    if (ObjectAt(board, cell) == code) board.ObjectGrid[cell.row][cell.col] = kEmpty;
}

// The cell a turning arm or a pushed piece may enter: part of the level, not
// a pyramid, no object. Water and destinations do not stop it.
inline bool IsFreeForPiece(const Board& board, Cell cell) {
    const int terrain = TerrainAt(board, cell);
    return terrain >= 0 && terrain < kPyramidFirst && ObjectAt(board, cell) == kEmpty;
}

}  // namespace quendle
