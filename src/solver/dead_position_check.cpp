#include "solver/dead_position_check.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <tuple>
#include <utility>

#include "level/turnstile_arms.h"
#include "play/cell.h"

namespace quendle {
namespace {

constexpr int kCells = kRows * kCols;

int Index(int row, int col) {
    return row * kCols + col;
}

class LostBoxFinder {
public:
    explicit LostBoxFinder(const Board& board) : board_(board) {
        int destinations = 0;
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col) {
                const int terrain = board.TerrainGrid[row][col];
                blocked_[Index(row, col)] = terrain < 0 || terrain >= kPyramidFirst;
                if (terrain == kDestination) ++destinations;
            }
        // A turnstile's centre never leaves its cell.
        for (int n = 1; n <= board.TurnstileCount && n <= kMaxTurnstiles; ++n) {
            const TurnstileRecord& t = board.Turnstiles[n];
            if (Board::InGrid(t.Row, t.Col)) blocked_[Index(t.Row, t.Col)] = true;
        }
        FindFrozenBlocks();
        // Water turns to floor only where a block that can still move fits
        // wholly onto water.
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col) {
                const int terrain = board.TerrainGrid[row][col], i = Index(row, col);
                open_[i] = !blocked_[i] && ((terrain >= 0 && terrain < kWater) || (terrain == kWater && fillable_[i]));
            }
        hasDestinations_ = destinations > 0;
        applies_ = hasDestinations_ && board.BoxCount == destinations;
        if (applies_) MarkLiveSquares();
        MarkFigureRegion();
    }

    std::vector<LostBox> Find() {
        std::vector<LostBox> lost;
        // A block that never moves again keeps any destination under it
        // from ever holding a box.
        // So does one no figure can ever come next to again.
        if (hasDestinations_)
            for (int n = 1; n <= board_.BlockCount && n <= kMaxBlocks; ++n) {
                const BlockRecord& b = board_.Blocks[n];
                if (b.Width > 0 && (frozenBlock_[n] || !FigureCanReach(b)) && CoversDestination(b)) AddCells(b, lost);
            }
        if (applies_)
            for (int row = 0; row < kRows; ++row)
                for (int col = 0; col < kCols; ++col) {
                    if (!IsBoxCode(board_.ObjectGrid[row][col])) continue;
                    const bool onDestination = board_.TerrainGrid[row][col] == kDestination;
                    if (Dead(row, col) || (!onDestination && (Frozen(row, col) || !FigureCanReach({1, 1, col, row}))))
                        lost.push_back({row, col});
                }
        std::sort(lost.begin(), lost.end(),
                  [](const LostBox& a, const LostBox& b) { return std::tie(a.row, a.col) < std::tie(b.row, b.col); });
        return lost;
    }

    TerrainOutlook Outlook() const {
        TerrainOutlook outlook;
        for (int i = 0; i < kCells; ++i) {
            outlook.open[i] = open_[i];
            outlook.dry[i] = open_[i] && board_.TerrainGrid[i / kCols][i % kCols] != kWater;
        }
        outlook.sinkPushes = sinkPushes_;
        outlook.movableBlocks = movableBlocks_;
        outlook.sinkSpots = sinkSpots_;
        return outlook;
    }

private:
    static constexpr int kNever = TerrainOutlook::kNever;
    bool Open(int row, int col) const { return Board::InGrid(row, col) && open_[Index(row, col)]; }
    bool Dead(int row, int col) const { return Open(row, col) && !live_[Index(row, col)]; }
    bool Box(int row, int col) const { return IsBoxCode(board_.ObjectAt(row, col)); }

    // Blocks are frozen when every direction is shut for good: something that
    // never moves on the leading edge, or no cell on the trailing edge where
    // a figure could ever stand to push. A frozen block's cells shut further
    // blocks in, so repeat until nothing changes. The water is judged by all
    // blocks left while freezing (more water than can truly be filled, which
    // errs on the safe side) and once more by the blocks that can still move,
    // so the cost stays bounded on boards with many blocks.
    void FindFrozenBlocks() {
        MarkFillableWater();
        bool changed = true;
        while (changed) {
            changed = FindStuckTurnstiles();
            for (int n = 1; n <= board_.BlockCount && n <= kMaxBlocks; ++n) {
                const BlockRecord& b = board_.Blocks[n];
                if (b.Width <= 0 || frozenBlock_[n] || !BlockFrozen(b)) continue;
                frozenBlock_[n] = true;
                ForEachCell(b, [&](int row, int col) {
                    if (Board::InGrid(row, col)) blocked_[Index(row, col)] = true;
                });
                changed = true;
            }
        }
        MarkFillableWater();
    }

