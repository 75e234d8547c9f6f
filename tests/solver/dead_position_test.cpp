#include <gtest/gtest.h>

#include "level_fixture.h"
#include "solver/matching.h"
#include "solver/search_context.h"

namespace quendle {
namespace {

// Row 1 is a corridor along the top wall with the destination at its right
// end; rows 2 and 3 are open.
const std::vector<std::string> kRoom = {
    "NRoom",
    "F#######",
    "F#    D#",
    "F#     #",
    "F#     #",
    "F#######",
    "B0302",
    "C0103",
};

TEST(DeadSquares, CornersAndWallsWithoutDestinationAreDead) {
    const SearchContext context(test::Load(kRoom));
    EXPECT_TRUE(context.level.Dead(CellIndex(3, 1)));   // bottom-left corner
    EXPECT_TRUE(context.level.Dead(CellIndex(3, 3)));   // bottom wall, no destination along it
    EXPECT_TRUE(context.level.Dead(CellIndex(2, 1)));   // left wall, no destination along it
    EXPECT_FALSE(context.level.Dead(CellIndex(1, 2)));  // top wall leads to the destination
    EXPECT_FALSE(context.level.Dead(CellIndex(2, 3)));
    EXPECT_FALSE(context.level.Dead(CellIndex(1, 5)));  // the destination itself
    EXPECT_EQ(context.level.nearest[CellIndex(2, 3)], 3);  // one push up, two right
}

TEST(DeadSquares, WaterIsAWallForBoxesUnlessABlockCanSinkIntoIt) {
    const std::vector<std::string> pond = {"NPond", "F#######", "F#  W D#", "F#######", "B0201", "C0101"};
    EXPECT_TRUE(SearchContext(test::Load(pond)).level.Dead(CellIndex(1, 2)));
    const SearchContext context(test::Load({"NPond", "F########", "F#   W D#", "F########", "B0301", "K01010201", "C0101"}));
    EXPECT_FALSE(context.level.Dead(CellIndex(1, 3)));
}

TEST(DeadSquares, ExtraBoxesMayStandAnywhere) {
    // Two boxes, one destination: a box in a corner does not lose the level.
    const SearchContext context(test::Load({"NTwo", "F#####", "F#  D#", "F#   #", "F#####", "B0102", "B0202", "C0301"}));
    EXPECT_FALSE(context.level.boxesMatchDestinations);
    EXPECT_FALSE(context.level.Dead(CellIndex(2, 1)));
}

struct PositionCase {
    const char* name;
    std::vector<std::string> level;
    bool dead;
};

class DeadPositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(DeadPositions, AreRecognised) {
    const SearchContext context(test::Load(GetParam().level));
    std::vector<std::uint8_t> key(context.codec.KeyBytes());
    context.codec.Encode(context.level.start, key.data());
    EXPECT_EQ(context.DeadPosition(context.level.start, key.data()), GetParam().dead);
}

INSTANTIATE_TEST_SUITE_P(
    Solver, DeadPositions,
    ::testing::Values(
        PositionCase{"BoxInACorner", {"N", "F#####", "F#  D#", "F#   #", "F#####", "B0102", "C0301"}, true},
        PositionCase{"TwoBoxesSideBySideAtAWall",
                     {"N", "F######", "F#   D#", "F#   D#", "F#    #", "F######", "B0203", "B0303", "C0101"}, true},
        PositionCase{"SquareOfFourBoxesInTheOpen",
                     {"N", "F########", "F#DDDD  #", "F#      #", "F#      #", "F#      #", "F########", "B0302",
                      "B0402", "B0303", "B0403", "C0104"},
                     true},
        PositionCase{"SquareOnDestinationsIsFine",
                     {"N", "F######", "F#    #", "F#  DD#", "F#  DD#", "F######", "B0302", "B0402", "B0303", "B0403",
                      "C0101"},
                     false},
        PositionCase{"BoxNextToAWallThatLeadsHome", {"N", "F#####", "F#  D#", "F#   #", "F#####", "B0201", "C0102"}, false},
        PositionCase{"BoxBesideABlockIsNotFrozen",
                     {"N", "F######", "F#   D#", "F#   W#", "F#    #", "F######", "B0201", "K01010301", "C0103"}, false}),
    [](const ::testing::TestParamInfo<PositionCase>& param) { return std::string(param.param.name); });

TEST(MinimumMatching, PairsEveryBoxWithItsOwnDestination) {
    EXPECT_EQ(MinimumMatching({}), 0);
    EXPECT_EQ(MinimumMatching({{4, 1, 3}, {2, 0, 5}, {3, 2, 2}}), 5);
    // Both boxes are nearest to the same destination; one must take the other.
    EXPECT_EQ(MinimumMatching({{1, 5}, {1, 9}}), 6);
    EXPECT_GE(MinimumMatching({{1, kNoMatch}, {2, kNoMatch}}), kNoMatch);
}

}  // namespace
}  // namespace quendle
