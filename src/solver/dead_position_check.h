#pragma once
// A quick look at a position for pieces that make it lost for good:
// boxes on dead squares (no push sequence takes a lone box from there to a
// destination), frozen boxes off destinations (held on both axes by walls,
// dead squares and other frozen boxes), and blocks that can never move again
// while they cover a destination. Water counts as a wall where no block that
// can still move fits wholly onto it, and so do the cells of frozen blocks.
// It only answers "lost" when the level can surely no longer be solved; a
// position it passes may still be lost. The box rules apply when boxes and
// destinations are equal in number: with spare boxes any box may stay where
// it is.

#include <vector>

#include "level/board.h"

namespace quendle {

struct LostBox {
    int row = 0, col = 0;
    bool operator==(const LostBox&) const = default;
};

// The cells of the boxes and blocks that make the position unsolvable (every
// cell of such a block), in reading order; empty when none was found.
std::vector<LostBox> FindLostBoxes(const Board& position);

}  // namespace quendle
