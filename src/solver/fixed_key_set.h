#pragma once
// A set of keys that all have one length, kept one after another in one
// array: a search that meets thousands of small positions finds them again
// without an allocation for each. Keys are numbered in the order they came.

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace quendle {

class FixedKeySet {
public:
    // Empties the set for keys of `length` values.
    void Reset(std::size_t length) {
        keys_->length = length;
        keys_->values.clear();
        numbers_.clear();
    }
    // Adds a key of the set's length; false if it is held already.
    bool Insert(const std::uint16_t* key) {
        const auto number = static_cast<std::uint32_t>(Size());
        std::vector<std::uint16_t>& values = keys_->values;
        values.insert(values.end(), key, key + keys_->length);
        if (numbers_.insert(number).second) return true;
        values.resize(values.size() - keys_->length);
        return false;
    }
    std::size_t Size() const { return keys_->length == 0 ? 0 : keys_->values.size() / keys_->length; }
    const std::uint16_t* Key(std::size_t number) const { return keys_->Key(number); }

private:
    // On the heap, so that the set's hash may point at it when the set moves.
    struct Keys {
        std::size_t length = 0;
        std::vector<std::uint16_t> values;

        const std::uint16_t* Key(std::size_t number) const { return values.data() + number * length; }
        std::string_view Bytes(std::uint32_t number) const {
            return {reinterpret_cast<const char*>(Key(number)), length * sizeof(std::uint16_t)};
        }
    };
    struct Hash {
        const Keys* keys;
        std::size_t operator()(std::uint32_t number) const {
            return std::hash<std::string_view>{}(keys->Bytes(number));
        }
    };
    struct Equal {
        const Keys* keys;
        bool operator()(std::uint32_t a, std::uint32_t b) const { return keys->Bytes(a) == keys->Bytes(b); }
    };

    std::unique_ptr<Keys> keys_ = std::make_unique<Keys>();
    std::unordered_set<std::uint32_t, Hash, Equal> numbers_{16, Hash{keys_.get()}, Equal{keys_.get()}};
};

}  // namespace quendle