    bool BlockFrozen(const BlockRecord& b) const {
        for (int d = 0; d < 4; ++d) {
            bool leadShut = false, pushable = false;
            ForEachEdgeCell(b, d, [&](int row, int col) { leadShut = leadShut || Blocked(row, col); });
            ForEachEdgeCell(b, (d + 2) % 4, [&](int row, int col) { pushable = pushable || Standable(row, col); });
            if (!leadShut && pushable) return false;
        }
        return true;
    }

    // A water cell may become floor when some block that can still move can
    // be pushed to lie there on water alone (a block sinks only when wholly
    // on water). Boxes, blocks and figures in the way may move later, so only
    // what never moves stops a block here.
    void MarkFillableWater() {
        fillable_.reset();
        sinkPushes_ = kNever;
        sinkSpots_.clear();
        movableBlocks_ = 0;
        for (int n = 1; n <= board_.BlockCount && n <= kMaxBlocks; ++n) {
            const BlockRecord& b = board_.Blocks[n];
            if (b.Width <= 0 || frozenBlock_[n] || !Board::InGrid(b.Row, b.Col) ||
                !Board::InGrid(b.Row + b.Height - 1, b.Col + b.Width - 1))
                continue;
            ++movableBlocks_;
            std::bitset<kCells> seen;
            std::vector<BlockRecord> queue{b};
            std::vector<int> pushes{0};
            seen[Index(b.Row, b.Col)] = true;
            for (std::size_t i = 0; i < queue.size(); ++i) {
                const BlockRecord spot = queue[i];
                bool onWater = true;
                ForEachCell(spot, [&](int row, int col) { onWater = onWater && board_.TerrainAt(row, col) == kWater; });
                if (onWater) {
                    ForEachCell(spot, [&](int row, int col) { fillable_[Index(row, col)] = true; });
                    sinkPushes_ = std::min(sinkPushes_, pushes[i]);
                    sinkSpots_.push_back({spot, pushes[i]});
                }
                for (int d = 0; d < 4; ++d) {
                    bool leadFree = true, pushable = false;
                    ForEachEdgeCell(spot, d, [&](int row, int col) { leadFree = leadFree && !Blocked(row, col); });
                    ForEachEdgeCell(spot, (d + 2) % 4,
                                    [&](int row, int col) { pushable = pushable || !Blocked(row, col); });
                    const BlockRecord next{spot.Width, spot.Height, spot.Col + kDirCol[d], spot.Row + kDirRow[d]};
                    if (!leadFree || !pushable || seen[Index(next.Row, next.Col)]) continue;
                    seen[Index(next.Row, next.Col)] = true;
                    queue.push_back(next);
                    pushes.push_back(pushes[i] + 1);
                }
            }
        }
    }

    // A turnstile that can turn neither way, now or ever, holds its arms
    // where they are: turning sweeps a corner next to every arm and lands
    // each arm on a cell that must be free of anything that never moves.
    bool FindStuckTurnstiles() {
        bool changed = false;
        for (int n = 1; n <= board_.TurnstileCount && n <= kMaxTurnstiles; ++n) {
            const TurnstileRecord& t = board_.Turnstiles[n];
            if (stuckTurnstile_[n] || !Board::InGrid(t.Row, t.Col)) continue;
            const TurnstileArms arms = ArmsOf(t.Type, t.Orientation);
            bool turns = false;
            for (const int turn : {1, -1}) {
                bool free = arms.count > 0;
                for (int a = 0; a < arms.count; ++a) {
                    const int arm = arms.directions[a], landing = Turned(arm, turn);
                    const int row = t.Row + kDirRow[arm] + kDirRow[landing];
                    const int col = t.Col + kDirCol[arm] + kDirCol[landing];
                    const bool ownLanding = arms.Has(landing);
                    free = free && !Blocked(row, col) &&
                           (ownLanding || !Blocked(t.Row + kDirRow[landing], t.Col + kDirCol[landing]));
                }
                turns = turns || free;
            }
            if (turns) continue;
            stuckTurnstile_[n] = true;
            changed = true;
            for (int a = 0; a < arms.count; ++a) {
                const int row = t.Row + kDirRow[arms.directions[a]], col = t.Col + kDirCol[arms.directions[a]];
                if (Board::InGrid(row, col)) blocked_[Index(row, col)] = true;
            }
        }
        return changed;
    }

