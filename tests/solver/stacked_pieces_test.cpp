#include "solver/stacked_pieces.h"

#include <gtest/gtest.h>

#include "level_fixture.h"
#include "play/level_completion.h"
#include "play/move_letters.h"
#include "solver/solver.h"

namespace quendle {
namespace {

// Two pieces on one cell: the later line wins, the earlier piece is hidden.
struct StackedCase {
    const char* name;
    std::vector<std::string> level;
    SolveStatus status;
};

class StackedPieces : public ::testing::TestWithParam<StackedCase> {};

TEST_P(StackedPieces, TheSolverAnswersAsTheMoveRulesPlay) {
    const Board level = test::Load(GetParam().level);
    ASSERT_TRUE(HasStackedPieces(level));
    SolveOptions options;
    options.seconds = 5;
    const SolveResult result = Solve(level, options);
    EXPECT_EQ(result.status, GetParam().status) << result.letters << " " << result.message;
    if (result.status != SolveStatus::kSolved) return;
    Board board = level;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    ExecuteLetters(rules, result.letters);
    EXPECT_TRUE(IsSolved(board)) << result.letters;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, StackedPieces,
    ::testing::Values(
        // Only one box is on the board: the second destination stays empty.
        StackedCase{"HiddenBoxCannotFillASecondDestination",
                    {"NA", "F  D D", "B0200", "B0200", "C0000"},
                    SolveStatus::kUnsolvable},
        StackedCase{"HiddenBoxIsNoObstacle", {"NA", "F    D", "B0200", "B0200", "C0000"}, SolveStatus::kSolved},
        StackedCase{
            "BoxHiddenUnderAFigure", {"NA", "F  D ", "F    ", "B0100", "C0100", "C0300"}, SolveStatus::kUnsolvable},
        // The move rules still move a hidden figure from its record; the
        // searches cannot, so they claim nothing rather than something wrong.
        StackedCase{"HiddenFigureIsNotSearched", {"NA", "F   D", "B0200", "C0000", "B0000"}, SolveStatus::kOutOfTime}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(StackedPieces, APlainLevelHasNone) {
    EXPECT_FALSE(HasStackedPieces(test::Load({"NA", "F  D", "K01010000", "D00000202", "B0100", "C0300"})));
}

}  // namespace
}  // namespace quendle
