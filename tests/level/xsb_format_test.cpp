/*
 * Checks the XSB reader and its conversion. ParseXsb splits text into levels, each with a title,
 * its rows and the line its rows start on. XsbToPlain turns one level into the game's own level
 * text, which test::Load reads into a Board. One parameterised suite feeds many spellings of the
 * same small level. The other feeds levels that XsbToPlain must refuse, each with the words its
 * LevelError message must contain.
 */
#include "level/xsb_format.h"

#include <gtest/gtest.h>

#include "level/level_error.h"
#include "level_fixture.h"

namespace quendle {
namespace {

// One small level written in the ways Sokoban files come: each must read as
// the same three rows.
struct SpellingCase {
    const char* name;
    const char* text;
};

// Every spelling case must produce exactly these rows: run lengths expanded, and line ends and
// trailing blanks or tabs dropped.
const std::vector<std::string> kSmallRows = {"#####", "#@$.#", "#####"};

class XsbSpellings : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(XsbSpellings, ReadAsTheSameRows) {
    const std::vector<XsbLevel> levels = ParseXsb(GetParam().text);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].rows, kSmallRows);
}

// Each case is named by its name field, so a failure shows which spelling broke; "5#" expands to
// five walls and "|" splits rows within one line.
INSTANTIATE_TEST_SUITE_P(Xsb, XsbSpellings,
                         ::testing::Values(SpellingCase{"Plain", "#####\n#@$.#\n#####\n"},
                                           SpellingCase{"CrLf", "#####\r\n#@$.#\r\n#####\r\n"},
                                           SpellingCase{"NoLastLineEnd", "#####\n#@$.#\n#####"},
                                           SpellingCase{"TrailingBlanksAndTabs", "#####  \t\n#@$.#\t\n#####\n"},
                                           SpellingCase{"RunLengths", "5#\n#@$.#\n5#\n"},
                                           SpellingCase{"RunLengthsOnOneLine", "5#|#@$.#|5#\n"},
                                           SpellingCase{"CommentsAround",
                                                        "; Set\n\n; One\n#####\n#@$.#\n#####\n; end\n"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(XsbRead, TabsStandForSpacesToTheNextMultipleOfEight) {
    // A tab at column 0 becomes eight spaces, so row 1 starts with eight blanks before the wall.
    const std::vector<XsbLevel> levels = ParseXsb("\t####\n\t#@$.#\n\t####\n");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].rows[1], "        #@$.#");
}

TEST(XsbRead, SeveralLevelsTakeTheirTitlesFromCommentsAndTitleLines) {
    const std::vector<XsbLevel> levels =
        ParseXsb("; First\n#####\n#@$.#\n#####\n\n#####\n#@$.#\n#####\nTitle: Second\n\n#####\n#@$.#\n#####\n");
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].title, "First");
    // The title line after the second level's rows still names that level, while "; First" before
    // the first level names the first.
    EXPECT_EQ(levels[1].title, "Second");
    EXPECT_EQ(levels[2].title, "");  // missing title: the collection numbers it
    EXPECT_EQ(levels[2].firstLine, 11);
}

TEST(XsbRead, HugeRunLengthsAreCutShortAndRefusedAsTooWide) {
    // The twenty-digit count does not fit any integer; the test only requires the row to stay at
    // most 1000 characters long, and XsbToPlain must still refuse it as too wide.
    const std::vector<XsbLevel> levels = ParseXsb("99999999999999999999#\n#@$.#\n#####\n");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_LE(levels[0].rows[0].size(), 1000u);
    EXPECT_THROW(XsbToPlain(levels[0]), LevelError);
}

TEST(XsbRead, TextLinesAreNoRows) {
    // Key-value lines, bare numbers, dashes and prose with a stray wall sign all yield no level at
    // all.
    EXPECT_TRUE(ParseXsb("Author: someone\n12\n- - -\nhello # world\n").empty());
}

TEST(XsbToPlain, GoalsUnderBoxAndPlayerLoadAsDestinations) {
    // Aggregate order is title, rows, first line. '+' is a player on a goal and '*' a box on a
    // goal, so both cells keep destination terrain under their objects, and BoxCount counts the
    // '*' and the '$'.
    XsbLevel level{"Goals", {"######", "#+*. #", "#  $ #", "######"}, 1};
    const Board board = test::Load(XsbToPlain(level));
    EXPECT_EQ(board.TerrainGrid[1][1], kDestination);  // player on goal
    EXPECT_EQ(board.TerrainGrid[1][2], kDestination);  // box on goal
    EXPECT_TRUE(IsCursorCode(board.ObjectGrid[1][1]));
    EXPECT_TRUE(IsBoxCode(board.ObjectGrid[1][2]));
    EXPECT_EQ(board.BoxCount, 2);
    EXPECT_EQ(board.LevelName, "Goals");
}

struct RefusedCase {
    const char* name;
    std::vector<std::string> rows;
    const char* reason;
};

class XsbRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(XsbRefused, NamesTheReason) {
    try {
        XsbToPlain({"x", GetParam().rows, 1});
        FAIL() << "accepted";
    } catch (const LevelError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Xsb, XsbRefused,
                         ::testing::Values(RefusedCase{"TooWide",
                                                       {std::string(27, '#'), "#@$." + std::string(22, ' ') + "#",
                                                        std::string(27, '#')},
                                                       "27 x 3"},
                                           RefusedCase{"TooHigh", std::vector<std::string>(22, "#@$.#"), "x 22"},
                                           RefusedCase{"NoPlayer", {"#####", "# $.#", "#####"}, "no player"},
                                           RefusedCase{"TwoPlayers", {"######", "#@$.@#", "######"}, "2 players"}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quendle
