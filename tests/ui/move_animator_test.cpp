// The move animation drawn into a real play field: how many frames each kind
// of move shows, what the frames hold, the sound each plays, and that the
// last frame leaves the canvas exactly as a full repaint of the new board
// would draw it, with the figure facing the way it went.

#include "ui/move_animator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>

#include "board_picture.h"
#include "flat_pictures.h"
#include "level/level_random.h"
#include "play/move_rules.h"
#include "ui/frame_pause.h"

namespace quendle::test {
namespace {

// What the window does with the rules' events.
class AnimatedEffects final : public MoveEffects {
public:
    // Passes each rules event to the animator's matching method, so MoveRules drives the frames; a
    // finished box push needs no action here.
    explicit AnimatedEffects(MoveAnimator& animator) : animator_(animator) {}
    void OnStep(const FigureStep& s) override { animator_.Step(s); }
    void OnBoxPush(const BoxPushEvent& p) override { animator_.BoxPush(p); }
    void OnBlockPush(const BlockPushEvent& p) override { animator_.BlockPush(p); }
    void OnTurnstileTurn(const TurnstileTurnEvent& t) override { animator_.TurnstileTurn(t); }
    void OnBlockSunk(const BlockSinkEvent& s) override { animator_.BlockSunk(s); }
    void OnBoxPushFinished() override {}

private:
    MoveAnimator& animator_;
};

class MoveAnimatorTest : public testing::Test {
protected:
    static void SetUpTestSuite() { InstallFlatPictures(); }

    // The field is given room for two cells more than the board in each direction, which must make
    // SetUpBoard pick the asked cell size, as the ASSERT checks. Records are cleared after
    // FormPaint so that only frames and sounds from the move under test are counted.
    void Load(const Picture& picture, int cellSize) {
        board_ = BoardFromPicture(picture);
        field_.SetUpBoard(board_, QSize((board_.BoardWidth + 2) * cellSize, (board_.BoardHeight + 2) * cellSize));
        ASSERT_EQ(board_.CellSize, cellSize);
        field_.FormPaint(board_);
        frames_.clear();
        areas_.clear();
        sounds_.clear();
    }

    // Canvas pixels of a board cell: at cell size 30, cell {1, 2} starts at BoardLeft + 60,
    // BoardTop + 30 and is 30 by 30.
    QRect CellRectOf(Cell c) const {
        return {board_.BoardLeft + c.col * board_.CellSize, board_.BoardTop + c.row * board_.CellSize, board_.CellSize,
                board_.CellSize};
    }
    // Figure 0 means the current figure; other values index Cursors directly. Cell takes row
    // first, then column.
    Cell FigureCell(int figure = 0) const {
        const CursorRecord& f = board_.Cursors[figure == 0 ? board_.CurrentCursor : figure];
        return {f.Row, f.Col};
    }
    // The board picture with one figure drawn over it, cut to the figure's cell.
    QImage FigureAlone(int figure, int picture) const {
        // Works on a copy, so the board bitmap itself stays as it was.
        QImage image = field_.BoardBitmap().copy();
        QPainter painter(&image);
        const QRect r = CellRectOf(FigureCell(figure));
        field_.DrawCursor(painter, figure, r.x(), r.y(), picture);
        painter.end();
        return image.copy(r);
    }
    // A full repaint of the board as it stands, the current figure facing `direction`.
    QImage Repainted(int direction) {
        // The canvas is saved and put back after the repaint, so the tests still compare what the
        // animator left, not this repaint.
        const QImage before = field_.Canvas().copy();
        field_.FormPaint(board_);
        QImage expected = field_.Canvas().copy();
        QPainter painter(&expected);
        const QRect r = CellRectOf(FigureCell());
        field_.DrawCursor(painter, board_.CurrentCursor, r.x(), r.y(), direction);
        painter.end();
        field_.Canvas() = before;
        return expected;
    }
    // top() and bottom() are inclusive, hence the <= bounds.
    static bool HasColour(const QImage& image, const QRect& area, QRgb colour) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) == colour) return true;
        return false;
    }
    // Keeps a few frames as pictures to look at: QUENDLE_FRAMES=folder.
    void SaveFrames(const std::string& name) const {
        // Without the variable nothing is saved. Files are named <folder>/<name>-NN.png, where NN
        // is the frame index padded with zeros to two digits.
        const char* folder = std::getenv("QUENDLE_FRAMES");
        if (folder == nullptr) return;
        QDir().mkpath(folder);
        for (std::size_t i = 0; i < frames_.size(); ++i)
            frames_[i].save(
                QString("%1/%2-%3.png").arg(folder, QString::fromStdString(name)).arg(i, 2, 10, QChar('0')));
    }

    Board board_;
    PlayField field_;
    std::vector<QImage> frames_;
    std::vector<QRect> areas_;
    std::vector<int> sounds_;
    // Members are built in declaration order: the animator needs field_, board_ and the three
    // record vectors first, effects_ needs the animator, and rules_ needs board_, effects_ and
    // random_. Every flush stores a copy of the whole canvas and the flushed area; every sound
    // stores its number.
    MoveAnimator animator_{field_, board_,
                           [this](const QRect& r) {
                               frames_.push_back(field_.Canvas().copy());
                               areas_.push_back(r);
                           },
                           [this](int n) { sounds_.push_back(n); }};
    AnimatedEffects effects_{animator_};
    // A fixed seed keeps every run of the rules the same.
    LevelRandom random_{7};
    MoveRules rules_{board_, effects_, random_};

    // Pauses are off, so frames come without waiting; only the timing test turns them on.
    void SetUp() override { animator_.SetPausesOn(false); }
};

