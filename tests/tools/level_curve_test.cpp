// The difficulty curve of quendle-levels report.

#include "level_curve.h"

#include <gtest/gtest.h>

namespace quendle::tool {
namespace {

// Builds one LevelFigures per move count. The second field is m / 2 and the others are fixed, so
// only the moves drive the curve.
std::vector<LevelFigures> WithMoves(const std::vector<int>& moves) {
    std::vector<LevelFigures> levels;
    for (const int m : moves) levels.push_back({m, m / 2, 1, 20, 0});
    return levels;
}

// With 25 levels each tenth holds 2 or 3 levels. The first holds levels 1 and 2 with median 1.5,
// and the last holds 23 to 25 with median 24.
TEST(LevelCurve, SplitsTheSetIntoTenTenthsWithTheirMedians) {
    std::vector<int> moves;
    for (int i = 1; i <= 25; ++i) moves.push_back(i);
    const auto tenths = MediansPerTenth(WithMoves(moves));
    ASSERT_EQ(tenths.size(), 10u);
    // 25 levels: groups of 2 or 3, together covering 1..25 without a gap.
    EXPECT_EQ(tenths.front().firstLevel, 1);
    EXPECT_EQ(tenths.back().lastLevel, 25);
    for (std::size_t i = 1; i < tenths.size(); ++i) EXPECT_EQ(tenths[i].firstLevel, tenths[i - 1].lastLevel + 1);
    EXPECT_EQ(tenths[0].lastLevel, 2);
    EXPECT_DOUBLE_EQ(tenths[0].moves, 1.5);  // even count: the mean of the middle two
    EXPECT_EQ(tenths[9].firstLevel, 23);
    EXPECT_DOUBLE_EQ(tenths[9].moves, 24);  // odd count: the middle one
}

// Fewer than ten levels give one group per level, and no levels give no groups.
TEST(LevelCurve, ASetSmallerThanTenHasOneGroupPerLevel) {
    EXPECT_EQ(MediansPerTenth(WithMoves({5, 9, 7})).size(), 3u);
    EXPECT_TRUE(MediansPerTenth({}).empty());
}

struct CurveCase {
    const char* name;
    std::vector<int> moves;
    bool smooth;
};

class LevelCurveCheck : public testing::TestWithParam<CurveCase> {};

// smooth and an empty message must go together, so a curve that fails always says why.
TEST_P(LevelCurveCheck, FindsSharpDrops) {
    const CurveCheck check = CheckCurve(MediansPerTenth(WithMoves(GetParam().moves)));
    EXPECT_EQ(check.smooth, GetParam().smooth) << check.message;
    EXPECT_EQ(check.message.empty(), GetParam().smooth);
}

// A drop from 50 to 35 passes while 50 to 20 fails, so the limit lies between those two. A fall to
// 9 at the end also fails, and a flat curve counts as smooth.
INSTANTIATE_TEST_SUITE_P(Curves, LevelCurveCheck,
                         testing::Values(CurveCase{"Rising", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, true},
                                         CurveCase{"GentleDip", {10, 20, 30, 40, 50, 35, 70, 80, 90, 100}, true},
                                         CurveCase{"SharpDrop", {10, 20, 30, 40, 50, 20, 70, 80, 90, 100}, false},
                                         CurveCase{"DropAtTheEnd", {10, 20, 30, 40, 50, 60, 70, 80, 90, 9}, false},
                                         CurveCase{"Flat", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, true}),
                         [](const testing::TestParamInfo<CurveCase>& param) { return param.param.name; });

}  // namespace
}  // namespace quendle::tool
