/*
 * Tests LoadLevel, which finds the requested N line of a LevelFile and fills a Board from the
 * lines after it. Those are an optional S line with the stored solution, terrain rows whose first
 * letter is dropped, then B box, K block, D turnstile and C figure lines made of two-digit fields.
 * Terrain letters become grid values, with floor and pyramid variants drawn through the
 * LevelRandom passed in, and pieces are written into ObjectGrid in line order. Bad input throws a
 * LevelError naming file, level and line, and leaves the board as it was. IndexLevels builds a
 * LevelIndex for an overload that must give the same result.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "level/level_error.h"
#include "level/turnstile_arms.h"
#include "level_fixture.h"

namespace quendle {
namespace {

using test::Load;

// The first level has an S line, one piece of each kind and two figures; the second is a one-cell
// board. Positions are column then row: B0100 puts box 1 at column 1, row 0, and K02010001 is a
// block 2 wide and 1 high at column 0, row 1.
const std::vector<std::string> kTwoLevels = {
    "NWith solution",  //
    "SRRUC",           //
    "F  D",            //
    "FW P",            //
    "B0100",           //
    "K02010001",       //
    "D01030201",       //
    "C0000",           //
    "C0300",           //
    "NPlain",          //
    "F ",              //
    "C0000",           //
    "",
};

// "F  D" without its first letter gives three cells, so the width is 3 and D lands in column 2,
// while column 3 stays kNoCell. D01030201 reads as type 1, orientation 3, column 2, row 1.
// CurrentCursor starts at the first figure.
TEST(LoadLevel, ReadsNameSolutionTerrainAndPieces) {
    const Board b = Load(kTwoLevels);
    EXPECT_EQ(b.LevelNumber, 1);
    EXPECT_EQ(b.LevelName, "With solution");
    EXPECT_EQ(b.StoredSolution, "RRUC");
    EXPECT_EQ(b.BoardWidth, 3);
    EXPECT_EQ(b.BoardHeight, 2);
    EXPECT_EQ(b.TerrainGrid[0][2], kDestination);
    EXPECT_EQ(b.TerrainGrid[1][0], kWater);
    EXPECT_GE(b.TerrainGrid[1][2], kPyramidFirst);
    EXPECT_LE(b.TerrainGrid[1][2], kPyramidLast);
    EXPECT_EQ(b.TerrainGrid[0][3], kNoCell);

    EXPECT_EQ(b.BoxCount, 1);
    EXPECT_EQ(b.Boxes[1].Col, 1);
    EXPECT_EQ(b.Boxes[1].Row, 0);
    EXPECT_EQ(b.BlockCount, 1);
    EXPECT_EQ(b.Blocks[1].Width, 2);
    EXPECT_EQ(b.Blocks[1].Height, 1);
    EXPECT_EQ(b.TurnstileCount, 1);
    EXPECT_EQ(b.Turnstiles[1].Type, 1);
    EXPECT_EQ(b.Turnstiles[1].Orientation, 3);
    EXPECT_EQ(b.Turnstiles[1].Col, 2);
    EXPECT_EQ(b.Turnstiles[1].Row, 1);
    EXPECT_EQ(b.CursorCount, 2);
    EXPECT_EQ(b.CurrentCursor, 1);
    EXPECT_EQ(b.PlayState, kLevelStarted);
    EXPECT_TRUE(b.MoveRecord.empty());
}

TEST(LoadLevel, LaterLinesOverwriteEarlierPieces) {
    // Box 1 at (0,1), block over row 1 cols 0..1, turnstile 1 centre (1,2)
    // with arms south and east, two figures: the last line wins a cell.
    const Board b = Load(kTwoLevels);
    EXPECT_EQ(b.ObjectGrid[0][1], kBoxBase + 1);
    EXPECT_EQ(b.ObjectGrid[1][0], kBlockBase + 1);
    EXPECT_EQ(b.ObjectGrid[1][1], kBlockBase + 1);
    EXPECT_EQ(b.ObjectGrid[1][2], kTurnstileBase + 1);
    EXPECT_EQ(b.ObjectGrid[2][2], kTurnstileBase + 1);  // south arm
    EXPECT_EQ(b.ObjectGrid[1][3], kTurnstileBase + 1);  // east arm
    EXPECT_EQ(b.ObjectGrid[0][0], kCursorBase + 1);
    EXPECT_EQ(b.ObjectGrid[0][3], kCursorBase + 2);
}

// Level 2 is found by counting N lines. Its F line follows the N line directly, so no S line is
// taken and the solution stays empty.
TEST(LoadLevel, LevelWithoutSolutionLineTakesNextLineAsTerrain) {
    const Board b = Load(kTwoLevels, 2);
    EXPECT_EQ(b.LevelName, "Plain");
    EXPECT_EQ(b.StoredSolution, "");
    EXPECT_EQ(b.BoardWidth, 1);
    EXPECT_EQ(b.BoardHeight, 1);
}

// The first terrain row loses its first letter whatever it is, so "Q D " gives three cells with D
// in column 1. The board width is that of the longest row, 3.
TEST(LoadLevel, FirstTerrainLineMayBeginWithAnyLetter) {
    const Board b = Load({"NX", "Q D ", "F  ", "C0000"});
    EXPECT_EQ(b.BoardWidth, 3);
    EXPECT_EQ(b.BoardHeight, 2);
    EXPECT_EQ(b.TerrainGrid[0][1], kDestination);
}

// Level 2 fills only cell (0,0). Every other cell must fall back to kNoCell and kEmpty, and the
// piece counts from level 1 must be reset.
TEST(LoadLevel, ClearsEveryCellBetweenLevels) {
    Board b = Load(kTwoLevels, 1);
    LevelRandom random(3);
    LoadLevel(b, test::PlainFile(kTwoLevels), 2, random);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            if (r == 0 && c == 0) continue;
            EXPECT_EQ(b.TerrainGrid[r][c], kNoCell) << r << "," << c;
            EXPECT_EQ(b.ObjectGrid[r][c], kEmpty) << r << "," << c;
        }
    EXPECT_EQ(b.ObjectGrid[0][0], kCursorBase + 1);
    EXPECT_EQ(b.BoxCount, 0);
    EXPECT_EQ(b.CursorCount, 1);
}

// Twenty rows of twelve floor cells and thirteen pyramids, loaded with three seeds. The test
// expects every floor variant 1 to 5 and every pyramid variant 100 to 109 to appear.
TEST(LoadLevel, DrawsFloorAndPyramidVariantsAtRandom) {
    std::vector<std::string> level = {"NVariants"};
    for (int r = 0; r < 20; ++r) level.push_back("F            PPPPPPPPPPPPP");
    level.push_back("C0000");
    std::set<int> floors, pyramids;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const Board b = Load(level, 1, seed);
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 25; ++c) {
                const int t = b.TerrainGrid[r][c];
                (c < 12 ? floors : pyramids).insert(t);
            }
    }
    EXPECT_EQ(floors, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(pyramids, (std::set<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109}));
}

// Seeds may change a cell's variant but not its kind. The lambda folds 1 to 98 into one floor
// class and 100 and above into one pyramid class, and compares other values as they are; pieces
// must match exactly.
TEST(LoadLevel, SameLevelTwiceGivesSameKindsOfTerrain) {
    const Board a = Load(kTwoLevels, 1, 1);
    const Board b = Load(kTwoLevels, 1, 99);
    EXPECT_EQ(a.ObjectGrid, b.ObjectGrid);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const auto kind = [](int t) { return t >= 1 && t <= 98 ? 1 : t >= 100 ? 100 : t; };
            EXPECT_EQ(kind(a.TerrainGrid[r][c]), kind(b.TerrainGrid[r][c]));
        }
}

// K02030407 is a block 2 wide and 3 high at column 4, row 7, so exactly the six cells of columns 4
// to 5 and rows 7 to 9 carry its mark.
TEST(LoadLevel, BlockFillsItsRectangle) {
    std::vector<std::string> level = {"NBlock"};
    for (int r = 0; r < 12; ++r) level.push_back("F        ");
    level.push_back("K02030407");
    level.push_back("C0000");
    const Board b = Load(level);
    int cells = 0;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (b.ObjectGrid[r][c] == kBlockBase + 1) {
                ++cells;
                EXPECT_TRUE(c >= 4 && c <= 5 && r >= 7 && r <= 9) << r << "," << c;
            }
    EXPECT_EQ(cells, 6);
}

// Every type and orientation: the arms the loader marks are those of the table.
TEST(LoadLevel, MarksTurnstileArmsOfEveryTypeAndOrientation) {
    // The cases list arms in any order. sortedExpected puts them in ENWS order to match the loop
    // over directions 0 to 3, which reads the centre's four neighbours through kDirRow and
    // kDirCol.
    struct Case {
        int type, orientation;
        const char* arms;  // E N W S present
    };
    const Case cases[] = {
        {0, 0, "E"},    {0, 1, "N"},    {0, 2, "W"},    {0, 3, "S"},    {1, 0, "EN"},   {1, 1, "NW"},
        {1, 2, "WS"},   {1, 3, "ES"},   {2, 0, "EW"},   {2, 1, "NS"},   {2, 2, "EW"},   {2, 3, "NS"},
        {3, 0, "ENW"},  {3, 1, "NWS"},  {3, 2, "EWS"},  {3, 3, "ENS"},  {4, 0, "ENWS"}, {4, 1, "ENWS"},
        {4, 2, "ENWS"}, {4, 3, "ENWS"},
    };
    const std::string letters = "ENWS";
    for (const Case& c : cases) {
        char line[16];
        // Type and orientation come first, then the centre at column 1, row 1, the middle of a 3
        // by 3 board, so every arm falls inside it.
        std::snprintf(line, sizeof line, "D%02d%02d0101", c.type, c.orientation);
        const Board b = Load({"NT", "F   ", "F   ", "F   ", line});
        std::string found;
        for (int d = 0; d < 4; ++d)
            if (b.ObjectGrid[1 + kDirRow[d]][1 + kDirCol[d]] == kTurnstileBase + 1) found += letters[d];
        std::string expected = c.arms;
        std::string sortedExpected;
        for (char l : letters)
            if (expected.find(l) != std::string::npos) sortedExpected += l;
        EXPECT_EQ(found, sortedExpected) << "type " << c.type << " orientation " << c.orientation;
        EXPECT_EQ(b.ObjectGrid[1][1], kTurnstileBase + 1);
    }
}

// level is both the number passed to LoadLevel and the number the expected message must name.
struct MalformedCase {
    const char* name;
    std::vector<std::string> lines;
    int level;
    const char* message;  // a part of the message
    int line;             // the line it must name (1-based), 0 for none
};

// many builds a board of one row, 25 cells wide, followed by count piece lines made from format,
// with the column cycling through 1 to 24 and the row fixed at 1. Each count is one above the
// limit, so the failing line is count + 2, after the N and F lines.
std::vector<MalformedCase> MalformedCases() {
    std::vector<std::string> tooManyRows = {"NRows"};
    for (int r = 0; r < 22; ++r) tooManyRows.push_back("F ");
    tooManyRows.push_back("C0000");
    auto many = [](const char* format, int count) {
        std::vector<std::string> lines = {"NMany", "F                         "};
        for (int i = 0; i < count; ++i) {
            char line[16];
            std::snprintf(line, sizeof line, format, i % 24 + 1, 1);
            lines.push_back(line);
        }
        return lines;
    };
    // A short line reads its missing field as '' and "C 100" fails on ' 1'. "C-100" parses as
    // column -1 and then fails as outside. K03012400 is 3 wide from column 24 and so reaches past
    // column 25. D00010000 points its north arm above row 0.
    return {
        {"LevelZero", {"NA", "F ", "C0000"}, 0, "level 0 does not exist", 0},
        {"LevelPastTheEnd", {"NA", "F ", "C0000"}, 2, "level 2 does not exist", 0},
        {"ShortBoxLine", {"NA", "F  ", "B01"}, 1, "'' is not a valid integer value", 3},
        {"LetterInField", {"NA", "F  ", "C0x00"}, 1, "'0x' is not a valid integer value", 3},
        {"SpaceInField", {"NA", "F  ", "C 100"}, 1, "' 1' is not a valid integer value", 3},
        {"TooManyRows", tooManyRows, 1, "more than 21 terrain rows", 23},
        {"TooManyColumns", {"NA", "F                           ", "C0000"}, 1, "more than 26 cells", 2},
        {"EmptyTerrainRow", {"NA", "F", "C0000"}, 1, "without cells", 2},
        {"NoTerrain", {"NA", "NB", "F ", "C0000"}, 1, "no terrain line", 2},
        {"NoObjectLine", {"NA", "F ", "NB", "F ", "C0000"}, 1, "no object line", 2},
        {"OnlyUnknownObjectLines", {"NA", "F ", "X", ""}, 1, "no object line", 2},
        {"TooManyBoxes", many("B%02d%02d", 51), 1, "more than 50 boxes", 53},
        {"TooManyBlocks", many("K0101%02d%02d", 41), 1, "more than 40 blocks", 43},
        {"TooManyTurnstiles", many("D0000%02d%02d", 41), 1, "more than 40 turnstiles", 43},
        {"TooManyFigures", many("C%02d%02d", 11), 1, "more than 10 figures", 13},
        {"BoxOutsideGrid", {"NA", "F ", "B2600"}, 1, "outside the 21 x 26 grid", 3},
        {"FigureBelowGrid", {"NA", "F ", "C0021"}, 1, "outside", 3},
        {"NegativeColumn", {"NA", "F ", "C-100"}, 1, "outside", 3},
        {"BlockReachingOut", {"NA", "F ", "K03012400"}, 1, "outside", 3},
        {"EmptyBlock", {"NA", "F ", "K00010000"}, 1, "at least 1", 3},
        {"ArmOutsideGrid", {"NA", "F ", "D00010000"}, 1, "an arm of the turnstile lies outside", 3},
        {"TurnstileType", {"NA", "F   ", "D05000101"}, 1, "type must be 0 to 4", 3},
        {"TurnstileOrientation", {"NA", "F   ", "D00040101"}, 1, "orientation must be 0 to 3", 3},
    };
}

class LoadLevelRejects : public ::testing::TestWithParam<MalformedCase> {};

// The board first holds a different level, so any partial write by the failing load would show in
// the checks after the catch. Line numbers are checked only where c.line is set, in the form
// "level N, line M:".
TEST_P(LoadLevelRejects, WithMessageNamingFileLevelAndLine) {
    const MalformedCase& c = GetParam();
    Board board = Load({"NKept", "F D", "B0000", "C0100"});
    const Board before = board;
    LevelRandom random(1);
    try {
        LoadLevel(board, test::PlainFile(c.lines), c.level, random);
        FAIL() << "accepted";
    } catch (const LevelError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("test.dat"), std::string::npos) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        if (c.line > 0) {
            EXPECT_NE(message.find("level " + std::to_string(c.level) + ", line " + std::to_string(c.line) + ":"),
                      std::string::npos)
                << message;
        }
    }
    // A failed load leaves the board as it was.
    EXPECT_EQ(board.LevelName, before.LevelName);
    EXPECT_EQ(board.TerrainGrid, before.TerrainGrid);
    EXPECT_EQ(board.ObjectGrid, before.ObjectGrid);
    EXPECT_EQ(board.BoxCount, before.BoxCount);
}

INSTANTIATE_TEST_SUITE_P(Malformed, LoadLevelRejects, ::testing::ValuesIn(MalformedCases()),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LoadLevel, PlainSourceLineNumbersAppearInMessages) {
    LevelFile file = test::PlainFile({"NA", "F ", "B99"});
    file.sourceLines = {10, 12, 15};
    Board board;
    LevelRandom random(1);
    try {
        LoadLevel(board, file, 1, random);
        FAIL() << "accepted";
    } catch (const LevelError& e) {
        EXPECT_NE(std::string(e.what()).find("line 15:"), std::string::npos) << e.what();
    }
}

TEST(LoadLevel, QuotesABadLineShortAndWithItsControlBytesEscaped) {
    // A crafted line must neither flood the message nor drive a terminal.
    const std::string bad = "B\x1b[" + std::string(100000, 'x') + "\x07";
    Board board;
    LevelRandom random(1);
    try {
        LoadLevel(board, test::PlainFile({"NA", "F  ", bad}), 1, random);
        FAIL() << "accepted";
    } catch (const LevelError& e) {
        const std::string message = e.what();
        EXPECT_LT(message.size(), 300u);
        EXPECT_EQ(message.find('\x1b'), std::string::npos);
        EXPECT_NE(message.find("'\\x1b[' is not a valid integer value: \"B\\x1b[xxx"), std::string::npos) << message;
        EXPECT_NE(message.find("x\xE2\x80\xA6\""), std::string::npos) << message;
    }
}

// IndexLevels runs once over the file and Count reports its two levels. Loading through the index
// with the same seed must give the same name and pieces as loading without it.
TEST(LoadLevel, AnIndexBuiltOnceLoadsEveryLevelAsWithout) {
    const LevelFile file = test::PlainFile({"NA", "F D", "B0000", "C0100", "NB", "F  D", "B0100", "C0000"});
    const LevelIndex index = IndexLevels(file);
    ASSERT_EQ(index.Count(), 2);
    for (int level = 1; level <= 2; ++level) {
        Board indexed, plain;
        LevelRandom r1(3), r2(3);
        LoadLevel(indexed, file, index, level, r1);
        LoadLevel(plain, file, level, r2);
        EXPECT_EQ(indexed.LevelName, plain.LevelName);
        EXPECT_EQ(indexed.ObjectGrid, plain.ObjectGrid);
    }
}

}  // namespace
}  // namespace quendle