    // Every cell some figure may yet stand on, the pieces that can still move
    // counted as gone and water that may be filled as floor.
    void MarkFigureRegion() {
        std::array<int, kCells> queue{};
        int tail = 0;
        for (int n = 1; n <= board_.CursorCount && n <= kMaxCursors; ++n) {
            const CursorRecord& f = board_.Cursors[n];
            if (!Board::InGrid(f.Row, f.Col) || region_[Index(f.Row, f.Col)]) continue;
            hasFigure_ = true;
            region_[Index(f.Row, f.Col)] = true;
            queue[tail++] = Index(f.Row, f.Col);
        }
        for (int head = 0; head < tail; ++head) {
            const int row = queue[head] / kCols, col = queue[head] % kCols;
            for (int d = 0; d < 4; ++d) {
                const int r = row + kDirRow[d], c = col + kDirCol[d];
                if (!Standable(r, c) || region_[Index(r, c)]) continue;
                region_[Index(r, c)] = true;
                queue[tail++] = Index(r, c);
            }
        }
    }

    // Whether a figure may yet stand next to the piece to push it.
    bool FigureCanReach(const BlockRecord& piece) const {
        bool reach = !hasFigure_;
        for (int d = 0; d < 4; ++d)
            ForEachEdgeCell(piece, d, [&](int row, int col) {
                reach = reach || (Board::InGrid(row, col) && region_[Index(row, col)]);
            });
        return reach;
    }

    bool Blocked(int row, int col) const { return !Board::InGrid(row, col) || blocked_[Index(row, col)]; }
    // A figure stands only on floor and destinations, and on water once filled.
    bool Standable(int row, int col) const {
        if (Blocked(row, col)) return false;
        return board_.TerrainGrid[row][col] != kWater || fillable_[Index(row, col)];
    }

    bool CoversDestination(const BlockRecord& b) const {
        bool covers = false;
        ForEachCell(b, [&](int row, int col) { covers = covers || board_.TerrainAt(row, col) == kDestination; });
        return covers;
    }

    static void AddCells(const BlockRecord& b, std::vector<LostBox>& cells) {
        ForEachCell(b, [&](int row, int col) {
            if (Board::InGrid(row, col)) cells.push_back({row, col});
        });
    }

    template <typename Visit>
    static void ForEachCell(const BlockRecord& b, Visit visit) {
        for (int row = b.Row; row < b.Row + b.Height; ++row)
            for (int col = b.Col; col < b.Col + b.Width; ++col) visit(row, col);
    }

    // The line of cells just beyond the block in direction d.
    template <typename Visit>
    static void ForEachEdgeCell(const BlockRecord& b, int d, Visit visit) {
        if (kDirCol[d] != 0) {
            const int col = kDirCol[d] > 0 ? b.Col + b.Width : b.Col - 1;
            for (int row = b.Row; row < b.Row + b.Height; ++row) visit(row, col);
        } else {
            const int row = kDirRow[d] > 0 ? b.Row + b.Height : b.Row - 1;
            for (int col = b.Col; col < b.Col + b.Width; ++col) visit(row, col);
        }
    }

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
    std::bitset<kCells> blocked_, fillable_, open_, live_, holding_, region_;
    std::bitset<kMaxBlocks + 1> frozenBlock_;
    std::bitset<kMaxTurnstiles + 1> stuckTurnstile_;
    bool applies_ = false, hasDestinations_ = false, hasFigure_ = false;
    int calls_ = 0;
    int sinkPushes_ = kNever, movableBlocks_ = 0;
    std::vector<TerrainOutlook::SinkSpot> sinkSpots_;
};

}  // namespace

std::vector<LostBox> FindLostBoxes(const Board& position) {
    return LostBoxFinder(position).Find();
}

TerrainOutlook LookAtTerrain(const Board& position) {
    return LostBoxFinder(position).Outlook();
}

}  // namespace quendle