struct MoveCase {
    std::string name;
    Picture picture;
    Direction direction;
    std::vector<int> sounds;
    std::size_t frames;  // at a cell size of 30
};

// Makes gtest print a case by its name instead of its raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryMoveTest : public MoveAnimatorTest, public testing::WithParamInterface<MoveCase> {};

// Each case loads at cell size 30, makes one move, and must produce exactly the listed sounds and
// frame count. The final canvas must equal a full repaint with the figure facing the move. On
// failure the board is printed as text.
TEST_P(EveryMoveTest, EndsShowingTheBoardAsTheRulesLeftItWithTheFigureFacingTheMove) {
    const MoveCase& c = GetParam();
    Load(c.picture, 30);
    ASSERT_TRUE(rules_.Move(c.direction));
    SaveFrames(c.name);
    EXPECT_EQ(sounds_, c.sounds);
    EXPECT_EQ(frames_.size(), c.frames);
    const QImage expected = Repainted(c.direction);
    EXPECT_TRUE(field_.Canvas() == expected) << Text(PictureOf(board_));
}

// The generator turns each case's name into the test name, so names must stay unique and usable as
// identifiers. At cell size 30 a plain step takes 10 frames, a turnstile turn takes 8, and a
// sinking block takes 20, the push and the sinking playing one after the other.
INSTANTIATE_TEST_SUITE_P(
    MoveAnimator, EveryMoveTest,
    testing::Values(
        MoveCase{"Step", {"     ", " @   ", "     "}, kEast, {2}, 10},
        MoveCase{"StepUpBesideABox", {"     ", " $   ", " $@$ ", "     "}, kNorth, {2}, 10},
        MoveCase{"BoxOntoDestination", {"      ", " @$.  ", "      "}, kEast, {5}, 10},
        MoveCase{"BoxOntoFloor", {"   ", "   ", " $ ", " @ ", "   "}, kNorth, {4}, 10},
        MoveCase{"BlockWithABoxBehindIt", {"      ", " $AA  ", " @AA  ", "      "}, kEast, {6}, 10},
        MoveCase{"BlockSinks", {"      ", " @A~  ", "      "}, kEast, {6, 7}, 20},
        MoveCase{"WideBlockSinksDownward", {"     ", " @   ", " AA  ", " aa  ", " ~~  ", "     "}, kSouth, {6, 7}, 20},
        MoveCase{"BlockOntoWaterAndFloorStaysUp", {"     ", " @A~ ", "  A  ", "     "}, kEast, {6}, 10},
        MoveCase{"OneArmedTurnstile", {"     ", " @|  ", "  O  ", "     "}, kEast, {3}, 8},
        MoveCase{"StraightTurnstileBesideABox", {"     ", " @|  ", "  O  ", "  |$ ", "     "}, kEast, {3}, 8},
        MoveCase{"FourArmsCarryTheFigure", {"     ", " @|  ", " -O- ", "  |  ", "     "}, kEast, {3}, 8},
        MoveCase{"ThreeArmsTurnedDownward", {"      ", " @    ", " -O-  ", "  |   ", "      "}, kSouth, {3}, 8}),
    [](const testing::TestParamInfo<MoveCase>& param_info) { return param_info.param.name; });

