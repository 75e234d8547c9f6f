#pragma once
// What both searches share: the level, the key codec, the limits, the dead
// position tests and the lower bounds.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "level/board.h"
#include "solver/position_key.h"
#include "solver/solver.h"
#include "solver/solver_level.h"

namespace quendle {

using SolverClock = std::chrono::steady_clock;

struct SearchLimits {
    SolverClock::time_point deadline;
    std::size_t maxPositions = 0;
    const std::atomic<bool>* cancel = nullptr;

    // Why the search must stop now, or kSolved when it may go on.
    SolveStatus Expired() const {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return SolveStatus::kCancelled;
        return SolverClock::now() >= deadline ? SolveStatus::kOutOfTime : SolveStatus::kSolved;
    }
};

struct SearchOutcome {
    SolveStatus status = SolveStatus::kOutOfTime;
    std::string letters;
    std::uint64_t positions = 0;
    bool pushOptimal = false;  // no solution has fewer pushes
};

class SearchContext {
public:
    explicit SearchContext(const Board& start) : level(start), codec(level) {}

    // A position no sequence of moves can solve: a box on a dead square, or a
    // 2x2 square of boxes and fixed walls with a box off its destination.
    bool DeadPosition(const Board& board, const std::uint8_t* key) const;

    // Pushes still needed at least: each box to its nearest destination. Each
    // move changes it by at most one, so it never overestimates moves either.
    int NearestBound(const std::uint8_t* key) const;
    // Pushes still needed at least, boxes and destinations paired one to one;
    // kNoMatch when no pairing exists.
    int MatchingBound(const std::uint8_t* key) const;

    SolverLevel level;
    PositionCodec codec;

private:
    bool FixedWall(int row, int col) const { return !Board::InGrid(row, col) || !level.open[CellIndex(row, col)]; }
    bool Frozen2x2(const Board& board, int row, int col) const;
};

// Cells the current figure can walk to without pushing anything, from its
// cell, in order of distance; `previous` gives the way back (kCellCount-sized).
void FigureReach(const Board& board, int from, std::vector<int>& reached, std::vector<int>& previous);

}  // namespace quendle
