#include "solver/dead_position_check.h"

#include <array>
#include <bitset>

namespace quendle {
namespace {

constexpr int kCells = kRows * kCols;

int Index(int row, int col) {
    return row * kCols + col;
}

class LostBoxFinder {
public:
    explicit LostBoxFinder(const Board& board) : board_(board) {
        // Water can turn to floor only while a block is left to sink into it.
        bool blocksLeft = false;
        for (int n = 1; n <= board.BlockCount && n <= kMaxBlocks; ++n)
            blocksLeft = blocksLeft || board.Blocks[n].Width > 0;
        int destinations = 0;
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col) {
                const int terrain = board.TerrainGrid[row][col];
                open_[Index(row, col)] = (terrain >= 0 && terrain < kWater) || (terrain == kWater && blocksLeft);
                if (terrain == kDestination) ++destinations;
            }
        // A turnstile's centre never leaves its cell.
        for (int n = 1; n <= board.TurnstileCount && n <= kMaxTurnstiles; ++n) {
            const TurnstileRecord& t = board.Turnstiles[n];
            if (Board::InGrid(t.Row, t.Col)) open_[Index(t.Row, t.Col)] = false;
        }
        applies_ = destinations > 0 && board.BoxCount == destinations;
        if (applies_) MarkLiveSquares();
    }

    std::vector<LostBox> Find() {
        std::vector<LostBox> lost;
        if (!applies_) return lost;
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col) {
                if (!IsBoxCode(board_.ObjectGrid[row][col])) continue;
                const bool onDestination = board_.TerrainGrid[row][col] == kDestination;
                if (Dead(row, col) || (!onDestination && Frozen(row, col))) lost.push_back({row, col});
            }
        return lost;
    }

private:
    bool Open(int row, int col) const { return Board::InGrid(row, col) && open_[Index(row, col)]; }
    bool Dead(int row, int col) const { return Open(row, col) && !live_[Index(row, col)]; }
    bool Box(int row, int col) const { return IsBoxCode(board_.ObjectAt(row, col)); }

    // Backwards from every destination: a box reaches y from x = y - d when x
    // and the figure's cell x - d are open.
    void MarkLiveSquares() {
        std::array<int, kCells> queue{};
        int head = 0, tail = 0;
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col)
                if (board_.TerrainGrid[row][col] == kDestination && Open(row, col)) {
                    live_[Index(row, col)] = true;
                    queue[tail++] = Index(row, col);
                }
        while (head < tail) {
            const int y = queue[head++];
            for (int d = 0; d < 4; ++d) {
                const int xr = y / kCols - kDirRow[d], xc = y % kCols - kDirCol[d];
                if (!Open(xr, xc) || !Open(xr - kDirRow[d], xc - kDirCol[d]) || live_[Index(xr, xc)]) continue;
                live_[Index(xr, xc)] = true;
                queue[tail++] = Index(xr, xc);
            }
        }
    }

    // A box moves only when a figure pushes it along an axis into a free cell.
    // It is held on an axis by a wall on either side, by dead squares on both
    // sides, or by a neighbour on that axis that is frozen itself (with this
    // box counted as a wall, which `holding_` records).
    bool Frozen(int row, int col) {
        if (++calls_ > kCallLimit) return false;  // give up: not proven lost
        holding_[Index(row, col)] = true;
        const bool frozen = HeldOnAxis(row, col, 0) && HeldOnAxis(row, col, 1);
        holding_[Index(row, col)] = false;
        return frozen;
    }

    bool HeldOnAxis(int row, int col, int axis) {
        const int ar = row + kDirRow[axis], ac = col + kDirCol[axis];
        const int br = row - kDirRow[axis], bc = col - kDirCol[axis];
        const auto wall = [&](int r, int c) { return !Open(r, c) || holding_[Index(r, c)]; };
        if (wall(ar, ac) || wall(br, bc)) return true;
        if (Dead(ar, ac) && Dead(br, bc)) return true;
        return (Box(ar, ac) && Frozen(ar, ac)) || (Box(br, bc) && Frozen(br, bc));
    }

    static constexpr int kCallLimit = 20000;
    const Board& board_;
    std::bitset<kCells> open_, live_, holding_;
    bool applies_ = false;
    int calls_ = 0;
};

}  // namespace

std::vector<LostBox> FindLostBoxes(const Board& position) {
    return LostBoxFinder(position).Find();
}

}  // namespace quendle
