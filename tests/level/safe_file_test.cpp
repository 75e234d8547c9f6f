/*
 * Tests the file helpers. ReadRegularFile returns a whole regular file up to a byte limit and
 * refuses pipes, devices, folders and missing paths with a FileError. WriteFileSafely replaces its
 * target as a whole: a link in the target's place is replaced rather than followed, the old
 * permissions are kept, and a failed write leaves the old content and no temporary file. Each test
 * works in a temporary folder named after the process id and the test, and Names lists that folder
 * so leftovers show up. FileSizeLimit makes writes fail on demand.
 */
#include "level/safe_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>

namespace quendle {
namespace {

namespace fs = std::filesystem;

// Reads the file in binary mode so that CR LF and NUL bytes compare exactly. A missing file gives
// an empty string.
std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The names in the folder, so a test sees any temporary file left behind.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Sorted because directory order is unspecified, so the comparisons with fixed lists hold.
    std::sort(names.begin(), names.end());
    return names;
}

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quendle-safe-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing the folder first clears one left by an earlier run with the same pid and test
        // name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Returns the FileError text, or "read" when nothing is thrown, so tests can search the result
    // with find.
    std::string ReadError(const fs::path& path, std::size_t limit = kMaxFileBytes) {
        try {
            ReadRegularFile(path, limit);
        } catch (const FileError& e) {
            return e.what();
        }
        return "read";
    }
    // source, when given, names the input file that the target must not be.
    std::string WriteError(const fs::path& path, const std::string& text, const fs::path& source = {}) {
        try {
            WriteFileSafely(path, text, source);
        } catch (const FileError& e) {
            return e.what();
        }
        return "written";
    }

    fs::path dir_;
};

TEST_F(SafeFileTest, ReadsARegularFileWhole) {
    // 14 bytes with an embedded NUL: the read must not stop at CR, LF or NUL.
    Put(dir_ / "a.txt", std::string("one\r\ntwo\0three", 14));
    EXPECT_EQ(ReadRegularFile(dir_ / "a.txt"), std::string("one\r\ntwo\0three", 14));
    Put(dir_ / "empty", "");
    EXPECT_EQ(ReadRegularFile(dir_ / "empty"), "");
}

TEST_F(SafeFileTest, RefusesWhatIsNotARegularFileWithoutBlocking) {
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    // A pipe without a writer would block an ordinary open for ever.
    auto read = std::async(std::launch::async, [&] { return ReadError(dir_ / "pipe"); });
    // A read still waiting after ten seconds fails the test at this point.
    ASSERT_EQ(read.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "blocked on a pipe";
    EXPECT_NE(read.get().find("'" + (dir_ / "pipe").string() + "': not a regular file"), std::string::npos);
    EXPECT_NE(ReadError("/dev/zero").find("not a regular file"), std::string::npos);
    EXPECT_NE(ReadError(dir_).find("it is a folder"), std::string::npos);
    EXPECT_NE(ReadError(dir_ / "missing").find("No such file"), std::string::npos);
}

// The limit is inclusive: a 2048-byte file passes a limit of 2048 and fails one of 2047, and the
// message quotes that limit.
TEST_F(SafeFileTest, RefusesAFileAboveTheLimitNamingIt) {
    Put(dir_ / "big", std::string(2048, 'x'));
    EXPECT_EQ(ReadRegularFile(dir_ / "big", 2048).size(), 2048u);
    EXPECT_NE(ReadError(dir_ / "big", 2047).find("larger than the 2047 bytes a file may have"), std::string::npos);
}

// 0640 is set beforehand, so the check shows the new file took the old mode. Names shows that no
// temporary file stayed behind.
TEST_F(SafeFileTest, ReplacesTheTargetAndKeepsItsPermissions) {
    Put(dir_ / "out", "old");
    ASSERT_EQ(::chmod((dir_ / "out").c_str(), 0640), 0);
    WriteFileSafely(dir_ / "out", "new content");
    EXPECT_EQ(Content(dir_ / "out"), "new content");
    struct stat info {};
    ASSERT_EQ(::stat((dir_ / "out").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"out"});
}

// The link is replaced by a regular file, and the file it pointed to keeps "keep".
TEST_F(SafeFileTest, ALinkInTheTargetsPlaceIsReplacedNotFollowed) {
    Put(dir_ / "victim", "keep");
    fs::create_symlink(dir_ / "victim", dir_ / "out");
    WriteFileSafely(dir_ / "out", "new");
    EXPECT_EQ(Content(dir_ / "victim"), "keep");
    EXPECT_FALSE(fs::is_symlink(dir_ / "out"));
    EXPECT_EQ(Content(dir_ / "out"), "new");
}

// The input is reached by its own name, by a hard link and by a symlink. Each must be recognised
// as the same file and refused without writing, and no temporary file may remain.
TEST_F(SafeFileTest, RefusesToWriteOverItsOwnInput) {
    Put(dir_ / "in", "input");
    fs::create_hard_link(dir_ / "in", dir_ / "hard");
    fs::create_symlink(dir_ / "in", dir_ / "soft");
    for (const char* name : {"in", "hard", "soft"}) {
        EXPECT_NE(WriteError(dir_ / name, "x", dir_ / "in").find("it is the input file"), std::string::npos) << name;
        EXPECT_EQ(Content(dir_ / "in"), "input");
    }
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"hard", "in", "soft"}));
}

