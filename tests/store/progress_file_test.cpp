/*
 * Tests the progress store. A named game is kept as "<name>.qns" in the games folder, as one line
 * of level flags ended by CRLF. Loading pads a short line with '0' up to the level count, keeps a
 * longer one as it is, and reports why nothing was read. Saving checks the name, creates the
 * folder, and must either replace the old file whole or leave it untouched with no temporary file
 * behind. The name checks and their texts in two languages are also covered, as are the list of
 * saved games and progress kept for an unnamed game.
 */
#include "store/progress_file.h"
#include "store/recovered_progress.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace quendle {
namespace {

namespace fs = std::filesystem;

class ProgressFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder per process and per test keeps runs apart; the games subfolder is made here
        // because most tests write into it directly.
        folder_ = fs::temp_directory_path() / ("quendle-progress-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "games");
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Write(const fs::path& file, const std::string& text) {
        // The parent folders are created so that tests can also place files outside the games
        // folder.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& file) {
        // Binary mode keeps the CRLF endings, so tests compare the exact bytes.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Everything in the games folder, to see that no temporary file is left.
    std::vector<std::string> GamesFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_ / "games")) names.push_back(entry.path().filename());
        // Sorting makes the comparison independent of the order in which the directory is read.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

std::string Repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

TEST(GameName, UsableAndUnusableNames) {
    struct Case {
        std::string name;
        GameNameProblem problem;
    };
    // Names are checked as UTF-8 bytes. An empty name and a leading dot pass, but a name of only
    // dots, or one ending in two dots, does not. Each U+1D11E takes 4 bytes, so 62 of them give
    // 248 bytes, plus 4 for ".qns" makes 252, within 255; 63 of them give 256, which is too long.
    const Case cases[] = {
        {"", GameNameProblem::None},
        {"Blue", GameNameProblem::None},
        {"Jörg's game 2", GameNameProblem::None},
        {"Mr. Quillon", GameNameProblem::None},
        {".hidden", GameNameProblem::None},
        {std::string(kMaxGameNameLength, 'x'), GameNameProblem::None},
        {std::string(kMaxGameNameLength + 1, 'x'), GameNameProblem::TooLong},
        {std::string(kMaxGameNameLength, 'x') + "ä", GameNameProblem::TooLong},
        // The file system counts the bytes of "<name>.qns": at most 255.
        {Repeated("\U0001D11E", 62), GameNameProblem::None},
        {Repeated("\U0001D11E", 63), GameNameProblem::TooLong},
        {Repeated("\U0001D11E", kMaxGameNameLength), GameNameProblem::TooLong},
        {"../Blue", GameNameProblem::PathSeparator},
        {"games/Blue", GameNameProblem::PathSeparator},
        {"/etc/passwd", GameNameProblem::PathSeparator},
        {"a\\b", GameNameProblem::PathSeparator},
        {".", GameNameProblem::DotName},
        {"..", GameNameProblem::DotName},
        {"Blue..", GameNameProblem::DotName},
        {"Blue\r\n", GameNameProblem::ControlCharacter},
        {"Tab\there", GameNameProblem::ControlCharacter},
        {std::string("Nul\0byte", 8), GameNameProblem::ControlCharacter},
        {"\x7F", GameNameProblem::ControlCharacter},
        {"Caf\xE9", GameNameProblem::NotText},   // a Windows-1252 byte, not UTF-8
        {"\xC0\xAF", GameNameProblem::NotText},  // an overlong "/"
    };
    for (const Case& c : cases) EXPECT_EQ(CheckGameName(c.name), c.problem) << c.name;
}

// The 62-character name from above, 248 bytes, must also survive a real save and load.
TEST_F(ProgressFile, TheLongestUsableNameCanBeSaved) {
    const std::string name = Repeated("\U0001D11E", 62);
    SaveProgress(folder_, name, "1");
    EXPECT_EQ(LoadProgress(folder_, name, 1).status, LoadedProgress::Status::Read);
}

// Language 1 is German and 0 is English; each text names the problem with "Name" or "name", and
// the two texts differ.
TEST(GameName, EveryProblemIsExplainedInBothLanguages) {
    for (auto p : {GameNameProblem::NotText, GameNameProblem::TooLong, GameNameProblem::PathSeparator,
                   GameNameProblem::DotName, GameNameProblem::ControlCharacter}) {
        const std::string german = GameNameProblemText(p, 1);
        const std::string english = GameNameProblemText(p, 0);
        EXPECT_NE(german.find("Name"), std::string::npos);
        EXPECT_NE(english.find("name"), std::string::npos);
        EXPECT_NE(german, english);
    }
    // No problem gives an empty text.
    EXPECT_EQ(GameNameProblemText(GameNameProblem::None, 0), "");
}

// Only the first line is read, and "0101" is padded with '0' up to the 6 levels asked for.
TEST_F(ProgressFile, ShortProgressIsPaddedWithUnsolvedLevels) {
    Write(folder_ / "games/Blue.qns", "0101\r\nignored second line\r\n");
    const LoadedProgress p = LoadProgress(folder_, "Blue", 6);
    EXPECT_EQ(p.status, LoadedProgress::Status::Read);
    EXPECT_EQ(p.flags, "010100");
}

// Seven flags for three levels stay seven, the 'x' is kept, and a bare LF ending is accepted.
TEST_F(ProgressFile, LongerProgressAndOtherCharactersAreKept) {
    Write(folder_ / "games/Blue.qns", "1x01111\n");
    EXPECT_EQ(LoadProgress(folder_, "Blue", 3).flags, "1x01111");
}

TEST_F(ProgressFile, AnUnnamedGameReadsNothing) {
    // An empty name reads no file and gives one '0' per level.
    const LoadedProgress p = LoadProgress(folder_, "", 4);
    EXPECT_EQ(p.status, LoadedProgress::Status::Unnamed);
    EXPECT_EQ(p.flags, "0000");
}

// A folder where the file should be, a missing file and a name that leaves the games folder each
// give their own status but the same all-'0' flags; secret.qns outside the games folder holds 1111
// to show that it is not read.
TEST_F(ProgressFile, MissingUnreadableAndBadlyNamedGamesStartUnsolved) {
    fs::create_directories(folder_ / "games/Folder.qns");
    Write(folder_ / "secret.qns", "1111");
    struct Case {
        const char* name;
        LoadedProgress::Status status;
    };
    const Case cases[] = {
        {"Nobody", LoadedProgress::Status::Missing},
        {"Folder", LoadedProgress::Status::Unreadable},
        {"../secret", LoadedProgress::Status::BadName},
    };
    for (const Case& c : cases) {
        const LoadedProgress p = LoadProgress(folder_, c.name, 3);
        EXPECT_EQ(p.status, c.status) << c.name;
        EXPECT_EQ(p.flags, "000") << c.name;
    }
    EXPECT_TRUE(fs::is_directory(folder_ / "games/Folder.qns"));  // left as it was
}

TEST_F(ProgressFile, SavingWritesOneLineAndReplacesTheOldFile) {
    // A ten-flag file is replaced by the four new flags, and only Blue.qns remains afterwards.
    Write(folder_ / "games/Blue.qns", "0000000000\r\n");
    SaveProgress(folder_, "Blue", "0110");
    EXPECT_EQ(Read(folder_ / "games/Blue.qns"), "0110\r\n");
    EXPECT_EQ(GamesFolder(), std::vector<std::string>{"Blue.qns"});
    EXPECT_EQ(LoadProgress(folder_, "Blue", 4).flags, "0110");
}

TEST_F(ProgressFile, SavingCreatesTheGamesFolderWhenItIsMissing) {
    fs::remove_all(folder_ / "games");
    SaveProgress(folder_, "Blue", "1");
    EXPECT_EQ(Read(folder_ / "games/Blue.qns"), "1\r\n");
}

TEST_F(ProgressFile, NamesThatLeaveTheGamesFolderAreNeverWritten) {
    // Empty, dotted, absolute and multi-line names all throw before anything is written, either in
    // the games folder or beside it.
    for (const char* name : {"../escaped", "/tmp/escaped", "..", "", "a\nb"}) {
        EXPECT_THROW(SaveProgress(folder_, name, "1"), ProgressError) << name;
    }
    EXPECT_FALSE(fs::exists(folder_ / "escaped.qns"));
    EXPECT_TRUE(GamesFolder().empty());
}

TEST_F(ProgressFile, ALinkInTheGamesFolderIsReplacedNotWrittenThrough) {
    // The link points at a file outside the games folder; saving must replace the link itself with
    // a plain file and leave that outside file as it was.
    const fs::path outside = folder_ / "outside.txt";
    Write(outside, "precious");
    fs::create_symlink(outside, folder_ / "games/Link.qns");
    SaveProgress(folder_, "Link", "1");
    EXPECT_EQ(Read(outside), "precious");
    EXPECT_FALSE(fs::is_symlink(folder_ / "games/Link.qns"));
    EXPECT_EQ(Read(folder_ / "games/Link.qns"), "1\r\n");
}

TEST_F(ProgressFile, AFailedWriteKeepsTheOldProgressAndLeavesNoTemporaryFile) {
    Write(folder_ / "games/Blue.qns", "01\r\n");
    // A file size limit makes the write fail half-way, as a full disc would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    // A file may grow to only 8 bytes, far short of 100 flags plus CRLF, so the write fails
    // part-way.
    tight.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &tight);
    std::string error;
    try {
        SaveProgress(folder_, "Blue", std::string(100, '1'));
    } catch (const ProgressError& e) {
        error = e.what();
    }
    // The limit is restored before the checks so that Read and the listing below are not limited.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_NE(error.find("Blue.qns"), std::string::npos) << error;
    EXPECT_EQ(Read(folder_ / "games/Blue.qns"), "01\r\n");
    EXPECT_EQ(GamesFolder(), std::vector<std::string>{"Blue.qns"});
}

