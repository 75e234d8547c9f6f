/*
 * Runs ExecuteLetters over a board loaded from a picture, then compares the returned record and
 * the redrawn board. The board's own MoveRecord must stay empty, because ExecuteLetters hands the
 * record back to the caller.
 */
#include "play/move_letters.h"

#include <gtest/gtest.h>

#include "board_picture.h"
#include "play/level_completion.h"

namespace quendle::test {
namespace {

struct LettersCase {
    std::string name;
    Picture picture;
    std::string letters;
    std::string record;  // the letters that took effect
    Picture after;
};

// In the first case, L and U meet walls and the second R finds the box against the wall, so only
// the first push is recorded. C is recorded only when there is a second figure to select, and two
// Cs wrap back to figure 1.
const LettersCase kLettersCases[] = {
    {"RefusedMovesAreLeftOut", {"#####", "#@$.#", "#####"}, "LRRU", "R", {"#####", "# @*#", "#####"}},
    {"OtherCharactersDoNothing", {"#####", "#@  #", "#####"}, "r x\tR?", "R", {"#####", "# @ #", "#####"}},
    {"SelectionIsRecordedWithSeveralFigures", {"#####", "#@ &#", "#####"}, "CLC", "CLC", {"#####", "#@& #", "#####"}},
    {"SelectionIsNotRecordedWithOneFigure", {"####", "#@ #", "####"}, "CR", "R", {"####", "# @#", "####"}},
    {"LettersAfterTheSolvingMoveStillRun", {"######", "#@$. #", "######"}, "RL", "RL", {"######", "#@ * #", "######"}},
};

class MoveLettersTest : public testing::TestWithParam<LettersCase> {};

TEST_P(MoveLettersTest, ExecutesAsAFilmReplayDoes) {
    const LettersCase& c = GetParam();
    Board board = BoardFromPicture(c.picture);
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    EXPECT_EQ(ExecuteLetters(rules, c.letters), c.record);
    EXPECT_EQ(Text(PictureOf(board)), Text(c.after));
    EXPECT_TRUE(board.MoveRecord.empty()) << "the record is the caller's";
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveLettersTest, testing::ValuesIn(kLettersCases),
                         [](const testing::TestParamInfo<LettersCase>& param) { return param.param.name; });

}  // namespace
}  // namespace quendle::test
