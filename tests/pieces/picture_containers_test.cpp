/*
 * Checks that pictures are loaded from a folder: each test writes a flat picture of every expected
 * size under the name the container gives, then loads them. It covers a full load, a missing file,
 * a wrong size, a file ruined after loading and a file that is not a picture, and what each leaves
 * behind in the containers.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "flat_pictures.h"
#include "pieces/picture_containers.h"

namespace quendle {
namespace {

namespace fs = std::filesystem;

class PictureFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test's name keep each test in a folder of its own.
        folder = fs::temp_directory_path() /
                 ("quendle-pictures-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder / "pictures");
    }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const PictureContainer& container) {
        for (int i = 0; i < static_cast<int>(container.ExpectedSizes().size()); ++i) {
            const QSize size = container.ExpectedSizes()[i];
            // The red channel carries the picture's index, so a loaded pixel shows which file it
            // came from: chest picture 4 reads (4, 2, 3).
            ASSERT_TRUE(test::FlatPicture(size.width(), size.height(), qRgb(i, 2, 3))
                            .save(QString::fromStdString((folder / container.FileOf(i)).string())));
        }
    }

    fs::path folder;
};

TEST_F(PictureFolder, LoadsEveryPictureOfTheContainers) {
    Write(TChestData::Instance());
    Write(TDestData::Instance());
    Write(TPyraData::Instance());
    LoadPiecePictures(folder);
    EXPECT_EQ(TChestData::Instance().Count(), 5);
    EXPECT_EQ(TDestData::Instance().Count(), 3);
    EXPECT_EQ(TPyraData::Instance().Count(), 6);
    EXPECT_EQ(TPyraData::Instance().Picture(2).size(), QSize(250, 205));
    EXPECT_EQ(TChestData::Instance().Picture(4).pixel(0, 0), qRgb(4, 2, 3));
    EXPECT_EQ(TChestData::Instance().Picture(4).format(), QImage::Format_RGB32);
    // Index 5 is one past the chest container's five pictures and gives an empty image.
    EXPECT_TRUE(TChestData::Instance().Picture(5).isNull());
}

TEST_F(PictureFolder, AMissingPictureIsNamedAndThePreviousPicturesStay) {
    // The installed flat pictures show whether a failed load leaves the container as it was.
    test::InstallFlatPictures();
    Write(TDestData::Instance());
    fs::remove(folder / "pictures" / "dest1.png");
    try {
        TDestData::Instance().Load(folder);
        FAIL() << "no error";
    } catch (const PictureError& e) {
        // The error names the path relative to the folder.
        EXPECT_NE(std::string(e.what()).find("pictures/dest1.png"), std::string::npos) << e.what();
    }
    EXPECT_EQ(TDestData::Instance().Picture(0).pixel(0, 0), test::kWater);
}

TEST_F(PictureFolder, APictureOfTheWrongSizeIsRefused) {
    Write(TPyraData::Instance());
    ASSERT_TRUE(test::FlatPicture(10, 10, qRgb(1, 1, 1))
                    .save(QString::fromStdString((folder / "pictures" / "pyra3.png").string())));
    try {
        TPyraData::Instance().Load(folder);
        FAIL() << "no error";
    } catch (const PictureError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("pyra3.png"), std::string::npos) << text;
        // The message gives both the size found and the size expected.
        EXPECT_NE(text.find("10x10"), std::string::npos) << text;
        EXPECT_NE(text.find("250x167"), std::string::npos) << text;
    }
}

// The start checks only the files' headers; a file that goes bad afterwards
// leaves that one picture empty instead of ending the game.
TEST_F(PictureFolder, APictureThatCannotBeDecodedLaterIsEmptyAndTheOthersStay) {
    Write(TPyraData::Instance());
    TPyraData::Instance().Load(folder);
    const fs::path file = folder / "pictures" / "pyra1.png";
    // The pixels are read only when asked for, so a file cut down after the load is seen by the
    // next Picture call.
    fs::resize_file(file, 40);  // the header stays, the pixels are gone
    EXPECT_TRUE(TPyraData::Instance().Picture(1).isNull());
    // Asked a second time, the picture is still empty.
    EXPECT_TRUE(TPyraData::Instance().Picture(1).isNull());
    EXPECT_EQ(TPyraData::Instance().Picture(2).pixel(0, 0), qRgb(2, 2, 3));
    // The broken picture keeps its slot; the count does not drop.
    EXPECT_EQ(TPyraData::Instance().Count(), 6);
}

TEST_F(PictureFolder, AnUnreadablePictureIsNamed) {
    Write(TChestData::Instance());
    {
        // Plain text under a picture's name must make the load throw PictureError.
        std::FILE* f = std::fopen((folder / "pictures" / "chest0.png").c_str(), "w");
        std::fputs("not a picture", f);
        std::fclose(f);
    }
    EXPECT_THROW(TChestData::Instance().Load(folder), PictureError);
}

}  // namespace
}  // namespace quendle