TEST_F(MoveAnimatorTest, StepShowsTenFramesAtCell30AndEightAt32) {
    // Frame counts at cell sizes 30, 32 and 45 are 10, 8 and 9.
    for (const auto& [cellSize, frames] : {std::pair{30, 10u}, std::pair{32, 8u}, std::pair{45, 9u}}) {
        Load({"    ", " @  ", "    "}, cellSize);
        ASSERT_TRUE(rules_.MoveRight());
        EXPECT_EQ(frames_.size(), frames) << "cell size " << cellSize;
    }
}

// Cells of 5 pixels give 5 frames; with 3-pixel cells the push and the sinking take three frames
// each.
TEST_F(MoveAnimatorTest, GlideEndsForCellsNarrowerThanEightPixels) {
    Load({"    ", " @  ", "    "}, 5);
    ASSERT_TRUE(rules_.MoveRight());
    EXPECT_EQ(frames_.size(), 5u);
    Load({"    ", " @A~", "    "}, 3);
    ASSERT_TRUE(rules_.MoveRight());
    EXPECT_EQ(frames_.size(), 6u);  // push and sinking, three frames each
}

// At 32 pixels an eighth of a cell is 4 pixels, so frame f shows the figure 4 × (f + 1) pixels
// along; frame 7 puts it 32 pixels on, in the next cell. Only the two-cell lane is compared.
TEST_F(MoveAnimatorTest, FiguresGlideAnEighthOfACellPerFrame) {
    Load({"     ", " @   ", "     "}, 32);
    ASSERT_TRUE(rules_.MoveRight());
    ASSERT_EQ(frames_.size(), 8u);
    const QRect start = CellRectOf({1, 1});
    const QRect lane = start.united(CellRectOf({1, 2}));
    for (int f = 0; f < 8; ++f) {
        QImage expected = field_.BoardBitmap().copy();
        QPainter painter(&expected);
        field_.DrawCursor(painter, 1, start.x() + 4 * (f + 1), start.y(), kEast);
        painter.end();
        EXPECT_EQ(frames_[f].copy(lane), expected.copy(lane)) << "frame " << f;
    }
}

// The mark colour may appear in the lane of the box's old and new cells only in the final frame,
// so the box must hide it until it arrives.
TEST_F(MoveAnimatorTest, BoxShowsTheDestinationMarkOnlyInItsLastFrame) {
    Load({"      ", " @$.  ", "      "}, 30);
    ASSERT_TRUE(rules_.MoveRight());
    ASSERT_EQ(frames_.size(), 10u);
    const QRect lane = CellRectOf({1, 2}).united(CellRectOf({1, 3}));
    for (std::size_t f = 0; f < frames_.size(); ++f)
        EXPECT_EQ(HasColour(frames_[f], lane, kMark), f + 1 == frames_.size()) << "frame " << f;
}

// The box cell must first show the bar wood colour, so the check is not met by an empty cell;
// every frame must then leave that cell exactly as it was.
TEST_F(MoveAnimatorTest, BoxInACornerTheTurnDoesNotTouchStaysVisibleThroughout) {
    Load({"     ", " @|  ", "  O  ", "  |$ ", "     "}, 30);
    const QRect corner = CellRectOf({3, 3});
    const QImage box = field_.Canvas().copy(corner);
    ASSERT_TRUE(HasColour(box, box.rect(), kBarWood));
    ASSERT_TRUE(rules_.MoveRight());
    ASSERT_EQ(frames_.size(), 8u);
    for (std::size_t f = 0; f < frames_.size(); ++f) EXPECT_EQ(frames_[f].copy(corner), box) << "frame " << f;
}

TEST_F(MoveAnimatorTest, BlockPushLeavesTheBoxBehindTheBlockAlone) {
    Load({"      ", " $AA  ", " @AA  ", "      "}, 30);
    const QRect behind = CellRectOf({1, 1});
    const QImage box = field_.Canvas().copy(behind);
    ASSERT_TRUE(rules_.MoveRight());
    for (std::size_t f = 0; f < frames_.size(); ++f) EXPECT_EQ(frames_[f].copy(behind), box) << "frame " << f;
}

