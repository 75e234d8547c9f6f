/*
 * Builds what the searches know before they start from a loaded Board: the piece counts, the
 * destinations inside the drawn board, the cells a box or figure may stand on, and for each
 * destination a table of the fewest pushes a lone box needs from every cell. PushDistances fills
 * one table by a breadth-first walk backwards from a destination, and the constructor keeps each
 * table together with their cell-by-cell minimum.
 */
#include "solver/solver_level.h"

#include <algorithm>
#include <deque>

namespace quendle {

std::vector<std::uint16_t> PushDistances(const std::vector<bool>& open, int destination) {
    // Backwards from the destination: a box reaches cell y from x = y - d by a
    // push when x and the figure's cell x - d are open.
    auto isOpen = [&](int row, int col) { return Board::InGrid(row, col) && open[CellIndex(row, col)]; };
    std::vector<std::uint16_t> dist(kCellCount, kFar);
    std::deque<int> queue{destination};
    dist[destination] = 0;
    while (!queue.empty()) {
        const int y = queue.front();
        queue.pop_front();
        for (int d = 0; d < 4; ++d) {
            const int xr = RowOf(y) - kDirRow[d], xc = ColOf(y) - kDirCol[d];
            // A box on x pushed in direction d lands on y = x + d, which needs both x and the
            // figure's cell x - d open.
            if (!isOpen(xr, xc) || !isOpen(xr - kDirRow[d], xc - kDirCol[d])) continue;
            const int x = CellIndex(xr, xc);
            // Every step costs one push, so the first time the walk reaches a cell is already the
            // fewest pushes.
            if (dist[x] != kFar) continue;
            dist[x] = static_cast<std::uint16_t>(dist[y] + 1);
            queue.push_back(x);
        }
    }
    return dist;
}

SolverLevel::SolverLevel(const Board& board)
    : start(board),
      boxCount(board.BoxCount),
      blockCount(board.BlockCount),
      turnstileCount(board.TurnstileCount),
      cursorCount(board.CursorCount),
      open(kCellCount, false),
      nearest(kCellCount, kFar) {
    start.SavedTerrainGrid = {};
    start.SavedObjectGrid = {};
    for (int n = 1; n <= blockCount; ++n)
        if (board.Blocks[n].Width > 0) hasBlocks = true;

    // Clamping keeps the destination scan inside both the drawn board and the fixed grid.
    const int rows = std::clamp(board.BoardHeight, 0, kRows);
    const int cols = std::clamp(board.BoardWidth, 0, kCols);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            if (board.TerrainGrid[row][col] == kDestination) destinations.push_back(CellIndex(row, col));
    // Dead squares count only when this holds.
    boxesMatchDestinations = boxCount == static_cast<int>(destinations.size());

    for (int cell = 0; cell < kCellCount; ++cell) {
        const int terrain = board.TerrainGrid[RowOf(cell)][ColOf(cell)];
        // Water is open only when some block has a width, since only a block can turn it to floor;
        // negative terrain codes stay closed.
        open[cell] = (terrain >= 0 && terrain < kWater) || (terrain == kWater && hasBlocks);
    }
    // A turnstile's centre never leaves its cell.
    for (int n = 1; n <= turnstileCount; ++n) {
        const TurnstileRecord& t = board.Turnstiles[n];
        if (Board::InGrid(t.Row, t.Col)) open[CellIndex(t.Row, t.Col)] = false;
    }

    for (int destination : destinations) {
        std::vector<std::uint16_t> dist = PushDistances(open, destination);
        // A cell stays kFar only when no destination can be reached from it.
        for (int cell = 0; cell < kCellCount; ++cell) nearest[cell] = std::min(nearest[cell], dist[cell]);
        pushesTo.push_back(std::move(dist));
    }
}

}  // namespace quendle
