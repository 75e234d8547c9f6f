#pragma once
// What the solver knows about a level before it searches: the terrain without
// pieces, the destinations, and for every cell how many pushes a lone box
// needs at least to reach a destination.

#include <cstdint>
#include <vector>

#include "level/board.h"

namespace quendle {

inline constexpr int kCellCount = kRows * kCols;
inline constexpr std::uint16_t kFar = 0xFFFF;  // no destination can be reached

inline int CellIndex(int row, int col) { return row * kCols + col; }
inline int RowOf(int cell) { return cell / kCols; }
inline int ColOf(int cell) { return cell % kCols; }

// Pushes a lone box needs at least from each cell to `destination`, moving
// only through `open` cells (kCellCount of them) with the figure behind it.
std::vector<std::uint16_t> PushDistances(const std::vector<bool>& open, int destination);

struct SolverLevel {
    explicit SolverLevel(const Board& start);

    Board start;  // the level as loaded; piece types and sizes come from here
    int boxCount = 0, blockCount = 0, turnstileCount = 0, cursorCount = 0;
    bool hasBlocks = false;
    std::vector<int> destinations;  // cells inside the drawn board
    // Every box must end on a destination: only then is a stuck box a lost level.
    bool boxesMatchDestinations = false;

    // Cells a box or figure may ever stand on: not outside, not a pyramid, not a
    // turnstile centre, and not water unless a sinking block may turn it to floor.
    std::vector<bool> open;
    // pushesTo[d][cell]: pushes a lone box on cell needs to reach destination d.
    std::vector<std::vector<std::uint16_t>> pushesTo;
    std::vector<std::uint16_t> nearest;  // minimum over the destinations

    // Dead square: a box there can never reach a destination.
    bool Dead(int cell) const { return boxesMatchDestinations && nearest[cell] == kFar; }
};

}  // namespace quendle
