#pragma once
// A priority queue for small whole-number priorities: one stack per priority,
// so among equal priorities the newest comes first.

#include <cstdint>
#include <utility>
#include <vector>

namespace quendle {

class BucketQueue {
public:
    void Push(std::size_t priority, std::uint32_t index, std::uint32_t cost) {
        if (priority >= buckets_.size()) buckets_.resize(priority + 1);
        buckets_[priority].emplace_back(index, cost);
        if (priority < lowest_) lowest_ = priority;
        ++size_;
    }
    bool Empty() const { return size_ == 0; }
    // The entry of lowest priority: (index, cost when pushed).
    std::pair<std::uint32_t, std::uint32_t> Pop() {
        while (buckets_[lowest_].empty()) ++lowest_;
        const auto entry = buckets_[lowest_].back();
        buckets_[lowest_].pop_back();
        --size_;
        return entry;
    }

private:
    std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> buckets_;
    std::size_t lowest_ = 0;
    std::size_t size_ = 0;
};

}  // namespace quendle
