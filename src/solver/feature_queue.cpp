/*
 * Keeps each position in one bucket queue per feature cell and, where its order needs it, in one
 * global bucket queue. FeatureQueue takes in turn from the non-empty cells by increasing number,
 * and ExpansionQueue picks between the two queues by the batch's turn.
 */
#include "solver/feature_queue.h"

#include <algorithm>

namespace quendle {

// Example: packed 3 and regions 70 give 3 * 64 + 63 = 255.
std::uint32_t PositionFeatures::Cell() const {
    // Areas past 63 are rare and alike enough to share a cell.
    return static_cast<std::uint32_t>(packed) * 64 + static_cast<std::uint32_t>(std::min(regions, 63));
}

void FeatureQueue::Push(std::uint32_t cell, std::size_t priority, std::uint32_t index, std::uint32_t cost) {
    cells_[cell].Push(priority, index, cost);
    ++size_;
}

std::pair<std::uint32_t, std::uint32_t> FeatureQueue::Pop() {
    // upper_bound finds the next cell even when the cell of last_ was erased; past the end the
    // round starts over.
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
