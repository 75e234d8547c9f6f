/*
 * Finds the lowest-numbered cell of a figure's walkable area, either by a breadth-first walk or,
 * after a box or turnstile push, by patching the area remembered before the push. FirstCellFinder
 * and AreaBeforePush stamp cells with a generation number, so marks need no clearing between
 * calls. Remember must run before FirstCellAfter, and the remembered vector must outlive those
 * calls. Whenever the patch cannot be sure the area stayed one piece and gained no new part, it
 * answers -1 and the caller must walk.
 */
#include "solver/figure_area.h"

#include <algorithm>
#include <array>

#include "solver/solver_level.h"

namespace quendle {

bool Walkable(const Board& board, int row, int col) {
    if (!Board::InGrid(row, col)) return false;
    const int terrain = board.TerrainGrid[row][col];
    // Terrain below zero or from kWater up is not walkable, and neither is any cell holding an
    // object.
    return terrain >= 0 && terrain < kWater && board.ObjectGrid[row][col] == kEmpty;
}

int FirstCellFinder::operator()(const Board& board, int from) {
    if (seen_.empty()) seen_.assign(kCellCount, 0);
    // When the generation wraps to zero, old marks could equal it, so all marks are cleared once
    // and counting restarts at 1.
    if (++generation_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        generation_ = 1;
    }
    int first = from;
    queue_.assign(1, from);
    seen_[from] = generation_;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const int cell = queue_[i];
        first = std::min(first, cell);
        for (int d = 0; d < 4; ++d) {
            const int row = RowOf(cell) + kDirRow[d], col = ColOf(cell) + kDirCol[d];
            if (!Walkable(board, row, col)) continue;
            const int next = CellIndex(row, col);
            if (seen_[next] == generation_) continue;
            seen_[next] = generation_;
            queue_.push_back(next);
        }
    }
    return first;
}

void AreaBeforePush::Remember(const std::vector<int>& area) {
    if (inArea_.empty()) inArea_.assign(kCellCount, 0);
    if (++generation_ == 0) {
        std::fill(inArea_.begin(), inArea_.end(), 0);
        generation_ = 1;
    }
    area_ = &area;
    first_ = kCellCount;
    for (const int cell : area) {
        inArea_[cell] = generation_;
        first_ = std::min(first_, cell);
    }
}

int AreaBeforePush::FirstCellAfter(const Board& after, const std::vector<int>& changed, int figureCell) const {
    auto free = [&](int row, int col) {
        return Walkable(after, row, col) || (Board::InGrid(row, col) && CellIndex(row, col) == figureCell);
    };
    int first = first_;
    bool firstGone = false;
    for (const int cell : changed) {
        const bool nowFree = free(RowOf(cell), ColOf(cell));
        if (InArea(cell) && !nowFree) {
            // Taken: the area stays whole when the cells round it still join.
            if (!StaysJoinedWithout(after, cell, figureCell)) return -1;
            // If the area's first cell was covered, the minimum must be found again after the
            // loop.
            firstGone = firstGone || cell == first_;
        } else if (!InArea(cell) && nowFree) {
            // Freed: it joins the area through a neighbour that stays in it,
            // and must not open a part the area did not hold.
            bool joins = false;
            for (int d = 0; d < 4; ++d) {
                const int row = RowOf(cell) + kDirRow[d], col = ColOf(cell) + kDirCol[d];
                if (!free(row, col)) continue;
                const int next = CellIndex(row, col);
                // A free neighbour outside the area that is not itself a changed cell means the
                // push opened floor the area never held, so only a walk can tell.
                if (!InArea(next) && std::find(changed.begin(), changed.end(), next) == changed.end()) return -1;
                joins = joins || InArea(next);
            }
            if (!joins) return -1;
            first = std::min(first, cell);
        }
    }
    // Recount from the changed cells now freed and the remembered cells still free.
    if (firstGone) {
        first = kCellCount;
        for (const int cell : changed)
            if (!InArea(cell) && free(RowOf(cell), ColOf(cell))) first = std::min(first, cell);
        for (const int cell : *area_)
            if (free(RowOf(cell), ColOf(cell))) first = std::min(first, cell);
    }
    return first;
}

bool AreaBeforePush::StaysJoinedWithout(const Board& board, int cell, int figureCell) {
    // The eight cells round `cell` in order; each is next to the one before.
    static constexpr std::array<int, 8> kRingRow = {-1, -1, 0, 1, 1, 1, 0, -1};
    static constexpr std::array<int, 8> kRingCol = {0, 1, 1, 1, 0, -1, -1, -1};
    std::array<bool, 8> free{};
    for (int i = 0; i < 8; ++i) {
        const int row = RowOf(cell) + kRingRow[i], col = ColOf(cell) + kRingCol[i];
        free[i] = Walkable(board, row, col) || (Board::InGrid(row, col) && CellIndex(row, col) == figureCell);
    }
    // Runs of free cells round the ring are joined; count those that hold a
    // cell next to `cell` (even places).
    int runs = 0;
    int start = 0;
    while (start < 8 && free[start]) ++start;
    // With all eight free, the neighbours join round the ring.
    if (start == 8) return true;
    for (int k = 1; k <= 8; ++k) {
        const int i = (start + k) % 8;
        if (!free[i]) continue;
        bool touches = false;
        int j = i;
        // Walks one run of free cells and advances k as well, so the outer loop skips the run; an
        // even ring place is a side neighbour.
        for (; free[j] && k <= 8; j = (j + 1) % 8, ++k) touches = touches || j % 2 == 0;
        runs += touches ? 1 : 0;
    }
    // Example: with only places 0 and 4 free (the cells above and below), there are two runs, so
    // covering `cell` may split them.
    return runs <= 1;
}

int FirstCellAfterPush(const AreaBeforePush& area, const Board& after, int object, int from,
                       std::vector<int>& changed) {
    const int figureCell = CellIndex(after.Cursors[1].Row, after.Cursors[1].Col);
    // The figure's old cell and its new cell are both among the changed cells.
    changed.assign({from, figureCell});
    if (IsBoxCode(object)) {
        const BoxRecord& box = after.Boxes[object - kBoxBase];
        changed.push_back(CellIndex(box.Row, box.Col));
    } else if (IsTurnstileCode(object)) {
        const TurnstileRecord& t = after.Turnstiles[object - kTurnstileBase];
        for (int d = 0; d < 4; ++d)
            if (Board::InGrid(t.Row + kDirRow[d], t.Col + kDirCol[d]))
                changed.push_back(CellIndex(t.Row + kDirRow[d], t.Col + kDirCol[d]));
    } else {
        // Any other object gets -1, so the caller walks.
        return -1;
    }
    return area.FirstCellAfter(after, changed, figureCell);
}

}  // namespace quendle
