// The rules at the edges: the border of the grid, a level without a figure,
// the worked turn, the orientation a turn leaves, and what the events carry.

#include <gtest/gtest.h>

#include "board_picture.h"
#include "play/move_letters.h"
#include "play/move_rules.h"
#include "play/next_cursor.h"
#include "recording_effects.h"

namespace quendle::test {
namespace {

// The whole 21 x 26 grid as floor, with these piece lines.
Board OpenField(const std::vector<std::string>& pieces) {
    // Builds a level in loader text: a name line, kRows floor rows of kCols spaces, then the given
    // piece lines. Every cell is floor, so only the grid border can refuse a move.
    std::vector<std::string> lines = {"Nfield"};
    for (int r = 0; r < kRows; ++r) lines.push_back("F" + std::string(kCols, ' '));
    lines.insert(lines.end(), pieces.begin(), pieces.end());
    return BoardFromLevelText(lines);
}

struct EdgeCase {
    std::string name;
    std::vector<std::string> pieces;
    Direction direction;
};

// Each case puts a piece against one border of the grid and moves toward it, so the border is the
// only obstacle.
const EdgeCase kEdgeCases[] = {
    {"FigureAtTopEdgeMovingUp", {"C0500"}, kNorth},
    {"FigureAtLeftEdgeMovingLeft", {"C0005"}, kWest},
    {"FigureAtRightEdgeMovingRight", {"C2505"}, kEast},
    {"FigureAtBottomEdgeMovingDown", {"C0520"}, kSouth},
    {"BoxAtRightEdge", {"B2505", "C2405"}, kEast},
    {"BoxAtTopEdge", {"B0500", "C0501"}, kNorth},
    {"BlockAtBottomEdge", {"K02020519", "C0518"}, kSouth},
    {"BlockAtLeftEdge", {"K01030004", "C0105"}, kWest},
    // The arms would come to rest in row -1.
    {"TurnstileArmWouldLeaveTheGridAtTheTop", {"D02000500", "C0401"}, kNorth},
    // The figure would ride to column 26 and an arm would rest there.
    {"TurnstileWouldCarryFigureOutOfTheGrid", {"D01012501", "C2400"}, kEast},
    // The east arm would swing down into row 21.
    {"TurnstileArmWouldLeaveTheGridAtTheBottom", {"D00001020", "C1119"}, kSouth},
};

class GridEdgeTest : public testing::TestWithParam<EdgeCase> {};

// The fingerprint taken before the move must match the one after, and RecordingEffects must have
// heard nothing. A refusal leaves no partial change and no event.
TEST_P(GridEdgeTest, MoveIsRefusedAndChangesNothing) {
    Board board = OpenField(GetParam().pieces);
    const std::string unchanged = Fingerprint(board);
    RecordingEffects effects(board);
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    EXPECT_FALSE(rules.Move(GetParam().direction));
    EXPECT_EQ(Fingerprint(board), unchanged);
    EXPECT_TRUE(effects.events.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, GridEdgeTest, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& param) { return param.param.name; });

TEST(MoveRulesTest, TurnNextToTheGridBorderStillWorksWhenEverythingStaysInside) {
    // Arm north at row 19, pushed to the right: it comes to rest east of the centre in row 20.
    Board board = OpenField({"D00011020", "C0919"});
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    ASSERT_TRUE(rules.MoveRight());
    // Orientation 1 becomes 0, and the arm's code lands in row 20, the last row, so the border
    // does not refuse the turn.
    EXPECT_EQ(board.Turnstiles[1].Orientation, 0);
    EXPECT_EQ(board.ObjectGrid[20][11], kTurnstileBase + 1);
    EXPECT_EQ(Inconsistencies(board), "");
}

TEST(MoveRulesTest, LevelWithoutFigureRefusesEveryMoveAndSelection) {
    Board board = BoardFromPicture({"#####", "# $.#", "#####"});
    // No figure is loaded, so CurrentCursor is 0. Moves, NextCursor and the letters R, U, L, D and
    // C all refuse, with no change and no event.
    ASSERT_EQ(board.CurrentCursor, 0);
    const std::string unchanged = Fingerprint(board);
    RecordingEffects effects(board);
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    EXPECT_FALSE(rules.MoveRight());
    EXPECT_FALSE(rules.MoveUp());
    EXPECT_FALSE(rules.MoveLeft());
    EXPECT_FALSE(rules.MoveDown());
    EXPECT_FALSE(NextCursor(board));
    EXPECT_EQ(ExecuteLetters(rules, "RULDC"), "");
    EXPECT_EQ(Fingerprint(board), unchanged);
    EXPECT_TRUE(effects.events.empty());
}

// Turnstile 1 of type 1, orientation 0 (arms east and north), centre at row 5,
// column 5; the figure at row 4, column 6 moves left against the north arm.
class WorkedTurnTest : public testing::Test {
protected:
    // Builds a 10 by 10 walled room holding the turnstile. An extra piece line goes after the
    // turnstile line and before the figure line.
    Board Level(const std::string& extra = "") {
        std::vector<std::string> lines = {"Nworked", "F##########"};
        for (int r = 1; r < 9; ++r) lines.push_back("F#        #");
        lines.push_back("F##########");
        lines.push_back("D01000505");
        if (!extra.empty()) lines.push_back(extra);
        lines.push_back("C0604");
        return BoardFromLevelText(lines);
    }
};

TEST_F(WorkedTurnTest, FigureRidesAndTheTurnstileTurnsCounterClockwise) {
    Board board = Level();
    RecordingEffects effects(board);
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    ASSERT_TRUE(rules.MoveLeft());
    // The turn is counter-clockwise: the east arm swings to north and the north arm to west. So
    // (5,6) is cleared, while (5,4) and (4,5) hold the arm code 201.
    EXPECT_EQ(board.Turnstiles[1].Orientation, 1);
    EXPECT_EQ(board.ObjectGrid[5][4], 201);
    EXPECT_EQ(board.ObjectGrid[5][6], 0);
    EXPECT_EQ(board.ObjectGrid[4][5], 201);
    // The figure rides the north arm from column 6 to column 4 in row 4, two cells in one move.
    EXPECT_EQ(board.Cursors[1].Row, 4);
    EXPECT_EQ(board.Cursors[1].Col, 4);
    EXPECT_EQ(board.ObjectGrid[4][4], 301);
    EXPECT_EQ(board.ObjectGrid[4][6], 0);
    EXPECT_EQ(Inconsistencies(board), "");
    ASSERT_EQ(effects.turns.size(), 1u);
    const TurnstileTurnEvent& turn = effects.turns[0];
    EXPECT_EQ(turn.turn, 1);
    EXPECT_TRUE(turn.riding);
    EXPECT_EQ(turn.orientationBefore, 0);
    EXPECT_EQ(turn.orientationAfter, 1);
    EXPECT_EQ(turn.centre, (Cell{5, 5}));
    // Two arms, so two swept cells.
    ASSERT_EQ(turn.sweptCount, 2);
    // The east arm sweeps the figure's own cell, the north arm the cell it rides to.
    EXPECT_EQ(turn.sweptCorners[0], (Cell{4, 6}));
    EXPECT_EQ(turn.sweptCorners[1], (Cell{4, 4}));
}

TEST_F(WorkedTurnTest, WaterWhereTheFigureWouldLandRefuses) {
    Board board = Level();
    // The figure's landing cell (4,4) is turned to water, and the whole turn is refused.
    board.TerrainGrid[4][4] = kWater;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    EXPECT_FALSE(rules.MoveLeft());
}

TEST_F(WorkedTurnTest, BoxWhereTheNorthArmComesToRestRefuses) {
    // The box stands at (5,4), where the north arm comes to rest after turning west.
    Board board = Level("B0405");
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    EXPECT_FALSE(rules.MoveLeft());
}

TEST_F(WorkedTurnTest, WaterWhereTheNorthArmComesToRestDoesNotStopIt) {
    Board board = Level();
    // Water under the resting arm is allowed, and the arm's code is written at (5,4) over it.
    board.TerrainGrid[5][4] = kWater;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    EXPECT_TRUE(rules.MoveLeft());
    EXPECT_EQ(board.ObjectGrid[5][4], 201);
}

struct OrientationCase {
    std::string name;
    std::string turnstile;  // D line, centre at row 3, column 3
    std::string figure;     // C line
    Direction direction;
    int orientation;  // after the turn
    Cell figureAfter;
};

// From the table: types 0, 1 and 3 turn one quarter either way and wrap between 3 and 0. Each type
// 2 case ends in an orientation different from its start. Type 4 keeps orientation 2, though the
// figure still ends two columns further east.
const OrientationCase kOrientationCases[] = {
    {"Type0CounterClockwiseWrapsFrom3To0", "D00030303", "C0204", kEast, 0, {4, 3}},
    {"Type0ClockwiseWrapsFrom0To3", "D00000303", "C0402", kSouth, 3, {3, 4}},
    {"Type1Clockwise", "D01000303", "C0202", kEast, 3, {2, 3}},
    {"Type1CounterClockwiseWrapsAndRides", "D01030303", "C0404", kNorth, 0, {2, 4}},
    {"Type3CounterClockwise", "D03010303", "C0402", kWest, 2, {2, 3}},
    {"Type2Orientation2PushedUpBecomes1", "D02020303", "C0404", kNorth, 1, {3, 4}},
    {"Type2Orientation3PushedLeftBecomes0", "D02030303", "C0402", kWest, 0, {2, 3}},
    {"Type2Orientation1PushedRightBecomes0", "D02010303", "C0204", kEast, 0, {4, 3}},
    {"Type4KeepsItsOrientation", "D04020303", "C0202", kEast, 2, {2, 4}},
};

class TurnOrientationTest : public testing::TestWithParam<OrientationCase> {};

TEST_P(TurnOrientationTest, OrientationAfterTheTurn) {
    const OrientationCase& c = GetParam();
    // A 7 by 7 walled board whose floor spans rows and columns 1 to 5, around the centre at (3,3).
    Board board = BoardFromLevelText({"Nturn", "F#######", "F#     #", "F#     #", "F#     #", "F#     #", "F#     #",
                                      "F#######", c.turnstile, c.figure});
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    // Every case must be accepted; the checks are on the orientation and on where the figure ends.
    ASSERT_TRUE(rules.Move(c.direction));
    EXPECT_EQ(board.Turnstiles[1].Orientation, c.orientation);
    EXPECT_EQ(board.Cursors[1].Row, c.figureAfter.row);
    EXPECT_EQ(board.Cursors[1].Col, c.figureAfter.col);
    EXPECT_EQ(Inconsistencies(board), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnOrientationTest, testing::ValuesIn(kOrientationCases),
                         [](const testing::TestParamInfo<OrientationCase>& param) { return param.param.name; });

TEST(TurnstilePushTest, CentreAndArmsAlongTheMoveCannotBePushed) {
    // The figure stands west of the centre, then west of the west arm, then
    // north of the north arm.
    for (const Picture& picture : {Picture{"######", "#@O- #", "######"}, Picture{"######", "#@-O #", "######"},
                                   Picture{"#####", "# @ #", "# | #", "# O #", "#####"}}) {
        SCOPED_TRACE(Text(picture));
        Board board = BoardFromPicture(picture);
        const std::string unchanged = Fingerprint(board);
        SilentMoveEffects effects;
        LevelRandom random(1);
        MoveRules rules(board, effects, random);
        // The three-row pictures push east and the five-row picture pushes south. Each push runs
        // along the length of the arm or centre in front of the figure.
        EXPECT_FALSE(rules.Move(picture.size() == 3 ? kEast : kSouth));
        EXPECT_EQ(Fingerprint(board), unchanged);
    }
}

TEST(TurnstilePushTest, ArmOverWaterCannotBePushed) {
    Board board = BoardFromPicture({"#####", "#@| #", "# O #", "#####"});
    // Water lies under the north arm at (1,2), and pushing that arm from the west is refused.
    board.TerrainGrid[1][2] = kWater;
    SilentMoveEffects effects;
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    EXPECT_FALSE(rules.MoveRight());
}

TEST(MoveEventsTest, EachMoveReportsItselfOnce) {
    struct Case {
        Picture picture;
        std::string moves;
        std::vector<std::string> events;
    };
    // A box push is followed by a finished event saying whether the level is solved, and a block
    // pushed onto water adds a sunk event. With a west arm as well, the north arm pushed clockwise
    // carries the figure to (1,3); with the north arm alone the figure steps to (1,2). A step into
    // water reports nothing.
    const Case cases[] = {
        {{"#####", "#@  #", "#####"}, "R", {"step figure 1 (1,1)->(1,2) R"}},
        {{"######", "#@$ .#", "######"}, "R",
         {"box 1 (1,2)->(1,3), figure 1 (1,1)->(1,2) R", "finished unsolved"}},
        {{"#####", "#@$.#", "#####"}, "R",
         {"box 1 (1,2)->(1,3) onto destination, figure 1 (1,1)->(1,2) R", "finished solved"}},
        {{"######", "#@A  #", "######"}, "R", {"block 1 at (1,2) 1x1, figure 1 (1,1)->(1,2) R"}},
        {{"######", "#@A~ #", "######"}, "R", {"block 1 at (1,2) 1x1, figure 1 (1,1)->(1,2) R", "sunk block 1"}},
        {{"#####", "#@| #", "#-O #", "#####"}, "R", {"turnstile 1 clockwise riding, figure 1 (1,1)->(1,3) R"}},
        {{"#####", "#@| #", "# O #", "#####"}, "R", {"turnstile 1 clockwise, figure 1 (1,1)->(1,2) R"}},
        {{"#####", "#@~ #", "#####"}, "R", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.picture));
        Board board = BoardFromPicture(c.picture);
        RecordingEffects effects(board);
        LevelRandom random(1);
        MoveRules rules(board, effects, random);
        ExecuteLetters(rules, c.moves);
        EXPECT_EQ(effects.events, c.events);
    }
}

TEST(MoveEventsTest, SinkingReportsEveryCellColumnByColumnWithItsFloor) {
    // A 2 by 2 block, two cells from water. The first R puts one column of it on water, and the
    // second puts all four cells on water, so it sinks.
    Board board = BoardFromPicture({"########", "#@AA~~ #", "# AA~~ #", "########"});
    RecordingEffects effects(board);
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    ASSERT_EQ(ExecuteLetters(rules, "RR"), "RR");
    ASSERT_EQ(effects.sinks.size(), 1u);
    const BlockSinkEvent& sink = effects.sinks[0];
    EXPECT_EQ(sink.block, 1);
    EXPECT_EQ(sink.col, 4);
    EXPECT_EQ(sink.row, 1);
    EXPECT_EQ(sink.width, 2);
    EXPECT_EQ(sink.height, 2);
    ASSERT_EQ(sink.cells.size(), 4u);
    // The cells are listed column by column: both rows of column 4, then column 5. Each cell
    // carries the terrain beneath it, and the object grid there is empty.
    const Cell order[] = {{1, 4}, {2, 4}, {1, 5}, {2, 5}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sink.cells[i].cell, order[i]);
        EXPECT_EQ(board.TerrainGrid[order[i].row][order[i].col], sink.cells[i].floor);
        EXPECT_EQ(board.ObjectGrid[order[i].row][order[i].col], kEmpty);
    }
    // The sunk block keeps its slot with width 0, so BlockCount does not drop.
    EXPECT_EQ(board.Blocks[1].Width, 0);
    EXPECT_EQ(board.BlockCount, 1) << "a sunk block keeps its number";
}

TEST(MoveEventsTest, SinkBlockLeavesABlockNotWhollyOnWaterAlone) {
    Board board = BoardFromPicture({"#####", "#@Aa#", "#####"});
    RecordingEffects effects(board);
    LevelRandom random(1);
    MoveRules rules(board, effects, random);
    const std::string unchanged = Fingerprint(board);
    // Block 1 stands half on water and is left alone. Block numbers start at 1, so 0 and
    // kMaxBlocks + 1 lie outside them and are ignored.
    rules.SinkBlock(1);
    rules.SinkBlock(0);
    rules.SinkBlock(kMaxBlocks + 1);
    EXPECT_EQ(Fingerprint(board), unchanged);
    EXPECT_TRUE(effects.events.empty());
}

}  // namespace
}  // namespace quendle::test
