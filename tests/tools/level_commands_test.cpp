/*
 * Runs the level tool through RunTool and checks its standard output, error text and exit status
 * for encipher, decipher, pack, unpack, count, show and import-xsb. The fixture makes a fresh
 * temporary folder before each test and removes it afterwards. The pack tests write a plain level
 * file there, then read the packed file back through the other commands. Exit status 0 is success,
 * 1 a failure on files or level contents, and 2 a wrong call, as the error table shows.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "level/chiffre.h"
#include "tool_runner.h"

namespace quendle {
namespace {

using test::ReadFile;
using test::RunTool;
using test::WriteFile;

class LevelCommands : public ::testing::Test {
protected:
    void SetUp() override { dir_ = test::MakeTempDir(); }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    std::string dir_;
};

// The input mixes LF, CRLF, an empty line and a last line without a newline. Every line, the empty
// one included, comes out enciphered and ended with CRLF, and deciphering gives the plain lines
// back, also with CRLF.
TEST_F(LevelCommands, EncipherAndDecipherEveryInputLine) {
    const auto stored = RunTool({"encipher"}, "NWarm-up\nB0301\r\n\nlast");
    ASSERT_EQ(stored.status, 0) << stored.err;
    EXPECT_EQ(stored.out, "In4Nm-cx\r\n6HXW1\r\n\r\ngrMP\r\n");
    const auto plain = RunTool({"decipher"}, stored.out);
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out, "NWarm-up\r\nB0301\r\n\r\nlast\r\n");
}

// The expected text comes from a TChiffre set up with the same key, so this checks that --key
// reaches the cipher rather than the cipher itself.
TEST_F(LevelCommands, KeyOptionChoosesTheKey) {
    TChiffre cipher;
    cipher.Init("", 42);
    const auto stored = RunTool({"encipher", "--key", "42"}, "Hello World 123\n");
    EXPECT_EQ(stored.out, cipher.Encipher("Hello World 123") + "\r\n");
    EXPECT_EQ(RunTool({"decipher", "--key", "42"}, stored.out).out, "Hello World 123\r\n");
    // A negative key enciphers backwards: decipher with -K is encipher with K.
    EXPECT_EQ(RunTool({"decipher", "--key", "-42"}, "Hello World 123\n").out, stored.out);
}

// The plain file holds a comment, a CRLF line, a stored solution and an empty line. After packing,
// unpack and show print LF lines with the comment and the empty line gone. Each level runs from
// its N line up to the next N line.
TEST_F(LevelCommands, PackUnpackCountAndShowWorkTogether) {
    WriteFile(Path("plain.txt"),
              "; a comment\n"
              "NOne\r\n"
              "SRR\n"
              "F  D\n"
              "\n"
              "B0100\n"
              "C0000\n"
              "NTwo\n"
              "F W\n"
              "FP \n"
              "K01010000\n"
              "D00000101\n"
              "C0101\n");
    const auto pack = RunTool({"pack", Path("plain.txt"), Path("qndl.dat")});
    ASSERT_EQ(pack.status, 0) << pack.err;
    const std::string packed = ReadFile(Path("qndl.dat"));
    EXPECT_EQ(packed.substr(packed.size() - 4), "\r\n\r\n");  // the extra empty line

    EXPECT_EQ(RunTool({"count", Path("qndl.dat")}).out, "2\n");
    EXPECT_EQ(RunTool({"unpack", Path("qndl.dat")}).out,
              "NOne\nSRR\nF  D\nB0100\nC0000\nNTwo\nF W\nFP \nK01010000\nD00000101\nC0101\n");
    EXPECT_EQ(RunTool({"show", Path("qndl.dat"), "1"}).out, "NOne\nSRR\nF  D\nB0100\nC0000\n");
    EXPECT_EQ(RunTool({"show", Path("qndl.dat"), "2"}).out, "NTwo\nF W\nFP \nK01010000\nD00000101\nC0101\n");
}

// The error names the plain file, the level number and the line number counted over the whole
// file, here 7. The old target must be left unchanged, and no qndl.dat.partial may remain.
TEST_F(LevelCommands, PackRefusesABrokenLevelAndKeepsTheOldFile) {
    WriteFile(Path("qndl.dat"), "old contents");
    WriteFile(Path("plain.txt"), "NGood\nF \nC0000\n; broken below\nNBad\nF  \nB0x00\n");
    const auto pack = RunTool({"pack", Path("plain.txt"), Path("qndl.dat")});
    EXPECT_EQ(pack.status, 1);
    EXPECT_NE(pack.err.find("plain.txt, level 2, line 7: '0x' is not a valid integer value"), std::string::npos)
        << pack.err;
    EXPECT_EQ(ReadFile(Path("qndl.dat")), "old contents");
    EXPECT_FALSE(std::filesystem::exists(Path("qndl.dat.partial")));
}

// On every failure the out stream stays empty and only standard error gets the message. Bad or
// missing arguments give 2; unreadable files and absent levels give 1.
TEST_F(LevelCommands, ReportErrorsWithExitStatus) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{}, 2, "usage"},
        {{"frobnicate"}, 2, "unknown command 'frobnicate'"},
        {{"count"}, 2, "count takes FILE"},
        {{"show", "x.dat", "one"}, 2, "LEVEL must be a whole number"},
        {{"encipher", "--key"}, 2, "--key K"},
        {{"encipher", "--key", "12a"}, 2, "must be a whole number"},
        {{"count", "/nonexistent/qndl.dat"}, 1, "Cannot open '/nonexistent/qndl.dat'"},
        {{"show", QUENDLE_GAME_LEVEL_FILE, "999"}, 1, "level 999 does not exist"},
        {{"pack", "/nonexistent/plain.txt", "/tmp/out.dat"}, 1, "Cannot open"},
    };
    for (const Case& c : cases) {
        const auto r = RunTool(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// Counts the game's levels, then shows each one from 1 upwards; each must load and print its N
// line first.
TEST(GameLevelFile, LoadsEveryLevel) {
    const auto count = RunTool({"count", QUENDLE_GAME_LEVEL_FILE});
    ASSERT_EQ(count.status, 0) << count.err;
    const int levels = std::stoi(count.out);
    EXPECT_GE(levels, 1);
    for (int level = 1; level <= levels; ++level) {
        const auto show = RunTool({"show", QUENDLE_GAME_LEVEL_FILE, std::to_string(level)});
        EXPECT_EQ(show.status, 0) << show.err;
        EXPECT_EQ(show.out.substr(0, 1), "N");
    }
}

TEST_F(LevelCommands, MessagesQuoteBadLinesShortWithControlBytesEscaped) {
    // A crafted file must neither flood the terminal nor drive it.
    WriteFile(Path("bad.txt"), "NA\nF  D\nB\x1b]0;owned\x07" + std::string(10'000, 'x') + "\nC0000\n");
    const auto show = RunTool({"show", Path("bad.txt"), "1"});
    EXPECT_EQ(show.status, 1);
    EXPECT_LT(show.err.size(), 500u);
    EXPECT_EQ(show.err.find('\x1b'), std::string::npos) << show.err;
    EXPECT_NE(show.err.find("\"B\\x1b]0;owned\\x07xxx"), std::string::npos) << show.err;

    // The import puts an escape sequence and 500 letters into a title line after the room rows.
    // The import fails with status 1, and the message must again be short and free of raw escapes.
    std::string wide = "Title: \x1b[2J" + std::string(500, 'T') + "\n";
    WriteFile(Path("wide.xsb"), "#" + std::string(40, ' ') + "#\n#@$.#\n" + wide);
    const auto import = RunTool({"import-xsb", Path("wide.xsb")});
    EXPECT_EQ(import.status, 1);
    EXPECT_EQ(import.err.find('\x1b'), std::string::npos) << import.err;
    EXPECT_LT(import.err.size(), 600u) << import.err;
}

}  // namespace
}  // namespace quendle
