/*
 * Checks FindHint, which searches from a position and returns the letters up to its next push,
 * along with the whole solution and the cells walked. Each case checks three things: the letters
 * begin the solution, they end with a push or are the lone letter C, and the solution replays.
 * Other tests cover a hint taken from a given solution, and lost, solved and cancelled positions.
 */
#include "solver/hint.h"

#include <gtest/gtest.h>

#include "level_fixture.h"
#include "solver/solution_stats.h"

namespace quendle {
namespace {

struct HintCase {
    const char* name;
    std::vector<std::string> level;
    std::string letters;  // the only first step of a shortest solution; empty: any
};

class HintFromHere : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintFromHere, ShowsTheWalkUpToTheNextPushOfASolution) {
    const Board level = test::Load(GetParam().level);
    const Hint hint = FindHint(level, {});
    ASSERT_EQ(hint.kind, Hint::Kind::kNextMoves);
    if (!GetParam().letters.empty()) {
        EXPECT_EQ(hint.letters, GetParam().letters);
    }
    // The letters must be non-empty even in cases that accept any first step, since the prefix and
    // path checks below rely on them.
    ASSERT_FALSE(hint.letters.empty());
    EXPECT_EQ(hint.solution.substr(0, hint.letters.size()), hint.letters);
    EXPECT_TRUE(hint.endsWithPush || hint.letters == "C") << hint.letters;
    EXPECT_TRUE(PlaySolution(level, hint.solution).solves);
    if (hint.letters != "C") {
        // The path holds the starting cell plus one cell per letter. StraightPush's RR, for
        // example, gives three cells, the first where the current figure stands.
        ASSERT_EQ(hint.path.size(), hint.letters.size() + 1);
        EXPECT_EQ(hint.path.front(),
                  (Cell{level.Cursors[level.CurrentCursor].Row, level.Cursors[level.CurrentCursor].Col}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hint, HintFromHere,
    ::testing::Values(
        HintCase{"StraightPush", {"N", "F#######", "F#    D#", "F#######", "B0301", "C0101"}, "RR"},
        HintCase{"WalkThenPush", {"N", "F#####", "F#   #", "F#   #", "F# D #", "F#####", "B0202", "C0101"}, "RD"},
        // The block must sink first: the first push is the block's.
        HintCase{"BlockMustSink", {"N", "F########", "F#  W  D#", "F########", "K01010201", "B0501", "C0101"}, "R"},
        HintCase{"TurnstileRide",
                 {"N", "F########", "F#     D#", "F#      #", "F#      #", "F########", "B0501", "D04000302", "C0201"},
                 ""},
        // The first figure's box first, then the other figure.
        HintCase{"TwoFigures",
                 {"N", "F######", "F#   D#", "F######", "F#   D#", "F######", "B0301", "B0303", "C0101", "C0103"},
                 "RR"}),
    [](const ::testing::TestParamInfo<HintCase>& param) { return std::string(param.param.name); });

TEST(HintFromHere, TakesTheOtherFigureWhenThatComesFirst) {
    // Figure 1 stands in a dead end without a box; figure 2 must push.
    Board level =
        test::Load({"N", "F#######", "F#     #", "F#######", "F#    D#", "F#######", "B0303", "C0101", "C0103"});
    // HintFromSolution takes its first step from the given solution instead of searching. Here
    // that step is the switch C, which is no push.
    const Hint hint = HintFromSolution(level, "CRR");
    EXPECT_EQ(hint.letters, "C");
    EXPECT_FALSE(hint.endsWithPush);
}

TEST(HintFromHere, SaysWhenThePositionIsLostOrAlreadySolved) {
    EXPECT_EQ(FindHint(test::Load({"N", "F#####", "F#  D#", "F#   #", "F#####", "B0102", "C0301"}), {}).kind,
              Hint::Kind::kLost);
    EXPECT_EQ(FindHint(test::Load({"N", "F#####", "F#  D#", "F#####", "B0301", "C0101"}), {}).kind,
              Hint::Kind::kSolved);
}

TEST(HintFromHere, StopsWhenCancelled) {
    const std::atomic<bool> cancel{true};
    SolveOptions options;
    options.cancel = &cancel;
    const Hint hint = FindHint(test::Load({"N", "F#######", "F#    D#", "F#######", "B0301", "C0101"}), options);
    EXPECT_EQ(hint.kind, Hint::Kind::kCancelled);
}

}  // namespace
}  // namespace quendle