TEST_F(ProgressFile, ATargetThatIsAFolderGivesAnErrorNamingTheFile) {
    // A folder that is not empty, under the file's name, blocks the save; the error must name
    // Folder.qns, and no temporary file may remain.
    fs::create_directories(folder_ / "games/Folder.qns/inside");
    try {
        SaveProgress(folder_, "Folder", "1");
        FAIL() << "no error";
    } catch (const ProgressError& e) {
        EXPECT_NE(std::string(e.what()).find("Folder.qns"), std::string::npos) << e.what();
    }
    EXPECT_EQ(GamesFolder(), std::vector<std::string>{"Folder.qns"});
}

TEST_F(ProgressFile, TheListShowsSavedGamesWithoutTheirEnding) {
    // Only files ending in .qns with a usable name before that ending are listed. The .txt file,
    // the bare .qns, the hidden temporary-looking file, the .bak file, the folder and the name
    // with a control byte are all left out, and Blue comes before abc.
    for (const char* file : {"abc.qns", "Blue.qns", "notes.txt", ".qns", ".Blue.qns.Ab12Cd", "Zed.qns.bak"})
        Write(folder_ / "games" / file, "1\r\n");
    fs::create_directories(folder_ / "games/Folder.qns");
    Write(folder_ / "games" / "Bad\x01name.qns", "1\r\n");
    EXPECT_EQ(ListSavedGames(folder_), (std::vector<std::string>{"Blue", "abc"}));
}

TEST_F(ProgressFile, NoGamesFolderListsNothing) {
    // A missing games folder gives an empty list, not an error.
    fs::remove_all(folder_ / "games");
    EXPECT_TRUE(ListSavedGames(folder_).empty());
}

TEST_F(ProgressFile, KeptProgressOfAnUnnamedGameIsTakenBackOnceAndNeverListed) {
    // Kept progress is never listed and is padded to 6 levels when taken. Taking it also removes
    // it, so the second take finds nothing and the games folder stays empty.
    KeepRecoveredProgress(folder_, "0101");
    EXPECT_TRUE(ListSavedGames(folder_).empty());
    EXPECT_EQ(TakeRecoveredProgress(folder_, 6), "010100");
    EXPECT_EQ(TakeRecoveredProgress(folder_, 6), std::nullopt);
    EXPECT_EQ(GamesFolder(), std::vector<std::string>{});
}

}  // namespace
}  // namespace quendle
