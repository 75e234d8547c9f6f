#include "play/level_completion.h"

#include <gtest/gtest.h>

#include "board_picture.h"

namespace quendle::test {
namespace {

struct CompletionCase {
    std::string name;
    Picture picture;
    bool solved;
};

const CompletionCase kCompletionCases[] = {
    {"EveryDestinationHoldsABox", {"######", "#@* *#", "######"}, true},
    {"OneDestinationStillEmpty", {"######", "#@*$.#", "######"}, false},
    {"BoxesElsewhereDoNotMatter", {"######", "#@*$$#", "######"}, true},
    {"FigureOnTheDestination", {"#####", "#+ $#", "#####"}, false},
    // A level that can only end after a box push, like the game asks.
    {"NoDestinationAtAll", {"#####", "#@$ #", "#####"}, true},
};

class CompletionTest : public testing::TestWithParam<CompletionCase> {};

TEST_P(CompletionTest, SolvedWhenEveryDestinationHoldsABox) {
    EXPECT_EQ(IsSolved(BoardFromPicture(GetParam().picture)), GetParam().solved);
}

INSTANTIATE_TEST_SUITE_P(Cases, CompletionTest, testing::ValuesIn(kCompletionCases),
                         [](const testing::TestParamInfo<CompletionCase>& param) { return param.param.name; });

// Pieces other than boxes cover a destination as a picture cannot show it.
TEST(CompletionCoverTest, BlockOrTurnstileArmOnADestinationDoesNotCount) {
    Board block = BoardFromPicture({"######", "#@A *#", "######"});
    block.TerrainGrid[1][2] = kDestination;
    EXPECT_FALSE(IsSolved(block));

    Board arm = BoardFromPicture({"######", "#@O-*#", "######"});
    arm.TerrainGrid[1][3] = kDestination;
    EXPECT_FALSE(IsSolved(arm));
}

TEST(CompletionCoverTest, LevelWhoseOnlyDestinationsLieUnderBlocksIsNotSolved) {
    Board board = BoardFromPicture({"######", "#@AA #", "######"});
    board.TerrainGrid[1][2] = board.TerrainGrid[1][3] = kDestination;
    EXPECT_FALSE(IsSolved(board));
}

TEST(CompletionCoverTest, DestinationBeyondTheDrawnBoardIsIgnored) {
    // The first terrain row sets the width; the longer second row reaches past it.
    Board board = BoardFromLevelText({"Nwide", "F#####", "F#  D#  D", "F#####", "B0301", "C0201"});
    ASSERT_EQ(board.BoardWidth, 5);
    ASSERT_EQ(board.TerrainGrid[1][7], kDestination);
    EXPECT_TRUE(IsSolved(board));
}

}  // namespace
}  // namespace quendle::test
