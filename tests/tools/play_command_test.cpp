// quendle-levels play and verify on the game's own level file and on small
// level files written by the tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tool_runner.h"

namespace quendle::test {
namespace {

// Six small levels of every kind, kept apart from the game's own set so the
// expected positions stay put when the game's levels change.
const std::string kGameLevels = std::string(QUENDLE_SOURCE_DIR) + "/tests/tools/fixtures/six_levels.txt";

// Level 1 with RRR prints the level text in its final position, then three '= ' lines: the
// recorded moves, the current figure and whether the level is solved.
TEST(PlayCommandTest, PrintsTheFinalPositionAndTheSummary) {
    const ToolResult r = RunTool({"play", kGameLevels, "1", "RRR"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "NWarm-up\n"
              "F#######\n"
              "F#    D#\n"
              "F#######\n"
              "B0501\n"
              "C0401\n"
              "= record RRR\n"
              "= cursor 1\n"
              "= solved yes\n");
}

// level is the number passed to play and moves are the letters. summary must equal the end of the
// output exactly.
struct PlayCase {
    std::string name;
    std::string level;
    std::string moves;
    std::string summary;  // the last three lines
};

// Of LxRRRRUr only three R's are recorded; the other letters move nothing or are not moves. Moves
// after the solving one still run and count. C switches figures on level 5, wraps back to 1 after
// the second figure, and is dropped on a one-figure level.
const PlayCase kPlayCases[] = {
    {"RefusedMovesAndOtherLettersAreNotRecorded", "1", "LxRRRRUr", "= record RRR\n= cursor 1\n= solved yes\n"},
    {"LettersAfterTheSolvingMoveStillRun", "1", "RRRL", "= record RRRL\n= cursor 1\n= solved yes\n"},
    {"NoMovesLeaveTheLevelUnsolved", "1", "", "= record \n= cursor 1\n= solved no\n"},
    {"SelectionIsRecordedWithTwoFigures", "5", "RRCRR", "= record RRCRR\n= cursor 2\n= solved yes\n"},
    {"SelectionCyclesBackToTheFirstFigure", "5", "CC", "= record CC\n= cursor 1\n= solved no\n"},
    {"SelectionIsNotRecordedWithOneFigure", "1", "C", "= record \n= cursor 1\n= solved no\n"},
};

class PlaySummaryTest : public testing::TestWithParam<PlayCase> {};

TEST_P(PlaySummaryTest, EndsWithRecordCursorAndSolved) {
    const ToolResult r = RunTool({"play", kGameLevels, GetParam().level, GetParam().moves});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string& summary = GetParam().summary;
    // This guards the substr below, where a shorter output would make the size subtraction wrap
    // and substr throw.
    ASSERT_GE(r.out.size(), summary.size());
    EXPECT_EQ(r.out.substr(r.out.size() - summary.size()), summary) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaySummaryTest, testing::ValuesIn(kPlayCases),
                         [](const testing::TestParamInfo<PlayCase>& param) { return param.param.name; });

// On level 2, RR sinks the block, so the printed level has floor where it sank and no K line.
TEST(PlayCommandTest, SunkBlockLeavesFloorAndNoBlockLine) {
    const ToolResult r = RunTool({"play", kGameLevels, "2", "RR"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "NStepping Stone\n"
              "F########\n"
              "F#     D#\n"
              "F########\n"
              "B0501\n"
              "C0301\n"
              "= record RR\n"
              "= cursor 1\n"
              "= solved no\n");
}

// A missing moves argument and a non-number level exit 2. A level past the end exits 1 and prints
// nothing to standard output.
TEST(PlayCommandTest, WrongCallsAreRefusedWithAMessage) {
    EXPECT_EQ(RunTool({"play", kGameLevels, "1"}).status, 2);
    const ToolResult notNumber = RunTool({"play", kGameLevels, "one", "R"});
    EXPECT_EQ(notNumber.status, 2);
    EXPECT_NE(notNumber.err.find("LEVEL must be a whole number"), std::string::npos) << notNumber.err;
    const ToolResult missing = RunTool({"play", kGameLevels, "99", "R"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("level 99 does not exist"), std::string::npos) << missing.err;
    EXPECT_TRUE(missing.out.empty());
}

// Counts the lines starting with S, which are the stored solutions, in the plain source file.
int StoredSolutionsIn(const std::string& plainText) {
    std::istringstream lines(ReadFile(plainText));
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += !line.empty() && line[0] == 'S' ? 1 : 0;
    return count;
}

// The plain levels.txt and the packed game file are taken to hold the same levels. verify must
// pass every stored solution and print how many it checked.
TEST(VerifyCommandTest, EveryStoredSolutionOfTheGameSolvesItsLevel) {
    const int solutions = StoredSolutionsIn(std::string(QUENDLE_SOURCE_DIR) + "/data/levels.txt");
    ASSERT_GT(solutions, 0);
    const ToolResult r = RunTool({"verify", QUENDLE_GAME_LEVEL_FILE});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, std::to_string(solutions) + " levels verified\n");
}

class VerifyFileTest : public testing::Test {
protected:
    void SetUp() override { dir_ = MakeTempDir(); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Writes the plain text into the fixture's folder, packs it and returns the packed path. A
    // failed pack is reported, but the path is still returned.
    std::string Pack(const std::string& plain) {
        WriteFile(dir_ + "/levels.txt", plain);
        const ToolResult r = RunTool({"pack", dir_ + "/levels.txt", dir_ + "/qndl.dat"});
        EXPECT_EQ(r.status, 0) << r.err;
        return dir_ + "/qndl.dat";
    }

    std::string dir_;
};

// A room whose box reaches the destination with "RR".
std::string Room(const std::string& name, const std::string& solution) {
    // The S line is left out when solution is empty, so that room has no stored solution.
    return "N" + name + "\n" + (solution.empty() ? "" : "S" + solution + "\n") +
           "F######\nF#   D#\nF######\nB0201\nC0101\n";
}

// R alone stops short, and in UUR the two U's are refused by the wall, so both are named with how
// many letters took effect. Wrong passes because its U's are refused and RR still solves. Any
// failure makes the status 1.
TEST_F(VerifyFileTest, NamesEveryLevelWhoseSolutionFails) {
    const std::string file = Pack(Room("Short", "R") + Room("Unsolved", "") + Room("Right", "RR") + Room("Wrong", "UURR") +
                                  Room("Refused", "UUR"));
    const ToolResult r = RunTool({"verify", file});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "level 1 \"Short\": not solved after its stored solution (1 of 1 letters took effect)\n"
              "level 5 \"Refused\": not solved after its stored solution (1 of 3 letters took effect)\n");
}

// A level with no stored solution is skipped and not counted, and the message uses the singular
// for one level.
TEST_F(VerifyFileTest, LevelsWithoutSolutionAreNotCounted) {
    const std::string file = Pack(Room("No solution", "") + Room("Right", "RR"));
    const ToolResult r = RunTool({"verify", file});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "1 level verified\n");
}

// verify without a file is a wrong call and exits 2. A missing file exits 1 with a message.
TEST(VerifyCommandTest, WrongCallsAreRefused) {
    EXPECT_EQ(RunTool({"verify"}).status, 2);
    const ToolResult missing = RunTool({"verify", "/nonexistent/qndl.dat"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_FALSE(missing.err.empty());
}

}  // namespace
}  // namespace quendle::test
