#pragma once
// A quick look at a position for boxes that can never reach a destination:
// boxes on dead squares (no push sequence takes a lone box from there to a
// destination) and frozen boxes off destinations (held on both axes by walls,
// dead squares and other frozen boxes). It only answers "lost" when the level
// can surely no longer be solved; a position it passes may still be lost.
// It applies when boxes and destinations are equal in number: with spare
// boxes any box may stay where it is.

#include <vector>

#include "level/board.h"

namespace quendle {

struct LostBox {
    int row = 0, col = 0;
    bool operator==(const LostBox&) const = default;
};

// The boxes that make the position unsolvable, in reading order; empty when
// none was found.
std::vector<LostBox> FindLostBoxes(const Board& position);

}  // namespace quendle
