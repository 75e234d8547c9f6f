// Turnstile turns: the eight kinds of turn, written for a move to the right
// against the north arm, flipped for the south arm and turned into all four
// directions, which gives the sixteen turns of every direction. Each kind
// lists the cells its turn needs free; the test blocks each of them in turn.

#include <gtest/gtest.h>

#include "board_picture.h"
#include "play/move_letters.h"
#include "play/move_rules.h"
#include "recording_effects.h"

namespace quendle::test {
namespace {

// The 3 x 3 square around the centre, figure in the top left corner, pushing
// the north arm to the right. In `free`, 'x' marks every cell the turn needs
// free: the corner ahead of the pushed arm and the further cells of its kind.
struct TurnCase {
    std::string name;
    Picture before, after, free;
    int figureMoves = 1;  // 2 when the arm behind the figure carries it along
};

const TurnCase kTurnCases[] = {
    {"Type0_Near",
     {"@| ", " O ", "   "},
     {" @ ", " O-", "   "},
     {"  x", "  x", "   "}, 1},
    {"Type1_NearAhead",
     {"@| ", " O-", "   "},
     {" @ ", " O-", " | "},
     {"  x", "   ", " xx"}, 1},
    {"Type1_NearBehind",
     {"@| ", "-O ", "   "},
     {" |@", " O-", "   "},
     {"  x", "  x", "   "}, 2},
    {"Type2_NearFar",
     {"@| ", " O ", " | "},
     {" @ ", "-O-", "   "},
     {"  x", "x x", "x  "}, 1},
    {"Type3_NearAheadFar",
     {"@| ", " O-", " | "},
     {" @ ", "-O-", " | "},
     {"  x", "x  ", "x x"}, 1},
    {"Type3_NearFarBehind",
     {"@| ", "-O ", " | "},
     {" |@", "-O-", "   "},
     {"  x", "  x", "x  "}, 2},
    {"Type3_NearAheadBehind",
     {"@| ", "-O-", "   "},
     {" |@", " O-", " | "},
     {"  x", "   ", " xx"}, 2},
    {"Type4_AllFour",
     {"@| ", "-O-", " | "},
     {" |@", "-O-", " | "},
     {"  x", "   ", "x x"}, 2},
};

Picture Framed(const Picture& square) {
    Picture framed = {"#####"};
    for (const std::string& row : square) framed.push_back("#" + row + "#");
    framed.push_back("#####");
    return framed;
}

Picture WithCell(Picture picture, std::size_t row, std::size_t col, char c) {
    picture[row][col] = c;
    return picture;
}

struct Variant {
    int flipped;  // 1: the south arm is pushed
    int turns;    // quarter turns counter-clockwise of the whole picture
    Picture Of(const Picture& picture) const { return Rotated(flipped ? Flipped(picture) : picture, turns); }
    std::string Move() const { return RotatedMoves("R", turns); }
};

const char* const kDirectionNames[] = {"Right", "Up", "Left", "Down"};
const char* const kArmNames[] = {"EastArm", "NorthArm", "WestArm", "SouthArm"};

class TurnstileTurnTest : public testing::TestWithParam<std::tuple<TurnCase, int, int>> {
protected:
    const TurnCase& kind() const { return std::get<0>(GetParam()); }
    Variant variant() const { return {std::get<1>(GetParam()), std::get<2>(GetParam())}; }

    // Runs the move on the picture; returns whether it happened and checks
    // that a refused move left everything as it was.
    bool Run(const Picture& before, Picture* after, RecordingEffects** effectsOut = nullptr) {
        board_ = BoardFromPicture(before);
        EXPECT_EQ(Text(PictureOf(board_)), Text(before)) << "the picture does not load as drawn";
        const std::string unchanged = Fingerprint(board_);
        effects_ = std::make_unique<RecordingEffects>(board_);
        LevelRandom random(5);
        MoveRules rules(board_, *effects_, random);
        const bool moved = rules.Move(*DirectionOfLetter(variant().Move()[0]));
        if (!moved) {
            EXPECT_EQ(Fingerprint(board_), unchanged) << "a refused turn changed the board";
            EXPECT_TRUE(effects_->events.empty()) << "a refused turn reported an event";
        }
        EXPECT_EQ(Inconsistencies(board_), "");
        *after = PictureOf(board_);
        if (effectsOut) *effectsOut = effects_.get();
        return moved;
    }

