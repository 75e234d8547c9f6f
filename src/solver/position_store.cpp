/*
 * Keeps each distinct key once, with its parent, step and cost in parallel vectors, in one flat
 * byte array indexed by insertion order. An open-addressing table of those indices finds keys by
 * linear probing. Insert probes from the key's hash slot until it meets the same key or an empty
 * slot, and appends the key when it is new. Grow doubles the table once it is more than half full,
 * so the table size stays a power of two and masking the hash stands in for a modulo.
 */
#include "solver/position_store.h"

#include <cstring>

namespace quendle {

PositionStore::PositionStore(std::size_t keyBytes, std::size_t capacity)
    : keyBytes_(keyBytes), capacity_(capacity), table_(1 << 12, kNone), mask_((1 << 12) - 1) {}

std::uint64_t PositionStore::Hash(const std::uint8_t* key) const {
    std::uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a, then a final mix
    for (std::size_t i = 0; i < keyBytes_; ++i) h = (h ^ key[i]) * 0x100000001b3ULL;
    // Folds the high bits down so that the low bits kept by the mask depend on the whole hash.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

void PositionStore::Grow() {
    std::vector<std::uint32_t> table(table_.size() * 2, kNone);
    const std::size_t mask = table.size() - 1;
    // Every stored index is placed again, since a key's slot depends on the mask.
    for (std::uint32_t index = 0; index < parent_.size(); ++index) {
        std::size_t slot = Hash(Key(index)) & mask;
        while (table[slot] != kNone) slot = (slot + 1) & mask;
        table[slot] = index;
    }
    table_ = std::move(table);
    mask_ = mask;
}

PositionStore::Found PositionStore::Insert(const std::uint8_t* key, std::uint32_t parent, std::uint32_t step,
                                           std::uint32_t cost) {
    std::size_t slot = Hash(key) & mask_;
    while (table_[slot] != kNone) {
        // A known key returns its index with inserted false, and the given parent, step and cost
        // are dropped; Reach changes them.
        if (std::memcmp(Key(table_[slot]), key, keyBytes_) == 0) return {table_[slot], false};
        slot = (slot + 1) & mask_;
    }
    // The lookup runs before this check, so known keys are still found once the store is full.
    if (parent_.size() >= capacity_) return {kNone, false};
    const auto index = static_cast<std::uint32_t>(parent_.size());
    keys_.insert(keys_.end(), key, key + keyBytes_);
    parent_.push_back(parent);
    step_.push_back(step);
    cost_.push_back(cost);
    table_[slot] = index;
    // The load stays at most one half, so probing always meets an empty slot; for example, the
    // 2049th entry in 4096 slots grows the table to 8192.
    if (parent_.size() * 2 > table_.size()) Grow();
    return {index, true};
}

}  // namespace quendle
