#pragma once
// A level of boxes only: one figure, no blocks, no turnstiles, as many boxes
// as destinations. Such levels are searched push by push on flat arrays, which
// is many times faster than playing every push on a Board. Everything here
// follows the game's move rules for these pieces: a box moves onto floor or a
// destination, never into water, a pyramid or another object.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "level/board.h"
#include "solver/solver_level.h"

namespace quendle {

inline constexpr int kNoNeighbour = -1;

class BoxLevel {
public:
    // Whether the search on boxes alone follows the game's rules for this level.
    static bool Fits(const Board& board);
    explicit BoxLevel(const SolverLevel& level);

    const SolverLevel& level;
    int boxCount = 0;
    // Cells a box or the figure may stand on, and the compact number of each
    // (the bit of the cell in a stored position); -1 for other cells.
    std::vector<int> openCells;
    std::vector<int> compact;
    std::vector<bool> goal;
    // neighbour[cell * 4 + d]: the open cell one step in direction d, or kNoNeighbour.
    std::vector<int> neighbour;
    // tunnel[cell * 4 + d]: walls on both sides of the cell across direction d.
    std::vector<bool> tunnel;

    int Next(int cell, int d) const {
        return neighbour[static_cast<std::size_t>(cell) * 4 + static_cast<std::size_t>(d)];
    }
    bool Wall(int cell) const { return cell == kNoNeighbour; }
    bool Dead(int cell) const { return level.Dead(cell); }
};

// The boxes of one position on the grid: a box number per cell, -1 if none.
struct BoxGrid {
    std::vector<int> at = std::vector<int>(kCellCount, -1);  // a box number on `cells` only
    std::vector<int> cells;                                  // cell of box i
    int onGoal = 0;

    void Move(const BoxLevel& level, int from, int to);
    void Place(const BoxLevel& level, const std::vector<int>& boxCells);
};

// The cells the figure can walk to among the boxes. Marks carry a stamp, so
// nothing is cleared between walks.
class Walker {
public:
    explicit Walker(const BoxLevel& level) : level_(level), stamp_(kCellCount, 0) {}

    // Marks the area of `from` and returns its smallest cell, the figure's
    // place in a stored position: positions that differ only in where the
    // figure stands within one area are the same for a push search.
    int Walk(const BoxGrid& boxes, int from) {
        if (++current_ == 0) {
            std::fill(stamp_.begin(), stamp_.end(), 0);
            current_ = 1;
        }
        queue_.clear();
        queue_.push_back(from);
        stamp_[static_cast<std::size_t>(from)] = current_;
        int smallest = from;
        for (std::size_t i = 0; i < queue_.size(); ++i) {
            const int cell = queue_[i];
            for (int d = 0; d < 4; ++d) {
                const int next = level_.Next(cell, d);
                if (next == kNoNeighbour || boxes.at[next] >= 0 || stamp_[static_cast<std::size_t>(next)] == current_)
                    continue;
                stamp_[static_cast<std::size_t>(next)] = current_;
                queue_.push_back(next);
                smallest = std::min(smallest, next);
            }
        }
        return smallest;
    }
    bool Reached(int cell) const { return stamp_[static_cast<std::size_t>(cell)] == current_; }
    // How many cells the last walk reached, and which.
    std::size_t ReachedCount() const { return queue_.size(); }
    const std::vector<int>& ReachedCells() const { return queue_; }

private:
    const BoxLevel& level_;
    std::vector<std::uint32_t> stamp_;
    std::uint32_t current_ = 0;
    std::vector<int> queue_;
};

// Whether the box just pushed onto `cell` froze with others into a group that
// can never move again while some box of it is off a destination. A box
// blocked along an axis by a wall, by dead squares on both sides or by a
// frozen box cannot move along it; frozen on both axes, it never moves.
bool FreezeDeadlock(const BoxLevel& level, BoxGrid& boxes, int cell);

// Whether the box on `cell` can never move again, by the same test.
bool BoxFrozen(const BoxLevel& level, BoxGrid& boxes, int cell);

// Whether the box just pushed onto `cell`, the figure now on `figure`, shut
// in an empty cell next to it with walls and boxes that can never move again
// while the cell stays empty (boxes diagonal to each other round a corner,
// say), and the level is lost: the cell is a destination, or one of those
// boxes is off a destination.
bool ShutCellDeadlock(const BoxLevel& level, BoxGrid& boxes, int cell, int figure);

// Whether the push that brought a box onto `pushedTo` lost the level: the
// box stands on a dead square or froze.
bool DeadPush(const BoxLevel& level, BoxGrid& boxes, int pushedTo);

}  // namespace quendle
