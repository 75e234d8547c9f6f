/*
 * Holds the dead-position tests, the push lower bounds and the figure's walking area that the
 * searches share. Box cells are read from the key through the codec, while terrain and objects are
 * read from the board. The key and board passed together must therefore describe the same
 * position. Both bounds and the dead test return their neutral answer (0, or not dead) when boxes
 * do not match destinations.
 */
#include "solver/search_context.h"

#include <algorithm>

#include "solver/matching.h"

namespace quendle {

bool SearchContext::Frozen2x2(const Board& board, int row, int col) const {
    // True only when each cell of the 2x2 square at (row, col) is a fixed wall or a box, and at
    // least one of its boxes is off a destination; a square of walls alone, or one whose boxes all
    // sit on destinations, is not dead.
    bool offDestination = false;
    for (int dr = 0; dr < 2; ++dr)
        for (int dc = 0; dc < 2; ++dc) {
            const int r = row + dr, c = col + dc;
            if (FixedWall(r, c)) continue;
            if (!IsBoxCode(board.ObjectGrid[r][c])) return false;
            if (board.TerrainGrid[r][c] != kDestination) offDestination = true;
        }
    return offDestination;
}

bool SearchContext::DeadPosition(const Board& board, const std::uint8_t* key) const {
    if (!level.boxesMatchDestinations) return false;
    for (int i = 0; i < level.boxCount; ++i) {
        const int cell = codec.BoxCell(key, i);
        if (level.Dead(cell)) return true;
    }
    // Boxes only move when the figure pushes them, so a box that is held in
    // both directions by walls and such boxes never moves again.
    for (int i = 0; i < level.boxCount; ++i) {
        const int cell = codec.BoxCell(key, i);
        const int row = RowOf(cell), col = ColOf(cell);
        if (board.TerrainGrid[row][col] == kDestination) continue;
        // Tests the four squares that hold the box, with the box at each corner; a box at (5,5)
        // checks squares starting at (4,4), (4,5), (5,4) and (5,5).
        if (Frozen2x2(board, row - 1, col - 1) || Frozen2x2(board, row - 1, col) || Frozen2x2(board, row, col - 1) ||
            Frozen2x2(board, row, col))
            return true;
    }
    return false;
}

int SearchContext::NearestBound(const std::uint8_t* key) const {
    if (!level.boxesMatchDestinations) return 0;
    int total = 0;
    for (int i = 0; i < level.boxCount; ++i) {
        const int distance = level.nearest[codec.BoxCell(key, i)];
        // One box that can reach no destination makes the whole position unsolvable, so the sum
        // stops there.
        if (distance == kFar) return kNoMatch;
        total += distance;
    }
    return total;
}

int SearchContext::MatchingBound(const std::uint8_t* key) const {
    if (!level.boxesMatchDestinations) return 0;
    const auto n = static_cast<std::size_t>(level.boxCount);
    // cost[i][j] is the pushes box i needs to reach destination j, with kNoMatch where j cannot be
    // reached.
    std::vector<std::vector<int>> cost(n, std::vector<int>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const int cell = codec.BoxCell(key, static_cast<int>(i));
        for (std::size_t j = 0; j < n; ++j) {
            const std::uint16_t d = level.pushesTo[j][cell];
            cost[i][j] = d == kFar ? kNoMatch : d;
        }
    }
    return MinimumMatching(cost);
}

void FigureReach(const Board& board, int from, std::vector<int>& reached, std::vector<int>& previous) {
    reached.clear();
    // Here -2 marks a cell not yet reached and -1 marks the start. The queue is breadth-first, so
    // cells enter `reached` by distance. The start is included even though the figure stands on
    // it.
    previous.assign(kCellCount, -2);
    previous[from] = -1;
    reached.push_back(from);
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const int cell = reached[i];
        for (int d = 0; d < 4; ++d) {
            const int row = RowOf(cell) + kDirRow[d], col = ColOf(cell) + kDirCol[d];
            if (!Board::InGrid(row, col)) continue;
            const int terrain = board.TerrainGrid[row][col];
            // Negative terrain, terrain at kWater or above, and any object all stop the walk.
            if (terrain < 0 || terrain >= kWater || board.ObjectGrid[row][col] != kEmpty) continue;
            const int next = CellIndex(row, col);
            if (previous[next] != -2) continue;
            previous[next] = cell;
            reached.push_back(next);
        }
    }
}

}  // namespace quendle
