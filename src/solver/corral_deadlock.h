#pragma once
// Closed-off areas that prove a position lost. Take the boxes round an area
// the figure cannot reach and remove every other box: each push those boxes
// get on the way to a solution is still possible without the others (the
// figure only walks more freely), up to the first push that takes one of them
// out of the area and its rim. So when the boxes alone can neither bring one
// out nor all reach destinations, the position is lost, and so is every later
// position with these boxes in place and the figure on the same side of them.

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "solver/box_level.h"
#include "solver/fixed_key_set.h"

namespace quendle {

// Box sets proven lost, each with the cells the figure may stand on for the
// proof to hold: a small table that prunes later positions holding one.
class DeadPatterns {
public:
    struct Pattern {
        std::vector<int> boxes;  // cells, in increasing order
        std::vector<bool> zone;  // by compact cell number
    };

    explicit DeadPatterns(const BoxLevel& level, std::size_t capacity = 4096);

    // Keeps a pattern unless it is known already or the table is full.
    void Add(Pattern pattern);
    // Whether some pattern with a box on `cell` is held by `boxes`, the
    // figure on `figure` (any cell of its area).
    bool Holds(const BoxGrid& boxes, int cell, int figure) const;
    std::size_t Size() const { return patterns_.size(); }

private:
    const BoxLevel& level_;
    std::size_t capacity_;
    std::vector<Pattern> patterns_;
    std::vector<std::vector<std::uint32_t>> byCell_;  // the patterns with a box on each cell
};

class CorralProver {
public:
    // Positions a proof may look at before it gives up.
    static constexpr std::size_t kNodeLimit = 100;
    // Areas remembered as not proven, before the memory starts again.
    static constexpr std::size_t kFailedLimit = 1 << 16;

    explicit CorralProver(const BoxLevel& level, std::size_t nodeLimit = kNodeLimit);

    // Whether the boxes next to `area` (free cells the figure cannot reach),
    // the figure on `figure`, lose the level on their own. When lost,
    // `learned` holds the pattern that proves it. The answer depends on the
    // position alone, so threads that remember different areas agree.
    bool Lost(const BoxGrid& boxes, std::span<const int> area, int figure, DeadPatterns::Pattern& learned);

private:
    // Whether `rim` alone, the figure on `figure`, can neither bring a box
    // out of the marked region nor put every box on a destination.
    bool Search(const std::vector<int>& rim, int figure);
    // The boxes of grid_ in increasing order and the figure's cell.
    const std::uint16_t* Key(int figure);

    const BoxLevel& level_;
    std::size_t nodeLimit_;
    Walker walker_, nextWalker_;
    BoxGrid grid_;
    std::vector<std::uint32_t> region_;  // stamp: a cell of the area or its rim
    std::uint32_t stamp_ = 0;
    std::vector<int> cells_;
    std::vector<std::uint16_t> key_;
    // As reached (in order: the queue of positions to take), and with the
    // figure's area found.
    FixedKeySet seen_, expanded_;
    std::vector<std::pair<int, int>> pushes_;
    std::unordered_set<std::uint64_t> failed_;  // hashes of areas, their boxes and the figure's side
};

}  // namespace quendle
