// The arithmetic of the move animation: frame offsets, pictures, turnstile
// frames, and the cells each kind of move composes and copies to the screen,
// taken from the events the rules really raise.

#include "play/animation_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "board_picture.h"
#include "level/level_random.h"
#include "play/move_rules.h"
#include "recording_effects.h"

namespace quendle::test {
namespace {

// One expected glide: the pixel offset of each frame of a move across a cell of this size.
struct LinearCase {
    int cellSize;
    std::vector<int> offsets;
};

class LinearOffsetsTest : public testing::TestWithParam<LinearCase> {};

TEST_P(LinearOffsetsTest, GlideGrowsByAnEighthAndEndsAtTheCellSize) {
    EXPECT_EQ(LinearOffsets(GetParam().cellSize), GetParam().offsets);
}

// Worked cases: 30 gives a step of 3 and ten frames; 17 gives a step of 2, and the ninth frame
// would reach 18, so it is clamped to 17. Zero and negative sizes give no frames.
INSTANTIATE_TEST_SUITE_P(AnimationPlan, LinearOffsetsTest,
                         testing::Values(LinearCase{32, {4, 8, 12, 16, 20, 24, 28, 32}},
                                         LinearCase{30, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30}},
                                         LinearCase{17, {2, 4, 6, 8, 10, 12, 14, 16, 17}},  // the last step is clamped
                                         LinearCase{8, {1, 2, 3, 4, 5, 6, 7, 8}},
                                         // Below 8 pixels an eighth is nothing: one pixel per frame keeps it finite.
                                         LinearCase{7, {1, 2, 3, 4, 5, 6, 7}}, LinearCase{1, {1}}, LinearCase{0, {}},
                                         LinearCase{-3, {}}),
                         [](const testing::TestParamInfo<LinearCase>& param_info) {
                             // Test names may only hold letters, digits and underscores, so a
                             // negative size is spelled with Minus.
                             return "Cell" + std::string(param_info.param.cellSize < 0 ? "Minus" : "") +
                                    std::to_string(std::abs(param_info.param.cellSize));
                         });

TEST(AnimationPlan, TurnstileShowsEightFramesWhateverTheCellSize) {
    EXPECT_EQ(TurnstileOffsets(32), (std::array<int, 8>{4, 8, 12, 16, 20, 24, 28, 32}));
    // Every case here fits offset i = cellSize * i / 8 rounded down: 30 * 5 / 8 is 18.75, giving
    // 18, and at 5 pixels the first offset is 0.
    EXPECT_EQ(TurnstileOffsets(30), (std::array<int, 8>{3, 7, 11, 15, 18, 22, 26, 30}));
    EXPECT_EQ(TurnstileOffsets(5), (std::array<int, 8>{0, 1, 1, 2, 3, 3, 4, 5}));
    EXPECT_EQ(TurnstileFigureOffset(false, 11), 11);
    // A riding figure is expected to move twice the given offset.
    EXPECT_EQ(TurnstileFigureOffset(true, 11), 22);
}

struct FrameCase {
    int orientation, turn, i, frameCount, frame;
};

TEST(AnimationPlan, TurnstileFrameTurnsFromTheRestingFrameAndWrapsNonNegative) {
    // Every case here fits (orientation * 8 + turn * i) wrapped into 0 to N - 1: orientation 3,
    // turn -1, i 8 with 32 frames gives 24 - 8 = 16; with 16 frames, orientation 1 turned 8 either
    // way gives 8 plus or minus 8, both 0 after wrapping. N of 0 yields 0.
    const FrameCase cases[] = {
        {0, +1, 1, 32, 1}, {0, -1, 1, 32, 31}, {0, -1, 8, 32, 24},
        {3, +1, 8, 32, 0}, {3, -1, 8, 32, 16}, {1, +1, 4, 32, 12},  // type 0, 1, 3: 32 frames
        {1, +1, 8, 16, 0}, {1, -1, 8, 16, 0},  {0, -1, 3, 16, 13},  // straight turnstile
        {2, -1, 3, 8, 5},  {0, +1, 8, 8, 0},                        // four arms look alike every quarter
        {1, +1, 1, 0, 0},                                           // no sprite
    };
    for (const FrameCase& c : cases) {
        EXPECT_EQ(TurnstileFrame(c.orientation, c.turn, c.i, c.frameCount), c.frame)
            << "o=" << c.orientation << " turn=" << c.turn << " i=" << c.i << " N=" << c.frameCount;
    }
}

TEST(AnimationPlan, RefusedMoveTurnsTwiceAndEndsFacingTheDirection) {
    // Nine pictures: two full turns starting one past the direction, then the direction held; East
    // is expected to end on picture 0 and South on picture 3.
    EXPECT_EQ(RefusePictures(kEast), (std::array<int, 9>{1, 2, 3, 0, 1, 2, 3, 0, 0}));
    EXPECT_EQ(RefusePictures(kSouth), (std::array<int, 9>{0, 1, 2, 3, 0, 1, 2, 3, 3}));
    for (int d = 0; d < 4; ++d) EXPECT_EQ(RefusePictures(d).back(), d);
}

TEST(AnimationPlan, SelectionDrawsTheNewFigureFirstOnlyWhenAsked) {
    // Keyboard selection draws the old figure dimmed, then the new one as current; a click
    // reverses the order.
    const auto keyOrder = SelectionPictures(1, 2, false);
    EXPECT_EQ(keyOrder[0].figure, 1);
    EXPECT_EQ(keyOrder[0].picture, kFigurePictureDimmed);
    EXPECT_EQ(keyOrder[1].figure, 2);
    EXPECT_EQ(keyOrder[1].picture, kFigurePictureCurrent);
    const auto clickOrder = SelectionPictures(1, 2, true);
    EXPECT_EQ(clickOrder[0].figure, 2);
    EXPECT_EQ(clickOrder[0].picture, kFigurePictureCurrent);
    EXPECT_EQ(clickOrder[1].figure, 1);
}

// The event the rules raise for one move on a picture.
class CapturedEvents final : public MoveEffects {
public:
    // Each slot keeps only the last event of its kind; sink and finished-push notices are ignored.
    std::optional<FigureStep> step;
    std::optional<BoxPushEvent> box;
    std::optional<BlockPushEvent> block;
    std::optional<TurnstileTurnEvent> turn;
    void OnStep(const FigureStep& s) override { step = s; }
    void OnBoxPush(const BoxPushEvent& p) override { box = p; }
    void OnBlockPush(const BlockPushEvent& p) override { block = p; }
    void OnTurnstileTurn(const TurnstileTurnEvent& t) override { turn = t; }
    void OnBlockSunk(const BlockSinkEvent&) override {}
    void OnBoxPushFinished() override {}
};

// Builds the board from the picture, runs one move with a fixed seed, fails the test if the rules
// refuse it, and returns whatever events were raised.
CapturedEvents Move(const Picture& picture, Direction direction) {
    Board board = BoardFromPicture(picture);
    CapturedEvents events;
    LevelRandom random(1);
    MoveRules rules(board, events, random);
    EXPECT_TRUE(rules.Move(direction)) << Text(picture);
    return events;
}

// True when any screen copy rectangle contains the cell; a Cell is given as row, then column.
bool CopiesCell(const FramePlan& plan, Cell cell) {
    return std::ranges::any_of(plan.screenCopies, [&](const CellRect& r) { return r.Contains(cell); });
}

TEST(AnimationPlan, StepAndBoxPushComposeAndCopyTheCellsTheyCross) {
    const auto step = Move({"    ", " @  ", "    "}, kNorth).step;
    ASSERT_TRUE(step);
    const FramePlan s = StepFrames(*step);
    // CellRect reads as column, row, width, height: the figure at column 1, row 1 stepping north
    // spans rows 0 to 1 of column 1.
    EXPECT_EQ(s.region, (CellRect{1, 0, 1, 2}));
    EXPECT_EQ(s.screenCopies, std::vector<CellRect>{s.region});

    const auto box = Move({"      ", " @$.  ", "      "}, kEast).box;
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->ontoDestination);
    const FramePlan b = BoxPushFrames(*box);
    // Figure, box and destination on row 1 occupy columns 1 to 3, so the whole three-cell strip is
    // composed and copied.
    EXPECT_EQ(b.region, (CellRect{1, 1, 3, 1}));
    EXPECT_EQ(b.screenCopies, std::vector<CellRect>{b.region});

