#pragma once
// The positions a box search has met, found by their Zobrist hash. A position
// is stored compactly: one bit per open cell for the boxes, then the figure's
// normalised cell. The table holds at most `capacity` positions, which bounds
// the memory of a search; Insert says when it is full.

#include <cstdint>
#include <random>
#include <vector>

namespace quendle {

// One random word per cell for boxes and one for the figure: the hash of a
// position is the exclusive or of its words, so a push updates it in O(1).
class Zobrist {
public:
    explicit Zobrist(std::size_t cells) : box_(cells), figure_(cells) {
        std::mt19937_64 random(0x5eedb0c5u);
        for (auto& word : box_) word = random();
        for (auto& word : figure_) word = random();
    }
    std::uint64_t Box(int cell) const { return box_[static_cast<std::size_t>(cell)]; }
    std::uint64_t Figure(int cell) const { return figure_[static_cast<std::size_t>(cell)]; }

private:
    std::vector<std::uint64_t> box_, figure_;
};

class BoxTable {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    BoxTable(std::size_t keyBytes, std::size_t capacity);

    struct Found {
        std::uint32_t index = kNone;  // kNone: the table is full
        bool inserted = false;
    };
    Found Insert(std::uint64_t hash, const std::uint8_t* key, std::uint32_t parent, std::uint32_t step,
                 std::uint32_t cost);

    // The index of a stored key, or kNone.
    std::uint32_t Find(std::uint64_t hash, const std::uint8_t* key) const;

    std::size_t Size() const { return parent_.size(); }
    std::size_t Capacity() const { return capacity_; }
    // Once the size reaches it, Insert stores no more positions.
    void SetCapacity(std::size_t capacity) { capacity_ = capacity; }
    std::size_t KeyBytes() const { return keyBytes_; }
    // Memory held now, in bytes.
    std::size_t Bytes() const;
    const std::uint8_t* Key(std::uint32_t index) const { return keys_.data() + index * keyBytes_; }
    std::uint64_t Hash(std::uint32_t index) const { return hash_[index]; }
    std::uint32_t Parent(std::uint32_t index) const { return parent_[index]; }
    std::uint32_t Step(std::uint32_t index) const { return step_[index]; }
    std::uint32_t Cost(std::uint32_t index) const { return cost_[index]; }
    void Reach(std::uint32_t index, std::uint32_t parent, std::uint32_t step, std::uint32_t cost) {
        parent_[index] = parent;
        step_[index] = step;
        cost_[index] = cost;
    }

private:
    void Grow();

    std::size_t keyBytes_;
    std::size_t capacity_;
    std::vector<std::uint8_t> keys_;
    std::vector<std::uint64_t> hash_;
    std::vector<std::uint32_t> parent_, step_, cost_;
    std::vector<std::uint32_t> slots_;
    std::size_t mask_ = 0;
};

}  // namespace quendle
