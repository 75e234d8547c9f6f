#include "solver/packing_order.h"

#include <algorithm>

namespace quendle {
namespace {

// Moves one box out among boxes that stand still, by pulls or by pushes,
// fewest first. A state is the box's cell and the side the figure stands on;
// sides the figure can walk between cost nothing, so only the first of them
// is expanded.
class MoveOut {
public:
    MoveOut(const BoxLevel& level, bool pull)
        : level_(level),
          pull_(pull),
          walker_(level),
          parent_(kCellCount * 4),
          depth_(kCellCount * 4),
          walked_(kCellCount * 4) {}

    // Moves the box on `from` until it stands on a cell where `leaves` holds.
    // On success, `way` holds the cells the box and the figure stood on after
    // each move, and the figure's first cell. `boxes` is as it was after.
    template <class Leaves>
    bool Run(BoxGrid& boxes, int from, Leaves leaves, std::vector<int>& way, int& moves) {
        std::fill(parent_.begin(), parent_.end(), kUnseen);
        std::fill(walked_.begin(), walked_.end(), 0);
        queue_.clear();
        for (int d = 0; d < 4; ++d) {
            const int side = level_.Next(from, d);
            if (side == kNoNeighbour || boxes.at[side] >= 0) continue;
            Visit(from * 4 + d, kRoot, 0);
        }
        int box = from, found = -1;
        for (std::size_t i = 0; i < queue_.size() && found < 0; ++i) {
            const int state = queue_[i];
            if (walked_[Index(state)] != 0) continue;
            const int cell = state / 4;
            boxes.Move(level_, box, cell);
            box = cell;
            walker_.Walk(boxes, level_.Next(cell, state % 4));
            for (int e = 0; e < 4; ++e) {
                const int side = level_.Next(cell, e);
                if (side == kNoNeighbour || !walker_.Reached(side)) continue;
                // Another side in the same area: reached with no pull more,
                // and nothing new to walk from it.
                walked_[Index(cell * 4 + e)] = 1;
                if (parent_[Index(cell * 4 + e)] == kUnseen) Mark(cell * 4 + e, parent_[Index(state)], Depth(state));
                // Pulled, the box follows the figure onto `side`; pushed, it
                // goes the other way. Either way the figure ends on side e.
                const int to = pull_ ? side : level_.Next(cell, (e + 2) % 4);
                if (to == kNoNeighbour || boxes.at[to] >= 0 || (!pull_ && level_.Dead(to))) continue;
                const int figureAfter = level_.Next(to, e);
                if (figureAfter == kNoNeighbour || (figureAfter != cell && boxes.at[figureAfter] >= 0)) continue;
                const int next = to * 4 + e;
                if (parent_[Index(next)] != kUnseen) continue;
                Visit(next, state, Depth(state) + 1);
                if (leaves(to)) {
                    found = next;
                    break;
                }
            }
        }
        boxes.Move(level_, box, from);
        if (found < 0) return false;
        way.clear();
        moves = Depth(found);
        for (int state = found; state != kRoot; state = parent_[Index(state)]) {
            way.push_back(state / 4);
            way.push_back(level_.Next(state / 4, state % 4));
        }
        return true;
    }

private:
    static constexpr int kUnseen = -2, kRoot = -1;
    static std::size_t Index(int state) { return static_cast<std::size_t>(state); }
    int Depth(int state) const { return depth_[Index(state)]; }
    void Mark(int state, int parent, int depth) {
        parent_[Index(state)] = parent;
        depth_[Index(state)] = depth;
    }
    void Visit(int state, int parent, int depth) {
        Mark(state, parent, depth);
        queue_.push_back(state);
    }

