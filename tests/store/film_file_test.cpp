#include "store/film_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

}  // namespace
}  // namespace quendle
