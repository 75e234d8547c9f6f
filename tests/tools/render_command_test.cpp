/*
 * Drives the render command of the levels tool as a separate process through RunTool and checks
 * the picture files it writes. Each test gets a fresh folder from PictureFolder, filled in SetUp
 * and removed in TearDown. The tool reads only those flat pictures through --pictures and writes
 * its output beside them. The tests cover the default and given sizes, the background choice, a
 * background sheet under pictures/main, argument errors with exit status 2, and load failures with
 * status 1.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "tool_runner.h"

namespace quendle::test {
namespace {

namespace fs = std::filesystem;

// A program folder with flat pictures of the right sizes.
std::string PictureFolder() {
    const std::string folder = MakeTempDir();
    fs::create_directories(fs::path(folder) / "pictures");
    struct Picture {
        const char* name;
        int w, h;
    };
    const Picture pictures[] = {
        {"chest0", 960, 70}, {"chest1", 70, 960}, {"chest2", 1000, 70}, {"chest3", 70, 1000},
        {"chest4", 90, 70},  {"dest0", 200, 200}, {"dest1", 90, 90},    {"dest2", 414, 334},
        {"pyra0", 250, 167}, {"pyra1", 200, 150}, {"pyra2", 250, 205},  {"pyra3", 250, 167},
        {"pyra4", 200, 150}, {"pyra5", 200, 150},
    };
    // Each picture gets its own flat colour. Shade runs 40, 50, up to 170 over the fourteen
    // entries, so the blue part, 200 - shade, stays between 160 and 30 and never leaves the 0 to
    // 255 range.
    int shade = 40;
    for (const Picture& p : pictures) {
        QImage image(p.w, p.h, QImage::Format_RGB32);
        image.fill(qRgb(shade, 120, 200 - shade));
        shade += 10;
        image.save(QString::fromStdString(folder + "/pictures/" + p.name + ".png"));
    }
    return folder;
}

class RenderCommand : public ::testing::Test {
protected:
    // SetUp runs before each test, so every test starts from a full picture folder, even after
    // NamesAMissingPicture deletes a file from it.
    void SetUp() override { folder = PictureFolder(); }
    void TearDown() override { fs::remove_all(folder); }
    std::string folder;
};

TEST_F(RenderCommand, DrawsTheLevelAtTheDefaultPlayFieldSize) {
    const std::string out = folder + "/level1.png";
    const ToolResult r = RunTool({"render", QUENDLE_GAME_LEVEL_FILE, "1", out, "--pictures", folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage image(QString::fromStdString(out));
    // With no --size the tool writes 751 x 542 pixels, and the top left pixel is expected to be
    // black.
    EXPECT_EQ(image.size(), QSize(751, 542));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));  // the frame
}

TEST_F(RenderCommand, TakesSizeAndBackground) {
    const std::string a = folder + "/a.png";
    const std::string b = folder + "/b.png";
    ASSERT_EQ(RunTool({"render", QUENDLE_GAME_LEVEL_FILE, "2", a, "--size", "1920x1000", "--pictures", folder}).status, 0);
    ASSERT_EQ(RunTool({"render", QUENDLE_GAME_LEVEL_FILE, "2", b, "--size", "1920x1000", "--background", "4",
                       "--pictures", folder})
                  .status,
              0);
    const QImage first(QString::fromStdString(a));
    const QImage second(QString::fromStdString(b));
    EXPECT_EQ(first.size(), QSize(1920, 1000));
    // The same level and size with --background 4 must give a different pixel at (50, 50) than the
    // run without it, which shows the option reaches the drawing.
    EXPECT_NE(first.pixel(50, 50), second.pixel(50, 50));
}

TEST_F(RenderCommand, UsesTheBackgroundSheetBesideThePictures) {
    QImage sheet(200, 600, QImage::Format_RGB32);
    sheet.fill(qRgb(11, 22, 33));
    fs::create_directories(fs::path(folder) / "pictures" / "main");
    // The sheet goes under pictures/main inside the folder given by --pictures. Its single colour
    // lets the check at (50, 50) tell it apart from the generated pictures.
    ASSERT_TRUE(sheet.save(QString::fromStdString(folder + "/pictures/main/background.png")));
    const std::string out = folder + "/level1.png";
    const ToolResult r = RunTool({"render", QUENDLE_GAME_LEVEL_FILE, "1", out, "--pictures", folder});
    ASSERT_EQ(r.status, 0) << r.err;
    // Standard error must stay empty too, so taking the sheet produces no warning.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(QImage(QString::fromStdString(out)).pixel(50, 50), qRgb(11, 22, 33));
}

TEST_F(RenderCommand, RefusesWrongArguments) {
    const std::string out = folder + "/x.png";
    for (const std::vector<std::string>& args : {
             // Each list is wrong in one way: too few arguments, a size without a second number, a
             // zero width, a missing height, background 6, a word for the level number, and an
             // unknown option.
             std::vector<std::string>{"render", QUENDLE_GAME_LEVEL_FILE, "1"},
             {"render", QUENDLE_GAME_LEVEL_FILE, "1", out, "--size", "751"},
             {"render", QUENDLE_GAME_LEVEL_FILE, "1", out, "--size", "0x10"},
             {"render", QUENDLE_GAME_LEVEL_FILE, "1", out, "--size", "12x"},
             {"render", QUENDLE_GAME_LEVEL_FILE, "1", out, "--background", "6"},
             {"render", QUENDLE_GAME_LEVEL_FILE, "one", out},
             {"render", QUENDLE_GAME_LEVEL_FILE, "1", out, "--colour", "red"},
         }) {
        const ToolResult r = RunTool(args);
        // Status 2 marks a wrong command line, unlike status 1 for the load failures below.
        // args.back() names the failing case in the output.
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("render"), std::string::npos) << r.err;
    }
    // None of the refused runs may leave an output file behind.
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(RenderCommand, NamesAMissingPicture) {
    fs::remove(fs::path(folder) / "pictures" / "pyra4.png");
    const ToolResult r = RunTool({"render", QUENDLE_GAME_LEVEL_FILE, "1", folder + "/x.png", "--pictures", folder});
    EXPECT_EQ(r.status, 1);
    // The message must name the missing file by its path under pictures.
    EXPECT_NE(r.err.find("pictures/pyra4.png"), std::string::npos) << r.err;
}

TEST_F(RenderCommand, ReportsALevelThatIsNotThere) {
    // Level 999 is taken to be past the end of the shipped level file. The tool reports it on
    // standard error with status 1.
    const ToolResult r = RunTool({"render", QUENDLE_GAME_LEVEL_FILE, "999", folder + "/x.png", "--pictures", folder});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.err.empty());
}

}  // namespace
}  // namespace quendle::test
