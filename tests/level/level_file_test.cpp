/*
 * Tests the layer that reads level files. SplitLines turns raw text into lines, CountLevels counts
 * the N lines of a LevelFile, and ReadLevelFile reads a file from disk, deciphering each line with
 * a TChiffre set up with kLevelFileKey. The LevelFileOnDisk fixture gives each test its own
 * temporary folder and a ready cipher, and writes files in the enciphered, CR LF ended form.
 * Failures are LevelError messages that name the path and, for a bad line, its number.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "level/chiffre.h"
#include "level/level_error.h"
#include "level/level_file.h"
#include "level_fixture.h"

namespace quendle {
namespace {

// Only CR LF or LF end a line. A final terminator adds no empty line, but an empty line before it
// is kept, so "a\r\n\r\n" gives "a" and "".
TEST(SplitLines, TakesCrLfAndLfAlone) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\rb\n", {"a\rb"}},  // a lone CR is part of the line
    };
    for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

// Only an upper-case N as the first character starts a level. PlainFile wraps the lines because
// only the lines matter here.
TEST(CountLevels, CountsLinesThatBeginWithN) {
    struct Case {
        std::vector<std::string> lines;
        int count;
    };
    const Case cases[] = {
        {{}, 0},
        {{""}, 0},
        {{"N", "F ", "C0000"}, 1},                        // an empty name still counts
        {{"NOne", "", "F ", "NTwo", "F ", "n", ""}, 2},  // empty lines skipped, lower case is no N
        {{"F ", "B0000"}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CountLevels(test::PlainFile(c.lines)), c.count);
}

class LevelFileOnDisk : public ::testing::Test {
protected:
    // The folder name joins the run's random seed with the test's name, so each test in a run gets
    // a folder of its own.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("quendle-levelfile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        // The same key the level files use, so what Encipher produces here is what ReadLevelFile
        // deciphers.
        cipher_.Init("", kLevelFileKey);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::filesystem::path dir_;
    TChiffre cipher_;
};

// Seven enciphered lines plus the closing empty line make eight lines. The empty last line is read
// back as empty, and the two N lines count as two levels.
TEST_F(LevelFileOnDisk, DeciphersEveryLine) {
    std::string bytes;
    for (const char* line : {"NFirst", "F  D", "B0100", "C0000", "NSecond", "F D", "C0000"})
        bytes += cipher_.Encipher(line) + "\r\n";
    bytes += "\r\n";
    const LevelFile file = ReadLevelFile(Write("qndl.dat", bytes), cipher_);
    ASSERT_EQ(file.lines.size(), 8u);
    EXPECT_EQ(file.lines[0], "NFirst");
    EXPECT_EQ(file.lines[7], "");
    EXPECT_EQ(CountLevels(file), 2);
}

// Both a missing path and a folder must throw, and each message must contain the path as it was
// given.
TEST_F(LevelFileOnDisk, ReportsMissingAndUnreadableFiles) {
    for (const std::filesystem::path& path : {dir_ / "absent.dat", dir_}) {
        try {
            ReadLevelFile(path, cipher_);
            FAIL() << "no error for " << path;
        } catch (const LevelError& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
}

TEST_F(LevelFileOnDisk, RefusesALineAboveTheLimitBeforeDecipheringIt) {
    const std::string line = cipher_.Encipher("NFirst") + "\r\n" + std::string(kMaxLevelLineBytes + 1, 'x') + "\r\n";
    try {
        ReadLevelFile(Write("qndl.dat", line), cipher_);
        FAIL() << "accepted";
    } catch (const LevelError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("line 2: longer than the 65536 bytes a line may have"), std::string::npos) << message;
        EXPECT_LT(message.size(), 300u);
    }
}

}  // namespace
}  // namespace quendle