    Board board_;
    std::unique_ptr<RecordingEffects> effects_;
};

TEST_P(TurnstileTurnTest, TurnsAsPictured) {
    const Picture before = variant().Of(Framed(kind().before));
    Picture after;
    RecordingEffects* effects = nullptr;
    ASSERT_TRUE(Run(before, &after, &effects)) << Text(before);
    EXPECT_EQ(Text(after), Text(variant().Of(Framed(kind().after))));
    ASSERT_EQ(effects->turns.size(), 1u);
    const TurnstileTurnEvent& turn = effects->turns[0];
    // Pushing the north arm to the right turns clockwise; the mirror image turns the other way.
    EXPECT_EQ(turn.turn, variant().flipped ? 1 : -1);
    EXPECT_EQ(turn.riding, kind().figureMoves == 2);
    EXPECT_EQ(std::abs(turn.figure.to.row - turn.figure.from.row) + std::abs(turn.figure.to.col - turn.figure.from.col),
              kind().figureMoves);
}

TEST_P(TurnstileTurnTest, EachNeededCellStopsTheTurnWhenBlocked) {
    const Picture free = Framed(kind().free);
    for (std::size_t r = 0; r < free.size(); ++r) {
        for (std::size_t c = 0; c < free[r].size(); ++c) {
            if (free[r][c] != 'x') continue;
            for (char blocker : {'$', '^', '#'}) {
                SCOPED_TRACE(std::string("blocked by '") + blocker + "' at row " + std::to_string(r) + ", column " +
                             std::to_string(c) + " of the unturned picture");
                Picture after;
                EXPECT_FALSE(Run(variant().Of(WithCell(Framed(kind().before), r, c, blocker)), &after));
            }
        }
    }
}

TEST_P(TurnstileTurnTest, WaterUnderANeededCellStopsOnlyTheRidingFigure) {
    const Picture free = Framed(kind().free);
    const std::size_t aheadRow = 1, aheadCol = 3;  // the corner ahead of the pushed arm, where a rider lands
    for (std::size_t r = 0; r < free.size(); ++r) {
        for (std::size_t c = 0; c < free[r].size(); ++c) {
            if (free[r][c] != 'x') continue;
            SCOPED_TRACE("water at row " + std::to_string(r) + ", column " + std::to_string(c) + " of the unturned picture");
            Picture after;
            const bool moved = Run(variant().Of(WithCell(Framed(kind().before), r, c, '~')), &after);
            if (kind().figureMoves == 2 && r == aheadRow && c == aheadCol) {
                EXPECT_FALSE(moved);
                continue;
            }
            ASSERT_TRUE(moved);
            Picture expected = Framed(kind().after);
            if (expected[r][c] == ' ') expected[r][c] = '~';  // an arm resting on water shows as an arm
            EXPECT_EQ(Text(after), Text(variant().Of(expected)));
        }
    }
}

TEST_P(TurnstileTurnTest, CellsTheTurnDoesNotTouchMayHoldAnything) {
    const Picture free = Framed(kind().free);
    const Picture before = Framed(kind().before);
    for (char filler : {'$', '^', '#'}) {
        SCOPED_TRACE(std::string("untouched cells filled with '") + filler + "'");
        Picture crowded = before, expected = Framed(kind().after);
        for (std::size_t r = 1; r + 1 < before.size(); ++r)
            for (std::size_t c = 1; c + 1 < before[r].size(); ++c)
                if (before[r][c] == ' ' && free[r][c] != 'x') crowded[r][c] = expected[r][c] = filler;
        Picture after;
        ASSERT_TRUE(Run(variant().Of(crowded), &after)) << Text(crowded);
        EXPECT_EQ(Text(after), Text(variant().Of(expected)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    SixteenPerDirection, TurnstileTurnTest,
    testing::Combine(testing::ValuesIn(kTurnCases), testing::Values(0, 1), testing::Range(0, 4)),
    [](const testing::TestParamInfo<TurnstileTurnTest::ParamType>& param) {
        const int turns = std::get<2>(param.param);
        const int arm = ((std::get<1>(param.param) ? kSouth : kNorth) + turns) % 4;
        return std::get<0>(param.param).name + "_" + kDirectionNames[turns] + "_" + kArmNames[arm];
    });

}  // namespace
}  // namespace quendle::test
