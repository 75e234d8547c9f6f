#pragma once
// The positions a box search has met, found by a hash of their keys. A
// position is stored compactly: one bit per cell a box may stand on, then the
// figure's normalised cell. Hashes are worked out from the keys again when
// the table grows rather than kept, which saves 8 bytes a position. The table
// holds at most `capacity` positions, which bounds the memory of a search;
// Insert says when it is full.

#include <cstdint>
#include <vector>

namespace quendle {

class BoxTable {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    BoxTable(std::size_t keyBytes, std::size_t capacity);

    struct Found {
        std::uint32_t index = kNone;  // kNone: the table is full
        bool inserted = false;
    };
    Found Insert(const std::uint8_t* key, std::uint32_t parent, std::uint32_t step, std::uint32_t cost);

    // The index of a stored key, or kNone.
    std::uint32_t Find(const std::uint8_t* key) const;

    std::size_t Size() const { return parent_.size(); }
    std::size_t Capacity() const { return capacity_; }
    // Once the size reaches it, Insert stores no more positions.
    void SetCapacity(std::size_t capacity) { capacity_ = capacity; }
    std::size_t KeyBytes() const { return keyBytes_; }
    // Memory held now, in bytes.
    std::size_t Bytes() const;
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
    std::size_t HashOf(const std::uint8_t* key) const;
    void Grow();

    std::size_t keyBytes_;
    std::size_t capacity_;
    std::vector<std::uint8_t> keys_;
    std::vector<std::uint32_t> parent_, step_, cost_;
    std::vector<std::uint32_t> slots_;
    std::size_t mask_ = 0;
};

}  // namespace quendle
