#include <algorithm>
#include <cstring>

#include "solver/box_level.h"
#include "solver/box_table.h"
#include "solver/bucket_queue.h"
#include "solver/matching.h"
#include "solver/searches.h"

namespace quendle {
namespace {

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

private:
    const BoxLevel& level_;
    std::vector<std::uint32_t> stamp_;
    std::uint32_t current_ = 0;
    std::vector<int> queue_;
};

class PositionCoder {
public:
    explicit PositionCoder(const BoxLevel& level) : level_(level), boxBytes_((level.openCells.size() + 7) / 8) {}
    std::size_t KeyBytes() const { return boxBytes_ + 2; }

    void Encode(const BoxGrid& boxes, int figure, std::uint8_t* key) const {
        std::memset(key, 0, KeyBytes());
        for (const int cell : boxes.cells) {
            const int bit = level_.compact[static_cast<std::size_t>(cell)];
            key[bit >> 3] = static_cast<std::uint8_t>(key[bit >> 3] | (1 << (bit & 7)));
        }
        key[boxBytes_] = static_cast<std::uint8_t>(figure & 0xFF);
        key[boxBytes_ + 1] = static_cast<std::uint8_t>(figure >> 8);
    }
    // The box cells in increasing order, and the figure's cell.
    int Decode(const std::uint8_t* key, std::vector<int>& cells) const {
        cells.clear();
        for (std::size_t bit = 0; bit < level_.openCells.size(); ++bit)
            if ((key[bit >> 3] >> (bit & 7)) & 1) cells.push_back(level_.openCells[bit]);
        return key[boxBytes_] | (key[boxBytes_ + 1] << 8);
    }

private:
    const BoxLevel& level_;
    std::size_t boxBytes_;
};

constexpr std::uint32_t kCellBits = 12;  // a step: figure cell * 4 + direction

}  // namespace

SearchOutcome BoxSearch(const SearchContext& context, const SearchLimits& limits, int weight) {
    const BoxLevel level(context.level);
    const auto n = static_cast<std::size_t>(level.boxCount);
    const PositionCoder coder(level);
    BoxTable table(coder.KeyBytes(), limits.maxPositions);
    const Zobrist zobrist(kCellCount);
    BucketQueue queue;
    std::vector<std::uint8_t> closed, key(coder.KeyBytes());
    Walker walker(level), nextWalker(level);
    BoxGrid boxes;
    Matcher matcher;
    std::vector<int> cost(n * n), cells;
    SearchOutcome outcome;
    bool tableFull = false;

    auto fillRow = [&](std::size_t row, int cell) {
        for (std::size_t j = 0; j < n; ++j) {
            const std::uint16_t d = context.level.pushesTo[j][static_cast<std::size_t>(cell)];
            cost[row * n + j] = d == kFar ? kNoMatch : d;
        }
    };
    auto finish = [&](std::uint32_t index) {
        std::vector<std::uint32_t> pushes;
        for (std::uint32_t at = index; table.Parent(at) != BoxTable::kNone; at = table.Parent(at))
            pushes.push_back(table.Step(at) & ((1u << kCellBits) - 1));
        std::reverse(pushes.begin(), pushes.end());
        outcome.letters = PushLetters(context, pushes);
        outcome.status = SolveStatus::kSolved;
        outcome.positions = table.Size();
        outcome.pushOptimal = weight == 1;
        return outcome;
    };

    const Board& start = context.level.start;
    for (int b = 1; b <= level.boxCount; ++b) cells.push_back(CellIndex(start.Boxes[b].Row, start.Boxes[b].Col));
    boxes.Place(level, cells);
    if (boxes.onGoal == level.boxCount) {
        outcome.status = SolveStatus::kSolved;
        outcome.pushOptimal = true;
        return outcome;
    }
    for (std::size_t i = 0; i < n; ++i) fillRow(i, boxes.cells[i]);
    const int startBound = matcher.Minimum(cost.data(), n);
    if (startBound >= kNoMatch) {
        outcome.status = SolveStatus::kUnsolvable;
        return outcome;
    }
    const int startFigure = walker.Walk(boxes, CellIndex(start.Cursors[1].Row, start.Cursors[1].Col));
    std::uint64_t startHash = zobrist.Figure(startFigure);
    for (const int cell : boxes.cells) startHash ^= zobrist.Box(cell);
    coder.Encode(boxes, startFigure, key.data());
    table.Insert(startHash, key.data(), BoxTable::kNone, 0, 0);
    queue.Push(static_cast<std::size_t>(weight) * static_cast<std::size_t>(startBound), 0, 0);

    for (std::uint64_t popped = 0; !queue.Empty(); ++popped) {
        if ((popped & 63) == 0 && limits.Expired() != SolveStatus::kSolved) {
            outcome.status = limits.Expired();
            outcome.positions = table.Size();
            return outcome;
        }
        const auto [index, pushes] = queue.Pop();
        if (closed.size() <= index) closed.resize(table.Size(), 0);
        if (closed[index] != 0 || table.Cost(index) != pushes) continue;
        closed[index] = 1;
        const int figure = coder.Decode(table.Key(index), cells);
        boxes.Place(level, cells);
        // With weight 1 the first solved position taken from the queue has the
        // fewest pushes; otherwise the first one met will do.
        if (boxes.onGoal == level.boxCount) return finish(index);
        walker.Walk(boxes, figure);
        for (std::size_t i = 0; i < n; ++i) fillRow(i, boxes.cells[i]);
        matcher.Minimum(cost.data(), n);  // the base each push's bound repairs
        const std::uint64_t boxesHash = table.Hash(index) ^ zobrist.Figure(figure);

        for (std::size_t i = 0; i < n; ++i) {
            const int from = boxes.cells[i];
            for (int d = 0; d < 4; ++d) {
                const int behind = level.Next(from, (d + 2) % 4);
                if (behind == kNoNeighbour || !walker.Reached(behind)) continue;
                const int to = level.Next(from, d);
                if (to == kNoNeighbour || boxes.at[to] >= 0 || level.Dead(to)) continue;
                boxes.Move(level, from, to);
                if (!FreezeDeadlock(level, boxes, to)) {
                    fillRow(i, to);
                    const int bound = matcher.MinimumAfter(cost.data(), n, i);
                    if (bound < kNoMatch) {
                        const int nextFigure = nextWalker.Walk(boxes, from);
                        const std::uint64_t hash =
                            boxesHash ^ zobrist.Box(from) ^ zobrist.Box(to) ^ zobrist.Figure(nextFigure);
                        coder.Encode(boxes, nextFigure, key.data());
                        const auto step = static_cast<std::uint32_t>(behind * 4 + d);
                        const std::uint32_t next = pushes + 1;
                        const auto found = table.Insert(hash, key.data(), index, step, next);
                        if (found.index == BoxTable::kNone) {
                            tableFull = true;
                        } else if (found.inserted || (next < table.Cost(found.index) &&
                                                      (found.index >= closed.size() || closed[found.index] == 0))) {
                            if (!found.inserted) table.Reach(found.index, index, step, next);
                            if (weight > 1 && boxes.onGoal == level.boxCount) {
                                boxes.Move(level, to, from);
                                return finish(found.index);
                            }
                            queue.Push(next + static_cast<std::size_t>(weight) * static_cast<std::size_t>(bound),
                                       found.index, next);
                        }
                    }
                    fillRow(i, from);
                }
                boxes.Move(level, to, from);
            }
        }
    }
    outcome.status = tableFull ? SolveStatus::kOutOfMemory : SolveStatus::kUnsolvable;
    outcome.positions = table.Size();
    return outcome;
}

}  // namespace quendle
