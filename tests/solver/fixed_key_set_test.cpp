/*
 * Checks that FixedKeySet keeps keys of the length given to Reset, each key once in the order
 * inserted, with Insert telling whether a key was new. It also checks that the set still finds its
 * keys after it is moved and grown.
 */
#include "solver/fixed_key_set.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace quendle {
namespace {

TEST(FixedKeySet, HoldsEachKeyOnceInTheOrderItCame) {
    FixedKeySet set;
    set.Reset(3);
    // b differs from a only in its last value, and c holds a value above 255, so all three must
    // count as distinct keys.
    const std::array<std::uint16_t, 3> a{1, 2, 3}, b{1, 2, 4}, c{300, 2, 1};
    EXPECT_TRUE(set.Insert(a.data()));
    EXPECT_TRUE(set.Insert(b.data()));
    EXPECT_FALSE(set.Insert(a.data())) << "held already";
    EXPECT_TRUE(set.Insert(c.data()));
    ASSERT_EQ(set.Size(), 3u);
    EXPECT_EQ(std::vector<std::uint16_t>(set.Key(2), set.Key(2) + 3), std::vector<std::uint16_t>(c.begin(), c.end()));

    set.Reset(2);
    EXPECT_EQ(set.Size(), 0u);
    EXPECT_TRUE(set.Insert(a.data())) << "a new length starts afresh";
}

TEST(FixedKeySet, StillFindsItsKeysAfterAMoveAndManyInserts) {
    std::vector<FixedKeySet> sets(1);
    sets[0].Reset(2);
    for (std::uint16_t i = 0; i < 1000; ++i) {
        const std::array<std::uint16_t, 2> key{i, static_cast<std::uint16_t>(i * 7)};
        ASSERT_TRUE(sets[0].Insert(key.data()));
    }
    // The filled set then lives at a new address, and its lookups must still work there.
    sets.resize(8);  // moves the first set
    for (std::uint16_t i = 0; i < 1000; ++i) {
        const std::array<std::uint16_t, 2> key{i, static_cast<std::uint16_t>(i * 7)};
        ASSERT_FALSE(sets[0].Insert(key.data())) << i;
    }
    EXPECT_EQ(sets[0].Size(), 1000u);
}

}  // namespace
}  // namespace quendle
