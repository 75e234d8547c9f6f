#pragma once
// A quick look at a position for pieces that make it lost for good:
// boxes on dead squares (no push sequence takes a lone box from there to a
// destination), frozen boxes off destinations (held on both axes by walls,
// dead squares and other frozen boxes), boxes off destinations and blocks on
// destinations that no figure can ever come next to again, and blocks that
// can never move again while they cover a destination. Water counts as a
// wall where no block that can still move can be pushed to lie wholly on
// it; the cells of frozen blocks count as walls, and so do the arms of a
// turnstile that can never turn again (walls, pyramids or frozen blocks
// where its arms would sweep or land). It only answers "lost" when the
// level can surely no longer be solved; a position it passes may still be
// lost. The box rules apply when boxes and destinations are equal in number:
// with spare boxes any box may stay where it is.

#include <bitset>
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

// What the blocks, water and turnstiles of a position leave open to boxes,
// by the same reckoning: cells (row * kCols + col) a box may yet stand on,
// those of them that are no water, the fewest pushes that sink a block
// (kNever when none can), the blocks that can still move, and each place on
// water such a block can be pushed to with the pushes it takes at least.
// Boxes and figures play no part in it.
struct TerrainOutlook {
    static constexpr int kNever = 1 << 20;
    struct SinkSpot {
        BlockRecord place;
        int pushes = 0;
    };
    std::bitset<kRows * kCols> open, dry;
    int sinkPushes = kNever;
    int movableBlocks = 0;
    std::vector<SinkSpot> sinkSpots;
};
TerrainOutlook LookAtTerrain(const Board& position);

}  // namespace quendle
