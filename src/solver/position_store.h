#pragma once
// Every position the search has met, once each, with how it was reached.
// Keys live in one flat array and an open-addressing table finds them, so a
// position costs its key plus a few words. The store holds at most `capacity`
// positions, which bounds the memory of a search.

#include <cstdint>
#include <vector>

namespace quendle {

class PositionStore {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    PositionStore(std::size_t keyBytes, std::size_t capacity);

    struct Found {
        std::uint32_t index = kNone;  // kNone: the store is full
        bool inserted = false;
    };
    // Finds the key or adds it with this parent, step and cost.
    Found Insert(const std::uint8_t* key, std::uint32_t parent, std::uint32_t step, std::uint32_t cost);

    std::size_t Size() const { return parent_.size(); }
    std::size_t Capacity() const { return capacity_; }
    const std::uint8_t* Key(std::uint32_t index) const { return keys_.data() + index * keyBytes_; }

    std::uint32_t Parent(std::uint32_t index) const { return parent_[index]; }
    std::uint32_t Step(std::uint32_t index) const { return step_[index]; }
    std::uint32_t Cost(std::uint32_t index) const { return cost_[index]; }
    void Reach(std::uint32_t index, std::uint32_t parent, std::uint32_t step, std::uint32_t cost) {
        parent_[index] = parent;
        step_[index] = step;
        cost_[index] = cost;
    }

private:
    std::uint64_t Hash(const std::uint8_t* key) const;
    void Grow();

    std::size_t keyBytes_;
    std::size_t capacity_;
    std::vector<std::uint8_t> keys_;
    std::vector<std::uint32_t> parent_, step_, cost_;
    std::vector<std::uint32_t> table_;
    std::size_t mask_ = 0;
};

}  // namespace quendle
