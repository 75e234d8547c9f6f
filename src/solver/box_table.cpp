/*
 * Stores fixed-length keys in one flat byte array, with parent, step and cost held in parallel
 * arrays indexed by insertion order. An open-addressing slot table with linear probing maps a
 * key's hash to that index. Insert appends a new key and its data, or returns the index already
 * holding an equal key. The slot table doubles whenever it is over half full, and Find looks a key
 * up without adding it.
 */
#include "solver/box_table.h"

#include <cstring>

namespace quendle {

// The slot count starts at 4096 and stays a power of two, so masking the hash picks a slot;
// capacity caps stored keys, not slots.
BoxTable::BoxTable(std::size_t keyBytes, std::size_t capacity)
    : keyBytes_(keyBytes), capacity_(capacity), slots_(1 << 12, kNone), mask_((1 << 12) - 1) {}

namespace {

// The word starts at zero, so a tail shorter than 8 bytes leaves its upper bytes zero.
std::uint64_t Word(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, count);
    return word;
}

}  // namespace

// Keys are a few dozen bytes of one length: taken 8 bytes at a time, each
// word stirred in by a multiply and a shift; the last mix spreads the high
// bits over the low ones that pick the slot.
std::size_t BoxTable::HashOf(const std::uint8_t* key) const {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    std::uint64_t hash = keyBytes_;
    std::size_t at = 0;
    for (; at + 8 <= keyBytes_; at += 8) {
        hash = (hash ^ Word(key + at, 8)) * kMultiplier;
        hash ^= hash >> 29;
    }
    // A 20-byte key mixes two full words in the loop, then this 4-byte tail.
    if (at < keyBytes_) hash = (hash ^ Word(key + at, keyBytes_ - at)) * kMultiplier;
    hash ^= hash >> 32;
    hash *= 0xD6E8FEB86659FD93ULL;
    hash ^= hash >> 32;
    return static_cast<std::size_t>(hash);
}

std::size_t BoxTable::Bytes() const {
    // Keys take one byte each and the other arrays four; capacities count reserved room too.
    return keys_.capacity() + (parent_.capacity() + step_.capacity() + cost_.capacity() + slots_.capacity()) * 4;
}

void BoxTable::Grow() {
    // Every index is placed again because its slot depends on the new mask.
    std::vector<std::uint32_t> slots(slots_.size() * 2, kNone);
    const std::size_t mask = slots.size() - 1;
    for (std::uint32_t index = 0; index < parent_.size(); ++index) {
        std::size_t slot = HashOf(Key(index)) & mask;
        while (slots[slot] != kNone) slot = (slot + 1) & mask;
        slots[slot] = index;
    }
    slots_ = std::move(slots);
    mask_ = mask;
}

std::uint32_t BoxTable::Find(const std::uint8_t* key) const {
    // The probe ends at an empty slot, which always exists since the table is kept at most half
    // full.
    for (std::size_t slot = HashOf(key) & mask_; slots_[slot] != kNone; slot = (slot + 1) & mask_) {
        const std::uint32_t index = slots_[slot];
        if (std::memcmp(Key(index), key, keyBytes_) == 0) return index;
    }
    return kNone;
}

BoxTable::Found BoxTable::Insert(const std::uint8_t* key, std::uint32_t parent, std::uint32_t step,
                                 std::uint32_t cost) {
    std::size_t slot = HashOf(key) & mask_;
    while (slots_[slot] != kNone) {
        const std::uint32_t index = slots_[slot];
        if (std::memcmp(Key(index), key, keyBytes_) == 0) return {index, false};
        slot = (slot + 1) & mask_;
    }
    // Duplicates are found before this cap, so they still resolve when full; a refused new key
    // gets {kNone, false}.
    if (parent_.size() >= capacity_) return {kNone, false};
    const auto index = static_cast<std::uint32_t>(parent_.size());
    keys_.insert(keys_.end(), key, key + keyBytes_);
    parent_.push_back(parent);
    step_.push_back(step);
    cost_.push_back(cost);
    slots_[slot] = index;
    // With 4096 slots, the 2049th key gives 2049 * 2 > 4096 and doubles them to 8192.
    if (parent_.size() * 2 > slots_.size()) Grow();
    return {index, true};
}

}  // namespace quendle
