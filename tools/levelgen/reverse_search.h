#pragma once
// Depth by construction: starting from a solved position, pieces are pulled
// back one push at a time, breadth first, so every position found is as many
// pushes from the solution as its layer says. A pull is accepted only when
// the game's own move rules, run forwards from the position before it, give
// back the position after it; so boxes, blocks that sink, turnstiles and
// several figures all follow exactly the rules the player has.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "level/board.h"

namespace quendle::levelgen {

// A level in its solved position: every box on a destination, and blocks
// that have sunk where the player must sink them (Width 0, their cells floor).
struct SolvedLevel {
    Board board;
    Grid terrain{};                                // with water under the sunk blocks
    std::array<int, kMaxBlocks + 1> blockWidth{};  // each block's width, sunk or not
};

// Builds a SolvedLevel from a loaded board whose pieces stand solved. The
// blocks listed in `sunk` (numbers) are taken as sunk where they stand: their
// cells must be water in the board. Throws std::invalid_argument when the
// board is not solved or a sunk block is not on water.
SolvedLevel MakeSolvedLevel(const Board& board, const std::vector<int>& sunk = {});

// A compact key of a position: boxes (as a set), blocks, turnstile
// orientations and each figure's reach (the first cell it can walk to).
using PositionKey = std::string;

struct SearchNode {
    PositionKey key;
    int parent = -1;    // the node one push nearer the solution; -1 for a start
    int depth = 0;      // pushes to the solution
    int figure = 0;     // the forward push from this node: which figure,
    int fromCell = 0;   // where it stands (row * kCols + col),
    int direction = 0;  // and which way it moves
};

struct ReverseOptions {
    std::size_t maxPositions = 200'000;
    double seconds = 20.0;
    // 0: every position of a layer is pulled further (depths are exact).
    // Otherwise only this many of each layer, those whose pieces stand
    // farthest from where they end: bigger levels get deep at the price of
    // depths that are only upper bounds of the fewest pushes.
    std::size_t beamWidth = 0;
    std::uint32_t seed = 1;  // breaks ties in the beam
};

class ReverseSearch {
public:
    explicit ReverseSearch(SolvedLevel level);

    // Runs the search; true when every position that can reach the solution
    // was found (then a push out of the set is a dead end for certain). A
    // search with a beam is never complete.
    bool Run(const ReverseOptions& options);

    const std::vector<SearchNode>& nodes() const { return nodes_; }
    bool complete() const { return complete_; }
    int Find(const PositionKey& key) const;

    // The board of a node, with each figure on the first cell of its reach.
    Board BoardOf(int node) const;
    PositionKey KeyOf(const Board& board) const;

    // The move letters from a node's position to the solution; empty when
    // the walk between two pushes fails (figures in each other's way).
    std::string SolutionFrom(int node) const;

    const SolvedLevel& level() const { return level_; }

private:
    void Expand(int node);
    int Spread(const Board& board) const;

    SolvedLevel level_;
    Board empty_;              // terrain with water under sunk blocks, no pieces
    std::vector<int> toGoal_;  // pushes of a lone box from each cell to a destination, roughly
    std::vector<SearchNode> nodes_;
    std::unordered_map<PositionKey, int> index_;
    bool complete_ = false;
};

// The cells a figure can walk to (row * kCols + col), in an order that starts
// at its own cell; `previous` gets the cell each was reached from.
std::vector<int> Reach(const Board& board, int figure, std::vector<int>* previous = nullptr);

// Whether a figure may stand on the cell: floor or destination, nothing on it.
bool Walkable(const Board& board, int row, int col);

}  // namespace quendle::levelgen