    const auto up = Move({"   ", " . ", " $ ", " @ ", "   "}, kNorth).box;
    ASSERT_TRUE(up);
    EXPECT_EQ(BoxPushFrames(*up).region, (CellRect{1, 1, 1, 3}));
}

TEST(AnimationPlan, BlockPushCopiesTheBlockItsLeadingEdgeAndTheFiguresStripOnly) {
    // A 2 x 2 block pushed right from the lower of its rows; a box stands
    // behind the block's upper row, inside the composed region.
    const auto right = Move({"      ", " $AA  ", " @AA  ", "      "}, kEast).block;
    ASSERT_TRUE(right);
    const FramePlan r = BlockPushFrames(*right);
    // The block moves from columns 2-3 to 3-4, so the composed region spans columns 1 to 4 of rows
    // 1 and 2.
    EXPECT_EQ(r.region, (CellRect{1, 1, 4, 2}));
    ASSERT_EQ(r.screenCopies.size(), 2u);
    // The first copy covers the block's old and new columns; the second covers only the figure's
    // row, columns 1 to 2, so the box at row 1, column 1 is composed but never copied.
    EXPECT_EQ(r.screenCopies[0], (CellRect{2, 1, 3, 2}));
    EXPECT_EQ(r.screenCopies[1], (CellRect{1, 2, 2, 1}));
    EXPECT_FALSE(CopiesCell(r, {1, 1})) << "the box behind the block would be wiped";

    const auto up = Move({"    ", "    ", " AA ", " AA ", " @$ ", "    "}, kNorth).block;
    ASSERT_TRUE(up);
    const FramePlan u = BlockPushFrames(*up);
    // Pushed north from row 4, the block rises from rows 2-3 to 1-2; the figure strip is column 1,
    // rows 3 to 4, which leaves the box at row 4, column 2 uncopied.
    EXPECT_EQ(u.region, (CellRect{1, 1, 2, 4}));
    EXPECT_EQ(u.screenCopies[0], (CellRect{1, 1, 2, 3}));
    EXPECT_EQ(u.screenCopies[1], (CellRect{1, 3, 1, 2}));
    EXPECT_FALSE(CopiesCell(u, {4, 2}));

    const auto left = Move({"     ", "  A@ ", "     "}, kWest).block;
    ASSERT_TRUE(left);
    const FramePlan l = BlockPushFrames(*left);
    // A one-cell block moves west from column 2 to column 1, so its copy covers columns 1 and 2.
    EXPECT_EQ(l.region, (CellRect{1, 1, 3, 1}));
    EXPECT_EQ(l.screenCopies[0], (CellRect{1, 1, 2, 1}));
}