// A missing parent folder fails with the system's error text, and none of the three refusals
// leaves a file behind.
TEST_F(SafeFileTest, RefusesFoldersAndDevicesAsTargets) {
    fs::create_directory(dir_ / "folder");
    EXPECT_NE(WriteError(dir_ / "folder", "x").find("it is a folder"), std::string::npos);
    EXPECT_NE(WriteError("/dev/null", "x").find("not a regular file"), std::string::npos);
    EXPECT_NE(WriteError(dir_ / "no-such-folder" / "out", "x").find("No such file"), std::string::npos);
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"folder"});
}

// Writes past this many bytes fail as on a full disk (SIGXFSZ ignored, so the
// write reports EFBIG instead of ending the process).
class FileSizeLimit {
public:
    // The old handler and limit are saved first so that the destructor can restore both. Only
    // rlim_cur is lowered; rlim_max is kept.
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// With a 16-byte limit the 100-byte write fails partway, and the target keeps "old". The second
// block writes to a name that does not exist yet, which must not be left behind as an empty file.
TEST_F(SafeFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    Put(dir_ / "out", "old");
    std::string error;
    {
        const FileSizeLimit full(16);
        error = WriteError(dir_ / "out", std::string(100, 'n'));
    }
    EXPECT_NE(error.find("Cannot write '" + (dir_ / "out").string() + "'"), std::string::npos) << error;
    EXPECT_EQ(Content(dir_ / "out"), "old");
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"out"});
    {
        const FileSizeLimit full(16);
        EXPECT_NE(WriteError(dir_ / "new", std::string(100, 'n')), "written");
    }
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"out"});  // no empty new file either
}

TEST_F(SafeFileTest, AFileAtAnEarlierTemporaryNameIsNeverTouched) {
    // Stale files or links with the temporary prefix, as a killed run or an
    // attacker leaves them, stay as they are.
    Put(dir_ / "victim", "keep");
    // Twenty writes give a freshly chosen temporary name many chances to meet the stale entry.
    // Both the link and the file it points to must stay as they were.
    const std::string stale = std::string(kTemporaryPrefix) + "aaaaaaaaaaaa";
    fs::create_symlink(dir_ / "victim", dir_ / stale);
    for (int i = 0; i < 20; ++i) WriteFileSafely(dir_ / "out", "round " + std::to_string(i));
    EXPECT_EQ(Content(dir_ / "victim"), "keep");
    EXPECT_EQ(Content(dir_ / "out"), "round 19");
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{stale, "out", "victim"}));
}

}  // namespace
}  // namespace quendle
