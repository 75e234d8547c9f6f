/*
 * Runs the levels tool's solve, play, count, verify and Sokoban conversion commands as separate
 * processes and checks their output text and exit status. The SolverCommands fixture gives each
 * test its own temporary folder, removed afterwards. Level files are written there with WriteFile
 * and then passed to RunTool. Results flow from one command to the next: the first line printed by
 * solve is handed to play, and the output of import-xsb is saved and fed to count, export-xsb and
 * solve.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tool_runner.h"

namespace quendle {
namespace {

using test::ReadFile;
using test::RunTool;
using test::WriteFile;

class SolverCommands : public ::testing::Test {
protected:
    void SetUp() override { dir_ = test::MakeTempDir(); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Joins a file name onto the test's own folder, so tests never touch each other's files.
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;
};

// Takes everything before the first newline. If there is none, find returns npos and substr keeps
// the whole text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST_F(SolverCommands, SolveGivesLettersThatPlayToSolved) {
    // A turnstile and a second figure in one level.
    WriteFile(Path("levels.txt"),
              "NPartners\n"
              "F########\n"
              "F###   ##\n"
              "F#      #\n"
              "F#D     #\n"
              "F#   P  #\n"
              "F#      #\n"
              "F#  D   #\n"
              "F########\n"
              "B0405\n"
              "B0104\n"
              "D03030402\n"
              "C0102\n"
              "C0204\n");
    // solve prints the move letters on its first line and a line "= optimal yes" further down.
    const auto solve = RunTool({"solve", Path("levels.txt"), "1"});
    ASSERT_EQ(solve.status, 0) << solve.err;
    EXPECT_NE(solve.out.find("= optimal yes\n"), std::string::npos) << solve.out;
    const std::string letters = FirstLine(solve.out);
    EXPECT_NE(letters.find('C'), std::string::npos);
    // Replaying the letters with play closes the loop: the solver's answer must actually solve the
    // level.
    const auto play = RunTool({"play", Path("levels.txt"), "1", letters});
    EXPECT_NE(play.out.find("= solved yes"), std::string::npos) << play.out;
}

TEST_F(SolverCommands, SolveFailsWithAMessage) {
    WriteFile(Path("levels.txt"),
              "NStuck\nF#####\nF#  D#\nF#   #\nF#####\nB0102\nC0301\n"
              "NOpen\nF##########\nF#D  D   D#\nF#        #\nF#  B  B  #\nF#        #\nF#   B  B #\nF#D       #\n"
              "F##########\nB0403\nB0703\nB0505\nB0805\nC0101\n");
    // An unsolvable level prints nothing on standard output and exits with 1. The error names the
    // level by its number and its quoted name.
    const auto stuck = RunTool({"solve", Path("levels.txt"), "1"});
    EXPECT_EQ(stuck.status, 1);
    EXPECT_EQ(stuck.out, "");
    EXPECT_NE(stuck.err.find("level 1 \"Stuck\": the level cannot be solved"), std::string::npos) << stuck.err;

    // Level 2 is given limits too small for it, a thousandth of a second here and 40 positions
    // below, so that each limit's own message is checked.
    const auto late = RunTool({"solve", Path("levels.txt"), "2", "--seconds", "0.001"});
    EXPECT_EQ(late.status, 1);
    EXPECT_NE(late.err.find("no solution found within 0.001 seconds"), std::string::npos) << late.err;

    const auto full = RunTool({"solve", Path("levels.txt"), "2", "--max-positions", "40"});
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("gave up: the search reached its limit of 40 positions"), std::string::npos) << full.err;

    // A value that is not a number is a command line error with status 2. So is a thread count
    // outside the 0 to 256 range.
    EXPECT_EQ(RunTool({"solve", Path("levels.txt"), "2", "--seconds", "soon"}).status, 2);
    const auto threads = RunTool({"solve", Path("levels.txt"), "2", "--threads", "-1"});
    EXPECT_EQ(threads.status, 2);
    EXPECT_NE(threads.err.find("--threads must be 0 (every core) to 256"), std::string::npos) << threads.err;
}

// Three levels in XSB text. The first is named by a comment line before it, the second by a Title
// line after it. The third is 27 cells wide, one more than import accepts.
const char kXsb[] =
    "; Corner\n"
    "#####\n"
    "#@$.#\n"
    "#####\n"
    "\n"
    "  #######\n"
    "  #  .  #\n"
    "###  #  #\n"
    "#  $ #$ #\n"
    "# @  . *#\n"
    "#########\n"
    "Title: Pillar\n"
    "\n"
    "; Too wide\n"
    "###########################\n"
    "#@$.                      #\n"
    "###########################\n";

TEST_F(SolverCommands, ImportXsbAndExportXsbRoundTrip) {
    WriteFile(Path("set.xsb"), kXsb);
    const auto import = RunTool({"import-xsb", Path("set.xsb")});
    ASSERT_EQ(import.status, 0) << import.err;
    // The level that does not fit is reported and left out; the others come through.
    EXPECT_NE(import.err.find("level 3 \"Too wide\" (line 15): left out: 27 x 3 cells, more than the 26 x 21"),
              std::string::npos)
        << import.err;
    EXPECT_NE(import.out.find("NCorner\nF#####\nF#  D#\nF#####\nB0201\nC0101\n"), std::string::npos) << import.out;
    // The wall standing free inside the level is a pyramid; the outside is no cell.
    EXPECT_NE(import.out.find("NPillar\nF#########\nF###  D  #\nF###  P  #\nF#    P  #\n"), std::string::npos) << import.out;
    // The imported text is itself a level file the other commands read. count sees two levels
    // because the wide one was left out.
    WriteFile(Path("set.txt"), import.out);
    EXPECT_EQ(RunTool({"count", Path("set.txt")}).out, "2\n");

    // Export gives back the XSB text. The Pillar name comes back as a comment line above the
    // level, not as the Title line it was read from.
    EXPECT_EQ(RunTool({"export-xsb", Path("set.txt"), "1"}).out, "; Corner\n#####\n#@$.#\n#####\n");
    EXPECT_EQ(RunTool({"export-xsb", Path("set.txt"), "2"}).out,
              "; Pillar\n"
              "  #######\n"
              "  #  .  #\n"
              "###  #  #\n"
              "#  $ #$ #\n"
              "# @  . *#\n"
              "#########\n");
    // The imported level must also be solvable by the tool.
    const auto solve = RunTool({"solve", Path("set.txt"), "2"});
    EXPECT_EQ(solve.status, 0) << solve.err;
}

TEST_F(SolverCommands, XsbErrorsAreClear) {
    // A comment line and a word make no level, so import fails with status 1.
    WriteFile(Path("none.xsb"), "; nothing but words\nhello\n");
    const auto none = RunTool({"import-xsb", Path("none.xsb")});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("no Sokoban level in it"), std::string::npos) << none.err;

    // A level with two player signs is refused, and the message names the count.
    WriteFile(Path("two.xsb"), "#####\n#@@.#\n#$  #\n#####\n");
    const auto two = RunTool({"import-xsb", Path("two.xsb")});
    EXPECT_EQ(two.status, 1);
    EXPECT_NE(two.err.find("left out: 2 players"), std::string::npos) << two.err;

    // Export fails with status 1 for this level, saying the Sokoban format cannot hold its water.
    WriteFile(Path("water.txt"), "NWet\nF#####\nF# WD#\nF#####\nB0201\nC0101\n");
    const auto water = RunTool({"export-xsb", Path("water.txt"), "1"});
    EXPECT_EQ(water.status, 1);
    EXPECT_NE(water.err.find("the level has water, which the Sokoban format cannot hold"), std::string::npos)
        << water.err;
}

TEST_F(SolverCommands, ShippedLevelsAreManyAndTheirSolutionsHold) {
    const auto count = RunTool({"count", QUENDLE_GAME_LEVEL_FILE});
    ASSERT_EQ(count.status, 0) << count.err;
    // stoi reads the leading number of count's output and ignores the newline after it.
    EXPECT_GE(std::stoi(count.out), 120);
    const auto verify = RunTool({"verify", QUENDLE_GAME_LEVEL_FILE});
    // verify is expected to exit 0 on the shipped file. Its standard output is printed if it does
    // not.
    EXPECT_EQ(verify.status, 0) << verify.out;
}

TEST_F(SolverCommands, SolvesTheFirstMicrobanLevelsAfterImport) {
    const std::string microban = std::string(QUENDLE_SHARED_LEVELS) + "/microban1.xsb";
    // The Microban file is optional: without it the test is skipped, not failed.
    if (!std::filesystem::exists(microban)) GTEST_SKIP() << "Microban I is not in " << QUENDLE_SHARED_LEVELS;
    const auto import = RunTool({"import-xsb", microban});
    ASSERT_EQ(import.status, 0) << import.err;
    WriteFile(Path("microban.txt"), import.out);
    // Only the first three levels are solved, and each solution is checked by replaying it.
    for (const char* level : {"1", "2", "3"}) {
        const auto solve = RunTool({"solve", Path("microban.txt"), level});
        ASSERT_EQ(solve.status, 0) << level << ": " << solve.err;
        const auto play = RunTool({"play", Path("microban.txt"), level, FirstLine(solve.out)});
        EXPECT_NE(play.out.find("= solved yes"), std::string::npos) << level;
    }
}

}  // namespace
}  // namespace quendle
