#include "solver/box_table.h"

#include <cstring>
#include <functional>
#include <string_view>

namespace quendle {

BoxTable::BoxTable(std::size_t keyBytes, std::size_t capacity)
    : keyBytes_(keyBytes), capacity_(capacity), slots_(1 << 12, kNone), mask_((1 << 12) - 1) {}

std::size_t BoxTable::HashOf(const std::uint8_t* key) const {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(key), keyBytes_));
}

std::size_t BoxTable::Bytes() const {
    return keys_.capacity() + (parent_.capacity() + step_.capacity() + cost_.capacity() + slots_.capacity()) * 4;
}

void BoxTable::Grow() {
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
    if (parent_.size() >= capacity_) return {kNone, false};
    const auto index = static_cast<std::uint32_t>(parent_.size());
    keys_.insert(keys_.end(), key, key + keyBytes_);
    parent_.push_back(parent);
    step_.push_back(step);
    cost_.push_back(cost);
    slots_[slot] = index;
    if (parent_.size() * 2 > slots_.size()) Grow();
    return {index, true};
}

}  // namespace quendle
