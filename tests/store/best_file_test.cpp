/*
 * Tests the store for best results. A <name>.qnb file in the games folder holds one "key value"
 * pair of numbers per line, ended with CRLF. Writing and then reading must give back the same map,
 * and a missing file reads as empty with no problem. Lines that make no sense are skipped and
 * reported while the good ones load, and a name or folder that cannot be used throws.
 */
#include "store/best_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quendle {
namespace {

namespace fs = std::filesystem;

class BestFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs and tests apart; removing first clears
        // whatever an earlier run left behind.
        folder_ = fs::temp_directory_path() / ("quendle-best-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        // BestFilePath points into games, so the subfolder must exist before any test writes.
        fs::create_directories(folder_ / "games");
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(BestFile, SitsBesideTheProgressFileAndRoundTrips) {
    const fs::path file = BestFilePath(folder_, "Anna");
    EXPECT_EQ(file, folder_ / "games" / "Anna.qnb");
    WriteBestFile(file, {{3, 41}, {12, 7}});
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "3 41\r\n12 7\r\n");
    const LoadedBest loaded = ReadBestFile(file);
    EXPECT_EQ(loaded.moves, (std::map<int, int>{{3, 41}, {12, 7}}));
    EXPECT_TRUE(loaded.problem.empty());
}

TEST_F(BestFile, MissingFileHasNoResultsAndNoProblem) {
    const LoadedBest loaded = ReadBestFile(BestFilePath(folder_, "Nobody"));
    EXPECT_TRUE(loaded.moves.empty());
    EXPECT_TRUE(loaded.problem.empty());
}

TEST_F(BestFile, LinesThatMakeNoSenseAreNamedAndTheRestKept) {
    const fs::path file = BestFilePath(folder_, "Anna");
    // Only the good lines should load: the letter, the negative count, the lone number, the empty
    // line, the third number and the value too big for an int are all dropped, and the last line
    // needs no line end.
    std::ofstream(file, std::ios::binary) << "3 41\r\nx 5\r\n4 -2\r\n5\r\n\r\n6 9 9\r\n3 40\r\n7 99999999999\r\n8 12";
    const LoadedBest loaded = ReadBestFile(file);
    // The later "3 40" replaces the earlier "3 41" for key 3.
    EXPECT_EQ(loaded.moves, (std::map<int, int>{{3, 40}, {8, 12}}));
    EXPECT_NE(loaded.problem.find("line 2"), std::string::npos) << loaded.problem;
}

TEST_F(BestFile, NameThatCannotBeAFileIsRefused) {
    EXPECT_ANY_THROW(BestFilePath(folder_, "../x"));
    // WriteBestFile does not create a missing folder; it reports it with its own error type.
    EXPECT_THROW(WriteBestFile(folder_ / "no-such-folder" / "x.qnb", {{1, 1}}), BestFileError);
}

}  // namespace
}  // namespace quendle
