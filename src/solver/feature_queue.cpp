#include "solver/feature_queue.h"

#include <algorithm>

#include "solver/box_level.h"

namespace quendle {

std::uint32_t PositionFeatures::Cell() const {
    // Areas past 63 are rare and alike enough to share a cell.
    return static_cast<std::uint32_t>(packed) * 64 + static_cast<std::uint32_t>(std::min(regions, 63));
}

int RegionCounter::Count(const BoxLevel& level, const BoxGrid& boxes, const Walker& figureArea) {
    const std::size_t freeCells = level.openCells.size() - boxes.cells.size();
    std::size_t counted = figureArea.ReachedCount();
    if (counted >= freeCells) return 1;
    if (stamp_.empty()) stamp_.assign(kCellCount, 0);
    if (++current_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        current_ = 1;
    }
    auto seen = [&](int cell) {
        return boxes.at[cell] >= 0 || figureArea.Reached(cell) || stamp_[static_cast<std::size_t>(cell)] == current_;
    };
    int regions = 1;
    for (const int first : level.openCells) {
        if (counted >= freeCells) break;
        if (seen(first)) continue;
        ++regions;
        queue_.assign(1, first);
        stamp_[static_cast<std::size_t>(first)] = current_;
        for (std::size_t i = 0; i < queue_.size(); ++i)
            for (int d = 0; d < 4; ++d) {
                const int next = level.Next(queue_[i], d);
                if (next == kNoNeighbour || seen(next)) continue;
                stamp_[static_cast<std::size_t>(next)] = current_;
                queue_.push_back(next);
            }
        counted += queue_.size();
    }
    return regions;
}

void FeatureQueue::Push(std::uint32_t cell, std::size_t priority, std::uint32_t index, std::uint32_t cost) {
    cells_[cell].Push(priority, index, cost);
    ++size_;
}

std::pair<std::uint32_t, std::uint32_t> FeatureQueue::Pop() {
    auto at = started_ ? cells_.upper_bound(last_) : cells_.begin();
    if (at == cells_.end()) at = cells_.begin();
    started_ = true;
    last_ = at->first;
    const auto entry = at->second.Pop();
    if (at->second.Empty()) cells_.erase(at);
    --size_;
    return entry;
}

void ExpansionQueue::Push(std::uint32_t cell, std::size_t priority, std::uint32_t index, std::uint32_t cost) {
    if (order_ != SearchOrder::kFeatures) byPriority_.Push(priority, index, cost);
    if (order_ != SearchOrder::kPriority) byFeatures_.Push(cell, priority, index, cost);
}

std::pair<std::uint32_t, std::uint32_t> ExpansionQueue::Pop() {
    if (byFeatures_.Empty() || (!featuresTurn_ && !byPriority_.Empty())) return byPriority_.Pop();
    return byFeatures_.Pop();
}

}  // namespace quendle
