#include <gtest/gtest.h>

#include "level_fixture.h"
#include "solver/searches.h"
#include "solver/solution_stats.h"
#include "solver/walk_shortening.h"

namespace quendle {
namespace {

SearchLimits NoLimits() {
    return {SolverClock::now() + std::chrono::hours(1), 1'000'000, nullptr};
}

struct SearchCase {
    const char* name;
    std::vector<std::string> level;
    SolveStatus status;
};

class PushSearchWithFigures : public ::testing::TestWithParam<SearchCase> {};

TEST_P(PushSearchWithFigures, AnswersAndTheAnswerReplays) {
    const Board level = test::Load(GetParam().level);
    const SearchContext context(level);
    const SearchOutcome outcome = PushSearch(context, NoLimits());
    ASSERT_EQ(outcome.status, GetParam().status);
    if (outcome.status == SolveStatus::kSolved) {
        EXPECT_TRUE(PlaySolution(level, outcome.letters).solves);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, PushSearchWithFigures,
                         ::testing::Values(
                             // Only the right figure reaches the block; once it has sunk, that
                             // figure stands on the box's way and must step aside.
                             SearchCase{"OneFigureFerriesTheOthersBox",
                                        {"N", "F##########", "F#   W    #", "F#   W   D#", "F#   W    #", "F##########",
                                         "B0202", "K01010602", "C0102", "C0702"},
                                        SolveStatus::kSolved},
                             SearchCase{"TheSecondFigureDoesThePushing",
                                        {"N", "F#########", "F#  W    #", "F#  W   D#", "F#  W    #", "F#########",
                                         "B0502", "C0102", "C0601"},
                                        SolveStatus::kSolved},
                             SearchCase{"OneFigureStillSearchesPushByPush",
                                        {"N", "F########", "F#      #", "F#   D  #", "F########", "B0302", "C0102"},
                                        SolveStatus::kSolved},
                             // The search keeps the figure at the first cell of its area, here the
                             // destination itself: that cell must not count as taken for the push.
                             SearchCase{"PushIntoTheCellTheFigureIsKeptAt",
                                        {"N", "F#####", "F#D  #", "F#   #", "F#   #", "F#####", "B0102", "C0103"},
                                        SolveStatus::kSolved},
                             // The pushes run out at once; with two figures that proves nothing
                             // by itself, so the answer comes from the move search.
                             SearchCase{"BoxInACornerWithTwoFigures",
                                        {"N", "F#####", "F#  D#", "F#   #", "F#####", "B0102", "C0301", "C0302"},
                                        SolveStatus::kUnsolvable}),
                         [](const ::testing::TestParamInfo<SearchCase>& param) {
                             return std::string(param.param.name);
                         });

struct WalkCase {
    const char* name;
    std::vector<std::string> level;
    const char* letters;
    const char* shorter;
};

class ShortenedWalks : public ::testing::TestWithParam<WalkCase> {};

TEST_P(ShortenedWalks, TakeShortestWaysAndEndWhereTheLettersEnd) {
    const Board level = test::Load(GetParam().level);
    const std::string shorter = ShortenWalks(level, GetParam().letters);
    EXPECT_EQ(shorter, GetParam().shorter);
    const SolutionStats original = PlaySolution(level, GetParam().letters);
    const SolutionStats replayed = PlaySolution(level, shorter);
    EXPECT_EQ(original.solves, replayed.solves);
    EXPECT_EQ(original.pushes, replayed.pushes);
}

const std::vector<std::string> kRoom = {"N", "F########", "F#      #", "F#   D  #", "F########", "B0302", "C0102"};
const std::vector<std::string> kRoomForTwo = {"N",         "F########", "F#      #", "F#   D  #",
                                              "F########", "B0302",     "C0102",     "C0101"};

INSTANTIATE_TEST_SUITE_P(Letters, ShortenedWalks,
                         ::testing::Values(WalkCase{"DetourBecomesStraight", kRoom, "URDRR", "RRR"},
                                           WalkCase{"ThereAndBackDisappears", kRoom, "RLRRR", "RRR"},
                                           // The way round the box is already the shortest.
                                           WalkCase{"WalkRoundTheBoxStays", kRoom, "URRRDL", "RURRDL"},
                                           // Figure changes end a walk: each figure's walk is shortened on its own.
                                           WalkCase{"EachFigureWalksOnItsOwn", kRoomForTwo, "CRLCURDRR", "CCRRR"}),
                         [](const ::testing::TestParamInfo<WalkCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quendle
