#include "solver/packing_order.h"

#include <algorithm>

namespace quendle {
namespace {

// Pulls one box out among boxes that stand still, fewest pulls first. A state
// is the box's cell and the side the figure stands on; sides the figure can
// walk between cost nothing, so only the first of them is expanded.
class PullOut {
public:
    explicit PullOut(const BoxLevel& level)
        : level_(level), walker_(level), parent_(kCellCount * 4), depth_(kCellCount * 4), walked_(kCellCount * 4) {}

    // Pulls the box on `from` until it stands on a cell where `leaves` holds.
    // On success, `way` holds the cells the box and the figure stood on after
    // each pull, and the figure's first cell. `boxes` is as it was after.
    template <class Leaves>
    bool Run(BoxGrid& boxes, int from, Leaves leaves, std::vector<int>& way, int& pulls) {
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
                const int beyond = level_.Next(side, e);
                if (beyond == kNoNeighbour || boxes.at[beyond] >= 0) continue;
                const int next = side * 4 + e;
                if (parent_[Index(next)] != kUnseen) continue;
                Visit(next, state, Depth(state) + 1);
                if (leaves(side)) {
                    found = next;
                    break;
                }
            }
        }
        boxes.Move(level_, box, from);
        if (found < 0) return false;
        way.clear();
        pulls = Depth(found);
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
    Walker walker_;
    std::vector<int> parent_, depth_, queue_;
    std::vector<std::uint8_t> walked_;
};

}  // namespace

PackingOrder::PackingOrder(const BoxLevel& level) {
    std::vector<bool> startCell(kCellCount, false);
    const Board& start = level.level.start;
    for (int b = 1; b <= level.boxCount; ++b)
        startCell[static_cast<std::size_t>(CellIndex(start.Boxes[b].Row, start.Boxes[b].Col))] = true;
    auto goal = [&](int cell) { return static_cast<bool>(level.goal[static_cast<std::size_t>(cell)]); };
    // Leaving: back to where some box stood at the start; where none can,
    // off the destinations at least.
    auto toStart = [&](int cell) { return startCell[static_cast<std::size_t>(cell)] && !goal(cell); };
    auto offGoals = [&](int cell) { return !goal(cell); };

    std::vector<int> left = level.level.destinations;
    std::sort(left.begin(), left.end());
    BoxGrid boxes;
    boxes.Place(level, left);
    PullOut pull(level);
    std::vector<int> out;                 // destinations in the order their boxes were taken out
    std::vector<std::vector<int>> after;  // after[g's place in out]: destinations that wait for g
    std::vector<int> way, bestWay;
    while (!left.empty()) {
        std::size_t best = left.size();
        int bestPulls = 0;
        for (int pass = 0; pass < 2 && best == left.size(); ++pass)
            for (std::size_t i = 0; i < left.size(); ++i) {
                int pulls = 0;
                const bool leaves = pass == 0 ? pull.Run(boxes, left[i], toStart, way, pulls)
                                              : pull.Run(boxes, left[i], offGoals, way, pulls);
                if (leaves && (best == left.size() || pulls < bestPulls)) {
                    best = i;
                    bestPulls = pulls;
                    bestWay.swap(way);
                }
            }
        // Boxes that cannot move at all stay for good: they are packed first.
        if (best == left.size()) break;
        const int cell = left[best];
        // Destinations emptied earlier that the way out runs over are filled
        // after this one.
        std::vector<int> waiting;
        for (const int c : bestWay)
            if (c != cell && goal(c) && std::find(waiting.begin(), waiting.end(), c) == waiting.end())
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
