/*
 * CheckLevelFile looks at qndl.dat in a folder and returns either a problem text, in German and
 * English, naming the file and the cause, or the number of levels. CheckPiecePictures returns a
 * problem text naming a missing picture.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "level/chiffre.h"
#include "level_fixture.h"
#include "ui/start_checks.h"

namespace quendle {
namespace {

TEST(CheckLevelFile, NamesTheFileAndTheProblemInBothLanguages) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file; "/": a folder in its place
        const char* problem;
    };
    const Case cases[] = {
        {"missing", nullptr, "Cannot open"},
        {"folder", "/", "it is a folder"},
        {"empty", "", "the file holds no level"},
    };
    for (const Case& c : cases) {
        // Each case gets a new empty folder, so a file or folder made by one case never affects
        // the next.
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        // The "/" marker makes a folder where the file should be, so opening it as a file has to
        // fail with its own cause.
        if (c.content != nullptr && std::string(c.content) == "/") std::filesystem::create_directory(folder / "qndl.dat");
        else if (c.content != nullptr) std::ofstream(folder / "qndl.dat") << c.content;
        const LevelFileCheck check = CheckLevelFile(folder);
        ASSERT_TRUE(check.problem.has_value()) << c.name;
        EXPECT_TRUE(check.problem->contains("Die Stufendatei kann nicht gelesen werden.")) << c.name;
        EXPECT_TRUE(check.problem->contains("The level file cannot be read.")) << c.name;
        EXPECT_TRUE(check.problem->contains(QString::fromStdString((folder / "qndl.dat").string()))) << c.name;
        // On failure the whole problem text is printed to show which part was missing.
        EXPECT_TRUE(check.problem->contains(c.problem)) << c.name << ": " << check.problem->toStdString();
    }
}

TEST(CheckLevelFile, CountsTheLevelsOfAGoodFile) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    // The six lines written make two levels, as the expected count of 2 shows.
    test::WriteLevelFile(folder / "qndl.dat", {"NA", "F ", "C0000", "NB", "F ", "C0000"});
    const LevelFileCheck check = CheckLevelFile(folder);
    EXPECT_FALSE(check.problem.has_value());
    EXPECT_EQ(check.levelCount, 2);
}

TEST(CheckPiecePictures, NamesTheMissingPicture) {
    QTemporaryDir dir;
    // An empty folder has no pictures at all, and chest0.png is expected to be named in the text.
    const auto problem = CheckPiecePictures(dir.path().toStdString());
    ASSERT_TRUE(problem.has_value());
    EXPECT_TRUE(problem->contains("The game's pictures are missing."));
    EXPECT_TRUE(problem->contains("chest0.png"));
}

}  // namespace
}  // namespace quendle
