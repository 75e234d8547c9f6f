/*
 * Tests the film store. A .qnf file holds pairs of lines, an author and then the move letters,
 * each ended with CRLF when written. AppendFilm adds one pair and creates the folders and the file
 * as needed, and ReadFilms returns the pairs in order. ReadFilms also accepts LF endings and an
 * author without a moves line. The tests further require that a failed write leaves every file as
 * it was, that a pipe is refused rather than waited on, and that an overlong line is rejected with
 * its line number.
 */
#include "store/film_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace quendle {
namespace {

namespace fs = std::filesystem;

class FilmFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("quendle-films-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path folder_;
};

TEST_F(FilmFile, AppendingCreatesFolderAndFileAndKeepsEarlierFilms) {
    const fs::path file = folder_ / "films/7.qnf";
    AppendFilm(file, {kUnnamedAuthor, "RRC"});
    EXPECT_EQ(Read(file), "Mr. Quillon\r\nRRC\r\n");
    AppendFilm(file, {kUnnamedAuthor, "LU"});
    EXPECT_EQ(Read(file), "Mr. Quillon\r\nRRC\r\nMr. Quillon\r\nLU\r\n");
    const std::vector<Film> films = ReadFilms(file);
    ASSERT_EQ(films.size(), 2u);
    EXPECT_EQ(films[0].author, "Mr. Quillon");
    EXPECT_EQ(films[0].moves, "RRC");
    EXPECT_EQ(films[1].moves, "LU");
}

TEST_F(FilmFile, AMissingFileHasNoFilmsAndALastEntryWithoutMovesHasEmptyMoves) {
    EXPECT_TRUE(ReadFilms(folder_ / "films/1.qnf").empty());
    fs::create_directories(folder_);
    // LF endings and a last author with no moves line: that author still forms a film, with empty
    // moves.
    std::ofstream(folder_ / "2.qnf", std::ios::binary) << "Blue\nRR\nGreen";
    const std::vector<Film> films = ReadFilms(folder_ / "2.qnf");
    ASSERT_EQ(films.size(), 2u);
    EXPECT_EQ(films[0].moves, "RR");
    EXPECT_EQ(films[1].author, "Green");
    EXPECT_EQ(films[1].moves, "");
}

TEST_F(FilmFile, AFolderIsNotOnADisc) {
    EXPECT_FALSE(IsOnDisc(fs::temp_directory_path()));
}

TEST_F(FilmFile, AppendingAfterALastLineWithoutItsEndKeepsAuthorsAndMovesPaired) {
    fs::create_directories(folder_);
    const fs::path file = folder_ / "3.qnf";
    std::ofstream(file, std::ios::binary) << "Blue\r\nRR";  // edited by hand: no line end at the end
    // The append must first end the unfinished "RR" line, or "Green" would join it and every later
    // author and moves line would swap roles.
    AppendFilm(file, {"Green", "LU"});
    AppendFilm(file, {"Red", "D"});
    const std::vector<Film> films = ReadFilms(file);
    ASSERT_EQ(films.size(), 3u);
    EXPECT_EQ(films[0].moves, "RR");
    EXPECT_EQ(films[1].author, "Green");
    EXPECT_EQ(films[1].moves, "LU");
    EXPECT_EQ(films[2].author, "Red");
    EXPECT_EQ(films[2].moves, "D");
}

TEST_F(FilmFile, AFullDiskLeavesTheFilmsAsTheyWereAndNoEmptyFile) {
    fs::create_directories(folder_);
    const fs::path kept = folder_ / "1.qnf";
    AppendFilm(kept, {"Blue", "RR"});
    // A file size limit makes every write fail, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 0, and the old limit is kept for restoring; with SIGXFSZ
    // ignored, a write over the limit fails with an error instead of ending the test process.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit full = old;
    full.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &full);
    bool keptFailed = false, firstFailed = false;
    try {
        AppendFilm(kept, {"Green", "LU"});
    } catch (const std::runtime_error&) {
        keptFailed = true;
    }
    try {
        AppendFilm(folder_ / "2.qnf", {"Green", "LU"});
    } catch (const std::runtime_error&) {
        firstFailed = true;
    }
    // The limit is restored before the checks so that Read and the folder listing below run
    // normally.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_TRUE(keptFailed);
    EXPECT_TRUE(firstFailed);
    EXPECT_EQ(Read(kept), "Blue\r\nRR\r\n");
    // The new file must not be left behind even when empty, so the folder holds only 1.qnf.
    EXPECT_FALSE(fs::exists(folder_ / "2.qnf"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(FilmFile, APipeOrAnOverlongLineIsRefusedWithoutWaiting) {
    fs::create_directories(folder_);
    // Opening a FIFO for reading blocks until a writer appears, so both calls must throw at once
    // instead of hanging the test.
    ASSERT_EQ(::mkfifo((folder_ / "4.qnf").c_str(), 0600), 0);
    EXPECT_THROW(ReadFilms(folder_ / "4.qnf"), std::runtime_error);
    EXPECT_THROW(AppendFilm(folder_ / "4.qnf", {"Blue", "R"}), std::runtime_error);
    std::ofstream(folder_ / "5.qnf", std::ios::binary) << "Blue\r\n" << std::string(kMaxFilmLineBytes + 1, 'R');
    try {
        ReadFilms(folder_ / "5.qnf");
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("line 2: longer than"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace quendle
