#pragma once
// A lower bound on the pushes still needed that knows the blocks, water and
// turnstiles as they stand: boxes are paired with destinations by distances
// through the cells a box may yet reach. With one block left to sink, each
// place it can sink at is weighed on its own (with the pushes that take the
// block there), and so is leaving it dry: boxes that must cross the water
// then all cross where that one block lies. With more blocks, water counts
// open wherever a block can still sink into it, and while some box cannot
// reach a destination over dry cells the fewest pushes that sink a block are
// added. The distances are worked out once for each arrangement of blocks
// and turnstiles met.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "solver/search_context.h"

namespace quendle {

class TerrainBound {
public:
    explicit TerrainBound(const SearchContext& context) : context_(context) {}

    // kNoMatch when no way of pairing boxes with destinations is left: the
    // position is lost.
    int Bound(const Board& position, const std::uint8_t* key);

private:
    // One way the water may end up: the distances it leaves and the block
    // pushes it takes at least.
    struct Outcome {
        std::vector<std::vector<std::uint16_t>> pushesTo;  // [destination][cell]
        int blockPushes = 0;
        bool onlyWhenWaterNeeded = false;  // the block pushes count only then
    };
    struct Arrangement {
        std::vector<Outcome> outcomes;
        std::vector<bool> needsWater;  // a box there reaches no destination over dry cells
    };
    const Arrangement& For(const Board& position, const std::uint8_t* key);

    const SearchContext& context_;
    std::unordered_map<std::string, Arrangement> cache_;
    std::size_t tables_ = 0;  // distance tables held in the cache
    std::vector<std::vector<int>> cost_;
};

}  // namespace quendle