    const BoxLevel& level_;
    const bool pull_;
    Walker walker_;
    std::vector<int> parent_, depth_, queue_;
    std::vector<std::uint8_t> walked_;
};

std::vector<int> StartCells(const BoxLevel& level) {
    std::vector<int> cells;
    const Board& start = level.level.start;
    for (int b = 1; b <= level.boxCount; ++b) cells.push_back(CellIndex(start.Boxes[b].Row, start.Boxes[b].Col));
    std::sort(cells.begin(), cells.end());
    return cells;
}

}  // namespace

PackingOrder PackingOrder::ForDestinations(const BoxLevel& level) {
    return PackingOrder(level, level.level.destinations, StartCells(level), true);
}

PackingOrder PackingOrder::ForStartingCells(const BoxLevel& level) {
    return PackingOrder(level, StartCells(level), level.level.destinations, false);
}

PackingOrder::PackingOrder(const BoxLevel& level, std::vector<int> fill, const std::vector<int>& exits, bool pull) {
    std::vector<bool> filled(kCellCount, false), exit(kCellCount, false);
    for (const int cell : fill) filled[static_cast<std::size_t>(cell)] = true;
    for (const int cell : exits) exit[static_cast<std::size_t>(cell)] = true;
    auto inside = [&](int cell) { return static_cast<bool>(filled[static_cast<std::size_t>(cell)]); };
    // Leaving: to where a box must go on the other side of the level (where
    // it stood at the start, for the destinations); where none can, off the
    // cells to fill at least.
    auto toExit = [&](int cell) { return exit[static_cast<std::size_t>(cell)] && !inside(cell); };
    auto outside = [&](int cell) { return !inside(cell); };

    std::vector<int> left = std::move(fill);
    std::sort(left.begin(), left.end());
    BoxGrid boxes;
    boxes.Place(level, left);
    MoveOut move(level, pull);
    std::vector<int> out;                 // cells in the order their boxes were taken out
    std::vector<std::vector<int>> after;  // after[i]: cells to fill that wait for out[i]
    std::vector<int> way, bestWay;
    while (!left.empty()) {
        std::size_t best = left.size();
        int bestMoves = 0;
        for (int pass = 0; pass < 2 && best == left.size(); ++pass)
            for (std::size_t i = 0; i < left.size(); ++i) {
                int moves = 0;
                const bool leaves = pass == 0 ? move.Run(boxes, left[i], toExit, way, moves)
                                              : move.Run(boxes, left[i], outside, way, moves);
                if (leaves && (best == left.size() || moves < bestMoves)) {
                    best = i;
                    bestMoves = moves;
                    bestWay.swap(way);
                }
            }
        // Boxes that cannot move at all stay for good: they are packed first.
        if (best == left.size()) break;
        const int cell = left[best];
        // Cells emptied earlier that the way out runs over are filled after
        // this one.
        std::vector<int> waiting;
        for (const int c : bestWay)
            if (c != cell && inside(c) && std::find(waiting.begin(), waiting.end(), c) == waiting.end())
                waiting.push_back(c);
        out.push_back(cell);
        after.push_back(std::move(waiting));
        // Gone: the box no longer stands in anyone's way.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
        boxes.Place(level, left);
    }
    order_ = left;  // never taken out: first
    order_.insert(order_.end(), out.rbegin(), out.rend());
    std::vector<int> place(kCellCount, -1);
    for (std::size_t k = 0; k < order_.size(); ++k) place[static_cast<std::size_t>(order_[k])] = static_cast<int>(k);
    before_.assign(order_.size(), {});
    for (std::size_t i = 0; i < out.size(); ++i)
        for (const int waiting : after[i])
            before_[static_cast<std::size_t>(place[static_cast<std::size_t>(waiting)])].push_back(
                place[static_cast<std::size_t>(out[i])]);
    for (auto& list : before_) std::sort(list.begin(), list.end());
}

int PackingOrder::Prefix(const BoxGrid& boxes) const {
    std::size_t k = 0;
    while (k < order_.size() && boxes.at[order_[k]] >= 0) ++k;
    return static_cast<int>(k);
}

int PackingOrder::InPlan(const BoxGrid& boxes, std::vector<std::uint8_t>& counted) const {
    counted.assign(order_.size(), 0);
    int count = 0;
    for (std::size_t k = 0; k < order_.size(); ++k) {
        if (boxes.at[order_[k]] < 0) continue;
        if (std::all_of(before_[k].begin(), before_[k].end(),
                        [&](int earlier) { return counted[static_cast<std::size_t>(earlier)] != 0; })) {
            counted[k] = 1;
            ++count;
        }
    }
    return count;
}

}  // namespace quendle
