#pragma once
// The first cell (lowest number) of the area a figure can walk to, which
// names the area in a position's key. Found by a walk over the area, or,
// after a box push, from the area before the push where the push cannot
// have split it.

#include <cstdint>
#include <vector>

#include "level/board.h"

namespace quendle {

// Cells a figure may step onto: floor or destination with nothing on it.
bool Walkable(const Board& board, int row, int col);

class FirstCellFinder {
public:
    // The walk from `from`. Cells are marked with a new number each time,
    // so nothing is cleared between calls.
    int operator()(const Board& board, int from);

private:
    std::vector<std::uint32_t> seen_;
    std::uint32_t generation_ = 0;
    std::vector<int> queue_;
};

class AreaBeforePush {
public:
    // The area of the one figure before its pushes (its own cell included).
    void Remember(const std::vector<int>& area);
    // After a push that changed only `changed` cells (the figure now on
    // `figureCell`): the first cell of the figure's area, or -1 when the push
    // may have split the area or opened a new part to it, which only a walk
    // can tell.
    int FirstCellAfter(const Board& after, const std::vector<int>& changed, int figureCell) const;

private:
    bool InArea(int cell) const { return inArea_[cell] == generation_; }
    // Whether the free cells next to `cell` are joined round it without it.
    static bool StaysJoinedWithout(const Board& board, int cell, int figureCell);

    const std::vector<int>* area_ = nullptr;
    std::vector<std::uint32_t> inArea_;
    std::uint32_t generation_ = 0;
    int first_ = 0;
};

// After figure 1 (the only one) stepped from `from` and pushed `object`: the
// first cell of its area from `area` before the push, where the push changed
// a few cells only (a box's two cells, or a turnstile's arm places, and the
// figure's cells); -1 when a walk must tell (a block push, or a change it
// cannot judge). `changed` is room for the changed cells.
int FirstCellAfterPush(const AreaBeforePush& area, const Board& after, int object, int from, std::vector<int>& changed);

}  // namespace quendle