// The first 8 of the 16 frames are the push and the last 8 the sinking. In sinking frame f, s = 4
// × (f + 1) rows of new floor are shown at the top of the cell, taken from the bottom of that
// cell's bitmap: for f = 0, its rows 28 to 31. Below those rows the block must still differ from
// the floor until s reaches 32.
TEST_F(MoveAnimatorTest, NewFloorSlidesDownOverTheSunkBlockFromTheTopOfEachCell) {
    Load({"      ", " @A~  ", "      "}, 32);
    ASSERT_TRUE(rules_.MoveRight());
    ASSERT_EQ(frames_.size(), 16u);
    const QRect cell = CellRectOf({1, 3});
    for (int f = 0; f < 8; ++f) {
        const int s = 4 * (f + 1);
        const QImage& frame = frames_[8 + f];
        EXPECT_EQ(frame.copy(cell.x(), cell.y(), 32, s), field_.BoardBitmap().copy(cell.x(), cell.y() + 32 - s, 32, s))
            << "frame " << f;
        if (s < 32) {
            EXPECT_NE(frame.copy(cell.x(), cell.y() + s, 32, 32 - s),
                      field_.BoardBitmap().copy(cell.x(), cell.y() + s, 32, 32 - s))
                << "the block is still visible below the floor's edge in frame " << f;
        }
    }
}

// In each direction d the refusal plays sound 8 and shows 9 frames: eight that turn the figure
// through (d + i + 1) % 4, two full turns, then d itself. For d = 1 that is 2, 3, 0, 1, 2, 3, 0, 1
// and then 1.
TEST_F(MoveAnimatorTest, RefusedMoveSpinsTheFigureTwiceAndLeavesItFacingTheDirection) {
    for (int d = 0; d < 4; ++d) {
        Load({"     ", "  @  ", "     "}, 30);
        animator_.RefuseFeedback(d);
        EXPECT_EQ(sounds_, std::vector<int>{8});
        ASSERT_EQ(frames_.size(), 9u);
        const QRect cell = CellRectOf(FigureCell());
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(frames_[i].copy(cell), FigureAlone(1, i < 8 ? (d + i + 1) % 4 : d))
                << "direction " << d << " frame " << i;
        EXPECT_EQ(field_.Canvas().copy(cell), FigureAlone(1, d));
    }
}

// With false, the area of figure 1, the old one, is flushed before that of figure 2, now drawn as
// current. With true and figure 1 as the new one, figure 1's area still comes first. A change of
// selection plays no sound.
TEST_F(MoveAnimatorTest, SelectionDimsTheOldFigureAndLightsTheNewInTheAskedOrder) {
    Load({"      ", " @  & ", "      "}, 30);
    const QRect first = CellRectOf(FigureCell(1)), second = CellRectOf(FigureCell(2));
    animator_.SelectionChanged(1, 2, false);
    ASSERT_EQ(areas_.size(), 2u);
    EXPECT_EQ(areas_[0], first);
    EXPECT_EQ(areas_[1], second);
    EXPECT_EQ(field_.Canvas().copy(first), FigureAlone(1, kFigurePictureDimmed));
    EXPECT_EQ(field_.Canvas().copy(second), FigureAlone(2, kFigurePictureCurrent));
    EXPECT_TRUE(sounds_.empty());

    animator_.SelectionChanged(2, 1, true);
    EXPECT_EQ(areas_[2], first);
    EXPECT_EQ(areas_[3], second);
    EXPECT_EQ(field_.Canvas().copy(first), FigureAlone(1, kFigurePictureCurrent));
}

// board_ is set without Load, so the field has no board to draw on: the step's sound 2 and the
// refusal's sound 8 still play, but no frame is recorded.
TEST_F(MoveAnimatorTest, WithoutAPictureOfTheBoardOnlyTheSoundPlays) {
    board_ = BoardFromPicture({"     ", " @   ", "     "});
    ASSERT_TRUE(rules_.MoveRight());
    animator_.RefuseFeedback(kEast);
    EXPECT_EQ(sounds_, (std::vector<int>{2, 8}));
    EXPECT_TRUE(frames_.empty());
}

// At cell size 32 a step has 8 frames, and each must pause at least kFramePauseMs.
TEST_F(MoveAnimatorTest, PausesMakeAStepLastEightTimesTwentyMilliseconds) {
    Load({"     ", " @   ", "     "}, 32);
    animator_.SetPausesOn(true);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(rules_.MoveRight());
    EXPECT_GE(clock.elapsed(), 8 * kFramePauseMs);
}

// Pause(25) must wait more than 25 ms, counted in nanoseconds, while zero and negative times must
// return at once, here under 20 ms for both.
TEST(FramePause, WaitsMoreThanTheGivenTimeAndNothingForZero) {
    QElapsedTimer clock;
    clock.start();
    Pause(25);
    EXPECT_GT(clock.nsecsElapsed(), 25'000'000);
    clock.restart();
    Pause(0);
    Pause(-5);
    EXPECT_LT(clock.elapsed(), 20);
}

}  // namespace
}  // namespace quendle::test