TEST(AnimationPlan, OneArmedTurnstileComposesOnlyTheHalfOnItsArmsSide) {
    const auto right = Move({"     ", " @|  ", "  O  ", "     "}, kEast).turn;
    ASSERT_TRUE(right);
    // The arm north of the centre sweeps the top half only: columns 1 to 3, rows 1 to 2.
    EXPECT_EQ(TurnstileTurnFrames(*right).region, (CellRect{1, 1, 3, 2}));
    const auto down = Move({"     ", " @   ", " -O  ", "     ", "     "}, kSouth).turn;
    ASSERT_TRUE(down);
    // An arm west of the centre, pushed south, composes the west half: columns 1 to 2, rows 1 to
    // 3.
    EXPECT_EQ(TurnstileTurnFrames(*down).region, (CellRect{1, 1, 2, 3}));
    const auto up = Move({"     ", "     ", "  O- ", "   @ ", "     "}, kNorth).turn;
    ASSERT_TRUE(up);
    // An arm east of the centre, pushed north, composes the east half: columns 2 to 3, rows 1 to
    // 3.
    EXPECT_EQ(TurnstileTurnFrames(*up).region, (CellRect{2, 1, 2, 3}));
}

TEST(AnimationPlan, TurnstileCopiesOnlyTheCellsItsTurnTouches) {
    // A straight turnstile turned by its north arm sweeps the corner ahead of
    // that arm and the one behind the far arm; a box in the other far corner
    // is left alone.
    const auto turn = Move({"     ", " @|  ", "  O  ", "  |$ ", "     "}, kEast).turn;
    ASSERT_TRUE(turn);
    const FramePlan plan = TurnstileTurnFrames(*turn);
    // The cells below are given as row, column; only row 3, column 3, which holds the box, is left
    // out.
    EXPECT_EQ(plan.region, (CellRect{1, 1, 3, 3}));
    for (const Cell c :
         {Cell{1, 1}, Cell{1, 2}, Cell{1, 3}, Cell{2, 1}, Cell{2, 2}, Cell{2, 3}, Cell{3, 1}, Cell{3, 2}})
        EXPECT_TRUE(CopiesCell(plan, c)) << CellText(c);
    EXPECT_FALSE(CopiesCell(plan, {3, 3})) << "the box in the untouched corner would be wiped";
}

TEST(AnimationPlan, RidingFigureCopiesTheCellsItPassesAndLandsOn) {
    const auto turn = Move({"     ", " @|  ", " -O- ", "  |  ", "     "}, kEast).turn;
    ASSERT_TRUE(turn);
    EXPECT_TRUE(turn->riding);
    const FramePlan plan = TurnstileTurnFrames(*turn);
    // Column 1 from row 1 to row 3 is the path of the riding figure, and each of its cells must be
    // copied.
    for (const Cell c : {Cell{1, 1}, Cell{1, 2}, Cell{1, 3}}) EXPECT_TRUE(CopiesCell(plan, c)) << CellText(c);
    // Four arms sweep all four corners: the whole square.
    EXPECT_EQ(plan.screenCopies.size(), 9u);
}

}  // namespace
}  // namespace quendle::test
