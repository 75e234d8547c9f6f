#include "solver/frozen_destinations.h"

#include <algorithm>

namespace quendle {

FrozenDestinations::FrozenDestinations(const BoxLevel& level)
    : level_(level), wall_(kCellCount, 0), reach_(kCellCount, 0) {}

bool FrozenDestinations::Lost(BoxGrid& boxes, int cell) {
    // Only a push onto a destination can freeze a box without losing the
    // level at once; one that leaves the box free to move changes no wall.
    if (!level_.goal[static_cast<std::size_t>(cell)] || !BoxFrozen(level_, boxes, cell)) return false;
    if (++stamp_ == 0) {
        std::fill(wall_.begin(), wall_.end(), 0);
        stamp_ = 1;
    }
    // Every box frozen on a destination, not just the group of this push:
    // a column filled earlier walls off as much as the box that closes it.
    for (const int box : boxes.cells)
        if (level_.goal[static_cast<std::size_t>(box)] && (box == cell || BoxFrozen(level_, boxes, box)))
            wall_[static_cast<std::size_t>(box)] = stamp_;
    for (const int goal : level_.level.destinations)
        if (boxes.at[goal] < 0 && !Reachable(boxes, goal)) return true;
    return false;
}

bool FrozenDestinations::Reachable(const BoxGrid& boxes, int goal) {
    if (++search_ == 0) {
        std::fill(reach_.begin(), reach_.end(), 0);
        search_ = 1;
    }
    auto open = [&](int at) { return at != kNoNeighbour && wall_[static_cast<std::size_t>(at)] != stamp_; };
    // Backward from the destination: a box reaches `to` from `from` when the
    // figure can stand behind `from`. Boxes that may still move count as floor.
    queue_.assign(1, goal);
    reach_[static_cast<std::size_t>(goal)] = search_;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const int to = queue_[i];
        if (boxes.at[to] >= 0 && wall_[static_cast<std::size_t>(to)] != stamp_) return true;
        for (int d = 0; d < 4; ++d) {
            const int from = level_.Next(to, (d + 2) % 4);
            if (!open(from) || reach_[static_cast<std::size_t>(from)] == search_) continue;
            if (!open(level_.Next(from, (d + 2) % 4))) continue;
            reach_[static_cast<std::size_t>(from)] = search_;
            queue_.push_back(from);
        }
    }
    return false;
}

}  // namespace quendle
