// Steps, box pushes and block pushes, each written for a move to the right
// and run in all four directions by turning the pictures.

#include <gtest/gtest.h>

#include "board_picture.h"
#include "play/move_letters.h"
#include "play/move_rules.h"
#include "recording_effects.h"

namespace quendle::test {
namespace {

// One case, written for the picture as drawn; the test turns it into each of the four directions.
struct MoveCase {
    std::string name;
    Picture before;
    std::string moves;   // letters for the picture as written
    std::string record;  // the letters that happen
    Picture after;       // empty: every move refused, nothing changes
};

// Cases come in three groups: the figure alone, boxes and blocks. Each group shows first what
// moves, then each thing that stops it. A block pushed at one row moves its whole rectangle, and
// anything in front of any of its leading cells stops it. It sinks only once every cell is on
// water, and its cells can then be walked over at once.
const MoveCase kMoveCases[] = {
    // The figure alone.
    {"StepOntoFloor", {"#####", "#@  #", "#####"}, "R", "R", {"#####", "# @ #", "#####"}},
    {"StepOntoDestination", {"####", "#@.#", "####"}, "R", "R", {"####", "# +#", "####"}},
    {"StepOffDestination", {"####", "#+ #", "####"}, "R", "R", {"####", "#.@#", "####"}},
    {"FigureStoppedByWater", {"####", "#@~#", "####"}, "R", "", {}},
    {"FigureStoppedByPyramid", {"####", "#@^#", "####"}, "R", "", {}},
    {"FigureStoppedByNoCell", {"###", "#@#", "###"}, "R", "", {}},
    {"FigureDoesNotPushAnotherFigure", {"#####", "#@& #", "#####"}, "R", "", {}},

    // Boxes.
    {"BoxOntoFloor", {"#####", "#@$ #", "#####"}, "R", "R", {"#####", "# @$#", "#####"}},
    {"BoxOntoDestination", {"#####", "#@$.#", "#####"}, "R", "R", {"#####", "# @*#", "#####"}},
    {"BoxOffDestination", {"#####", "#@* #", "#####"}, "R", "R", {"#####", "# +$#", "#####"}},
    {"BoxStoppedByBox", {"######", "#@$$ #", "######"}, "R", "", {}},
    {"BoxStoppedByBlock", {"######", "#@$A #", "######"}, "R", "", {}},
    {"BoxStoppedByTurnstileArm", {"######", "#@$| #", "#  O #", "######"}, "R", "", {}},
    {"BoxStoppedByTurnstileCentre", {"######", "#@$O-#", "######"}, "R", "", {}},
    {"BoxStoppedByFigure", {"######", "#@$& #", "######"}, "R", "", {}},
    {"BoxStoppedByWater", {"#####", "#@$~#", "#####"}, "R", "", {}},
    {"BoxStoppedByPyramid", {"#####", "#@$^#", "#####"}, "R", "", {}},
    {"BoxStoppedByNoCell", {"####", "#@$#", "####"}, "R", "", {}},
    {"FigureOnDestinationPushesBox", {"#####", "#+$ #", "#####"}, "R", "R", {"#####", "#.@$#", "#####"}},
    {"WalkOverSunkBlockThenPushBox", {"#######", "#@A~$ #", "#######"}, "RRR", "RRR", {"#######", "#   @$#", "#######"}},

    // Blocks.
    {"BlockOntoFloor", {"######", "#@A  #", "######"}, "R", "R", {"######", "# @A #", "######"}},
    {"WideBlockPushedAtItsMiddleRow",
     {"######", "# A  #", "#@A  #", "# A  #", "######"}, "R", "R",
     {"######", "#  A #", "# @A #", "#  A #", "######"}},
    {"BigBlockPushedAtOneRow",
     {"#######", "#@AA  #", "# AA  #", "#######"}, "R", "R",
     {"#######", "# @AA #", "#  AA #", "#######"}},
    {"BlockEdgeStoppedByPyramidInOtherRow", {"######", "#@AA #", "# AA^#", "######"}, "R", "", {}},
    {"BlockEdgeStoppedByBoxInOtherRow", {"######", "#@AA #", "# AA$#", "######"}, "R", "", {}},
    {"BlockEdgeStoppedByNoCellInOtherRow", {"######", "#@AA #", "# AA##", "######"}, "R", "", {}},
    {"BlockEdgeStoppedByFigure", {"######", "#@A& #", "######"}, "R", "", {}},
    {"BlockEdgeStoppedByBlock", {"######", "#@AB #", "######"}, "R", "", {}},
    {"BlockEdgeStoppedByTurnstile", {"#######", "#@A|  #", "#  O  #", "#######"}, "R", "", {}},
    {"BlockPushesNoBox", {"######", "#@A$ #", "######"}, "R", "", {}},
    {"BlockSlidesOverDestination", {"######", "#@A. #", "######"}, "RR", "RR", {"######", "#  +A#", "######"}},
    {"BlockPartlyOnWaterStays", {"#######", "#@AA~ #", "#######"}, "R", "R", {"#######", "# @Aa #", "#######"}},
    {"TallBlockWithOneCellOnWaterStays",
     {"######", "#@A~ #", "# A  #", "######"}, "R", "R",
     {"######", "# @a #", "#  A #", "######"}},
    {"BlockWhollyOnWaterSinks", {"######", "#@A~ #", "######"}, "R", "R", {"######", "# @  #", "######"}},
    {"SunkBlockIsFloorAtOnce", {"######", "#@A~ #", "######"}, "RR", "RR", {"######", "#  @ #", "######"}},
    {"BigBlockSinksAfterTwoPushes",
     {"########", "#@AA~~ #", "# AA~~ #", "########"}, "RR", "RR",
     {"########", "#  @   #", "#      #", "########"}},
    {"WideBlockSinksOnceWhollyOnWater",
     {"#######", "#@Aa~ #", "#######"}, "R", "R", {"#######", "# @   #", "#######"}},
};

// Indexed by quarter turns. Rotated turns counter-clockwise, so a right move turned once is up,
// twice is left and three times is down.
const char* const kDirectionNames[] = {"Right", "Up", "Left", "Down"};

class MoveRulesTest : public testing::TestWithParam<std::tuple<MoveCase, int>> {};

TEST_P(MoveRulesTest, MovesAsPictured) {
    const auto& [c, turns] = GetParam();
    const Picture before = Rotated(c.before, turns);
    Board board = BoardFromPicture(before);
    // The loaded board is redrawn and compared with the picture first. A picture the loader reads
    // differently therefore fails here, not as a wrong move.
    ASSERT_EQ(Text(PictureOf(board)), Text(before)) << "the picture does not load as drawn";
    const std::string unchanged = Fingerprint(board);

    RecordingEffects effects(board);
    LevelRandom random(3);
    MoveRules rules(board, effects, random);
    std::string record;
    // Letters are turned with the picture. Each one is dereferenced from DirectionOfLetter, so a
    // case may use only move letters, and only accepted moves are added to record.
    for (char letter : RotatedMoves(c.moves, turns))
        if (rules.Move(*DirectionOfLetter(letter))) record += letter;

    EXPECT_EQ(record, RotatedMoves(c.record, turns));
    if (c.after.empty()) {
        // Refused cases need the whole fingerprint unchanged, not just the drawing.
        EXPECT_EQ(Fingerprint(board), unchanged) << "a refused move changed the board";
        // The message, with front(), is streamed only when the expectation fails, which is when
        // events is not empty.
        EXPECT_TRUE(effects.events.empty()) << "a refused move reported " << effects.events.front();
    } else {
        EXPECT_EQ(Text(PictureOf(board)), Text(Rotated(c.after, turns)));
    }
    // Grids and piece records must agree after every case, whether accepted or refused.
    EXPECT_EQ(Inconsistencies(board), "");
}

// Every case runs for turns 0 to 3, and each test name joins the case name and the direction.
INSTANTIATE_TEST_SUITE_P(AllDirections, MoveRulesTest, testing::Combine(testing::ValuesIn(kMoveCases), testing::Range(0, 4)),
                         [](const testing::TestParamInfo<MoveRulesTest::ParamType>& param) {
                             return std::get<0>(param.param).name + "_" + kDirectionNames[std::get<1>(param.param)];
                         });

}  // namespace
}  // namespace quendle::test
