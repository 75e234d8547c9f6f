#include <gtest/gtest.h>

#include "level_fixture.h"
#include "solver/solution_stats.h"
#include "solver/solver.h"

namespace quendle {
namespace {

struct KnownCase {
    const char* name;
    std::vector<std::string> level;
    int moves;  // the fewest moves, worked out by hand
    int pushes;
};

class SolverOptimum : public ::testing::TestWithParam<KnownCase> {};

TEST_P(SolverOptimum, FindsTheFewestMovesAndTheyReplay) {
    const Board level = test::Load(GetParam().level);
    const SolveResult result = Solve(level, {});
    ASSERT_EQ(result.status, SolveStatus::kSolved) << result.message;
    EXPECT_TRUE(result.optimal);
    const SolutionStats stats = PlaySolution(level, result.letters);
    EXPECT_TRUE(stats.solves) << result.letters;
    EXPECT_EQ(stats.moves, GetParam().moves) << result.letters;
    EXPECT_EQ(stats.pushes, GetParam().pushes) << result.letters;
    EXPECT_EQ(static_cast<int>(result.letters.size()), stats.moves);  // every letter takes effect
}

INSTANTIATE_TEST_SUITE_P(
    Solver, SolverOptimum,
    ::testing::Values(
        KnownCase{"StraightPush", {"N", "F#######", "F#    D#", "F#######", "B0301", "C0101"}, 3, 2},
        // Step right, then push down.
        KnownCase{"WalkThenPush", {"N", "F#####", "F#   #", "F#   #", "F# D #", "F#####", "B0202", "C0101"}, 2, 1},
        // The figure walks round the box (R R U) and pushes it home (L L).
        KnownCase{"PushFromTheOtherSide",
                  {"N", "F######", "F#D   #", "F#    #", "F######", "B0301", "C0202"},
                  5, 2},
        // The block sinks and the figure walks over it to the box.
        KnownCase{"BlockMakesABridge",
                  {"N", "F########", "F#  W  D#", "F########", "K01010201", "B0501", "C0101"}, 4, 2},
        // A one-armed turnstile turns out of the way of the box.
        KnownCase{"OneArmedTurnstile",
                  {"N", "F########", "F###  ###", "F#     D#", "F########", "D00030301", "B0502", "C0102"},
                  4, 2},
        // Riding: the four-armed turnstile carries the figure two cells.
        KnownCase{"FourArmedTurnstileCarries",
                  {"N", "F########", "F#     D#", "F#      #", "F#      #", "F########", "B0501", "D04000302",
                   "C0201"},
                  2, 1},
        // Each figure pushes its own box; "C" counts as a move.
        KnownCase{"TwoFigures",
                  {"N", "F######", "F#   D#", "F######", "F#   D#", "F######", "B0301", "B0303", "C0101", "C0103"},
                  5, 2}),
    [](const ::testing::TestParamInfo<KnownCase>& param) { return std::string(param.param.name); });

TEST(Solver, ProvesALevelUnsolvable) {
    const Board level = test::Load({"N", "F#####", "F#  D#", "F#   #", "F#####", "B0102", "C0301"});
    const SolveResult result = Solve(level, {});
    EXPECT_EQ(result.status, SolveStatus::kUnsolvable);
    EXPECT_NE(result.message.find("cannot be solved"), std::string::npos) << result.message;
}

TEST(Solver, NamesTheMissingPieces) {
    EXPECT_EQ(Solve(test::Load({"N", "F  D", "B0000"}), {}).message, "the level has no figure");
    EXPECT_EQ(Solve(test::Load({"N", "F DD", "B0000", "C0100"}), {}).message,
              "the level has fewer boxes than destinations");
}

// An open room with several boxes: too big to finish in a handful of positions.
const std::vector<std::string> kOpenRoom = {
    "N",         "F##########", "F#D  D   D#", "F#        #", "F#  B  B  #", "F#        #",
    "F#   B  B #", "F#D       #", "F##########", "B0403", "B0703", "B0505", "B0805", "C0101"};

TEST(Solver, StopsAtItsPositionLimitWithAClearMessage) {
    SolveOptions options;
    options.maxPositions = 50;
    const SolveResult result = Solve(test::Load(kOpenRoom), options);
    EXPECT_EQ(result.status, SolveStatus::kOutOfMemory);
    EXPECT_EQ(result.message, "gave up: the search reached its limit of 50 positions without a solution");
    EXPECT_LE(result.positions, 100u);  // both searches stay within the limit
}

TEST(Solver, StopsWhenTheTimeIsUp) {
    SolveOptions options;
    options.seconds = 0.0005;
    const SolveResult result = Solve(test::Load(kOpenRoom), options);
    EXPECT_EQ(result.status, SolveStatus::kOutOfTime);
    EXPECT_EQ(result.message, "no solution found within 0.0005 seconds");
}

TEST(Solver, StopsWhenCancelled) {
    const std::atomic<bool> cancel{true};
    SolveOptions options;
    options.cancel = &cancel;
    const SolveResult result = Solve(test::Load(kOpenRoom), options);
    EXPECT_EQ(result.status, SolveStatus::kCancelled);
    EXPECT_EQ(result.message, "the search was cancelled");
}

TEST(Solver, PushSearchSolvesWhatTheMoveSearchCannotFinish) {
    SolveOptions options;
    options.maxPositions = 20'000;  // too few for the exact search of this room
    const Board level = test::Load(kOpenRoom);
    const SolveResult result = Solve(level, options);
    ASSERT_EQ(result.status, SolveStatus::kSolved) << result.message;
    EXPECT_FALSE(result.optimal);
    EXPECT_TRUE(PlaySolution(level, result.letters).solves);
}

}  // namespace
}  // namespace quendle
