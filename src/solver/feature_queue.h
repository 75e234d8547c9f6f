#pragma once
// An order of expansion that spreads the search over kinds of positions.
// Every position is put in a cell by a few features (how many boxes stand on
// destinations, how many separate areas the free floor falls into), and the
// queue takes in turn from each cell that holds positions its most promising
// one (lowest priority, newest first among equals). Positions of a kind the
// global priority rates badly still get their turn, which finds ways that a
// single ordering on pushes and bound leaves for too long.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "solver/bucket_queue.h"

namespace quendle {

// The features of one position, packed into the number of its cell.
struct PositionFeatures {
    int packed = 0;   // boxes in place: on destinations, or backward on starting cells
    int regions = 0;  // separate areas of free floor

    std::uint32_t Cell() const;
};

class FeatureQueue {
public:
    void Push(std::uint32_t cell, std::size_t priority, std::uint32_t index, std::uint32_t cost);
    bool Empty() const { return size_ == 0; }
    // From the cell after the one taken from last (in increasing order, from
    // the first again after the last): (index, cost when pushed).
    std::pair<std::uint32_t, std::uint32_t> Pop();
    std::size_t Cells() const { return cells_.size(); }

private:
    std::map<std::uint32_t, BucketQueue> cells_;  // only cells that hold positions
    std::uint32_t last_ = 0;
    bool started_ = false;
    std::size_t size_ = 0;
};

// How a side of the quick search picks the positions it expands next.
enum class SearchOrder {
    kPriority,  // lowest pushes plus weighted bound over all positions
    kFeatures,  // in turn from each cell of features
    kMixed,     // batches alternate between the two
};

// What counts as a box in place for a side's features: forward, the cells
// to fill are the destinations; backward, the starting cells.
enum class PackedFeature {
    kAny,     // any box on such a cell
    kPrefix,  // cells filled in a row from the first of the packing order
    kInPlan,  // cells filled with all those the packing order puts before them
};

// The orders of the two sides of the quick search.
struct SearchOrders {
    SearchOrder forward = SearchOrder::kPriority;
    SearchOrder backward = SearchOrder::kPriority;
    PackedFeature packed = PackedFeature::kAny;
    PackedFeature packedBackward = PackedFeature::kAny;
};

// The queue of one side: every position goes into the queues its order
// uses; a position taken from one is found closed when the other gives it.
class ExpansionQueue {
public:
    explicit ExpansionQueue(SearchOrder order = SearchOrder::kPriority) : order_(order) {}

    void Push(std::uint32_t cell, std::size_t priority, std::uint32_t index, std::uint32_t cost);
    bool Empty() const { return byPriority_.Empty() && byFeatures_.Empty(); }
    std::pair<std::uint32_t, std::uint32_t> Pop();
    // Called before each batch: a mixed order switches queues.
    void StartBatch() {
        featuresTurn_ = order_ == SearchOrder::kFeatures || (order_ == SearchOrder::kMixed && !featuresTurn_);
    }
    bool UsesFeatures() const { return order_ != SearchOrder::kPriority; }

private:
    SearchOrder order_;
    BucketQueue byPriority_;
    FeatureQueue byFeatures_;
    bool featuresTurn_ = false;
};

}  // namespace quendle
