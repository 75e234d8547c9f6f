#include "solver/box_level.h"

namespace quendle {

bool BoxLevel::Fits(const Board& board) {
    if (board.CursorCount != 1 || board.TurnstileCount != 0) return false;
    for (int n = 1; n <= board.BlockCount; ++n)
        if (board.Blocks[n].Width > 0) return false;
    int destinations = 0;
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            // The game counts destinations in the drawn board only; one outside
            // it would make the two counts differ, so leave such levels alone.
            if (board.TerrainGrid[row][col] != kDestination) continue;
            if (row >= board.BoardHeight || col >= board.BoardWidth) return false;
            ++destinations;
        }
    // Every piece must stand where the flat arrays have a cell for it.
    auto standable = [&](int row, int col) {
        return Board::InGrid(row, col) && board.TerrainGrid[row][col] >= 0 && board.TerrainGrid[row][col] < kWater;
    };
    for (int n = 1; n <= board.BoxCount; ++n)
        if (!standable(board.Boxes[n].Row, board.Boxes[n].Col)) return false;
    if (board.CurrentCursor != 1 || !standable(board.Cursors[1].Row, board.Cursors[1].Col)) return false;
    return destinations == board.BoxCount && destinations > 0;
}

BoxLevel::BoxLevel(const SolverLevel& solverLevel)
    : level(solverLevel),
      boxCount(solverLevel.boxCount),
      compact(kCellCount, -1),
      goal(kCellCount, false),
      neighbour(static_cast<std::size_t>(kCellCount) * 4, kNoNeighbour),
      tunnel(static_cast<std::size_t>(kCellCount) * 4, false) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!level.open[cell]) continue;
        compact[cell] = static_cast<int>(openCells.size());
        openCells.push_back(cell);
    }
    for (const int d : level.destinations) goal[d] = true;
    for (const int cell : openCells)
        for (int d = 0; d < 4; ++d) {
            const int row = RowOf(cell) + kDirRow[d], col = ColOf(cell) + kDirCol[d];
            if (Board::InGrid(row, col) && level.open[CellIndex(row, col)])
                neighbour[static_cast<std::size_t>(cell) * 4 + d] = CellIndex(row, col);
        }
    for (const int cell : openCells)
        for (int d = 0; d < 4; ++d)
            tunnel[static_cast<std::size_t>(cell) * 4 + d] =
                Wall(Next(cell, (d + 1) % 4)) && Wall(Next(cell, (d + 3) % 4));
}

void BoxGrid::Place(const BoxLevel& level, const std::vector<int>& boxCells) {
    // Only the cells of the boxes placed before hold a box number.
    for (const int cell : cells) at[cell] = -1;
    cells = boxCells;
    onGoal = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        at[cells[i]] = static_cast<int>(i);
        if (level.goal[cells[i]]) ++onGoal;
    }
}

void BoxGrid::Move(const BoxLevel& level, int from, int to) {
    const int box = at[from];
    at[from] = -1;
    at[to] = box;
    cells[box] = to;
    onGoal += (level.goal[to] ? 1 : 0) - (level.goal[from] ? 1 : 0);
}

namespace {

constexpr int kWallMark = -2;  // a frozen box under test stands in as a wall

struct FreezeCheck {
    const BoxLevel& level;
    BoxGrid& boxes;
    std::vector<int> frozen;  // boxes found frozen while every caller is frozen too
    int shut = kNoNeighbour;  // an empty cell taken to be shut in for good

    bool Blocks(int cell) const { return level.Wall(cell) || boxes.at[cell] == kWallMark; }

    bool BlockedOnAxis(int cell, int d) {
        const int ahead = level.Next(cell, d), behind = level.Next(cell, d + 2);
        if (shut != kNoNeighbour && (ahead == shut || behind == shut)) {
            // The figure never stands on the shut cell: the box can only be
            // pushed into it, from the other side, and not at all when that
            // would lose the level.
            const int other = ahead == shut ? behind : ahead;
            return Blocks(other) || level.Dead(shut) || (boxes.at[other] >= 0 && Frozen(other));
        }
        if (Blocks(ahead) || Blocks(behind)) return true;
        if (level.Dead(ahead) && level.Dead(behind)) return true;
        if (boxes.at[ahead] >= 0 && Frozen(ahead)) return true;
        return boxes.at[behind] >= 0 && Frozen(behind);
    }

    bool Frozen(int cell) {
        const std::size_t mark = frozen.size();
        const int box = boxes.at[cell];
        boxes.at[cell] = kWallMark;
        const bool result = BlockedOnAxis(cell, 0) && BlockedOnAxis(cell, 1);
        boxes.at[cell] = box;
        if (result) {
            frozen.push_back(cell);
        } else {
            frozen.resize(mark);
        }
        return result;
    }
};

}  // namespace

bool FreezeDeadlock(const BoxLevel& level, BoxGrid& boxes, int cell) {
    FreezeCheck check{level, boxes, {}};
    if (!check.Frozen(cell)) return false;
    for (const int frozen : check.frozen)
        if (!level.goal[frozen]) return true;
    return false;
}

bool BoxFrozen(const BoxLevel& level, BoxGrid& boxes, int cell) {
    FreezeCheck check{level, boxes, {}};
    return check.Frozen(cell);
}

bool ShutCellDeadlock(const BoxLevel& level, BoxGrid& boxes, int cell, int figure) {
    for (int d = 0; d < 4; ++d) {
        const int shut = level.Next(cell, d);
        if (shut == kNoNeighbour || shut == figure || boxes.at[shut] >= 0) continue;
        bool closed = true;
        for (int e = 0; e < 4 && closed; ++e) {
            const int next = level.Next(shut, e);
            closed = next == kNoNeighbour || boxes.at[next] >= 0;
        }
        if (!closed) continue;
        FreezeCheck check{level, boxes, {}, shut};
        bool allFrozen = true;
        for (int e = 0; e < 4 && allFrozen; ++e) {
            const int next = level.Next(shut, e);
            allFrozen = next == kNoNeighbour || check.Frozen(next);
        }
        if (!allFrozen) continue;
        // A destination nothing can reach any more, or a box that never moves off its square.
        if (level.goal[static_cast<std::size_t>(shut)]) return true;
        for (const int frozen : check.frozen)
            if (!level.goal[frozen]) return true;
    }
    return false;
}

bool DeadPush(const BoxLevel& level, BoxGrid& boxes, int pushedTo) {
    return level.Dead(pushedTo) || FreezeDeadlock(level, boxes, pushedTo);
}

}  // namespace quendle
