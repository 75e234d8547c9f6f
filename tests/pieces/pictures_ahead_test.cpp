/*
 * Tests SideThread and PicturesAhead. SideThread runs the jobs posted to it one at a time and in
 * order, each Post returning a future that carries the job's result or its exception, and it runs
 * every queued job before it ends. PicturesAhead posts decoding jobs to such a thread and hands
 * out each result once through Take. While installed, DecodePictureAhead queues work for it and
 * DecodePicture takes from it. The last test checks that PlayField::DecodeTexturesAhead queues the
 * textures that a level's board needs.
 */
#include "pieces/pictures_ahead.h"

#include <gtest/gtest.h>

#include <QImage>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "flat_pictures.h"
#include "pieces/picture_containers.h"
#include "pieces/play_field.h"
#include "pieces/side_thread.h"

namespace quendle {
namespace {

namespace fs = std::filesystem;

TEST(SideThread, RunsJobsInTheOrderPostedAndHandsBackResultsAndErrors) {
    std::vector<int> order;
    std::future<int> last;
    std::future<void> failing;
    {
        SideThread side;
        for (int i = 0; i < 5; ++i) side.Post([&order, i] { order.push_back(i); });
        failing = side.Post([] { throw std::runtime_error("unreadable"); });
        last = side.Post([&order] { return static_cast<int>(order.size()); });
        // get waits for the last job; as jobs run in order, all five pushes have happened by then.
        EXPECT_EQ(last.get(), 5);  // every earlier job has run
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    // The exception thrown inside the job comes out of the future's get, even after the thread has
    // ended.
    EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(SideThread, RunsTheJobsStillWaitingBeforeItEnds) {
    std::atomic<int> ran = 0;
    {
        SideThread side;
        // The counter is atomic because the jobs raise it on the side thread; the destructor waits
        // for all 50.
        for (int i = 0; i < 50; ++i) side.Post([&ran] { ++ran; });
    }
    EXPECT_EQ(ran.load(), 50);
}

class DecodedAhead : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("quendle-ahead-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder);
        red = File("red.png");
        // A 7 x 5 red picture whose decoding must equal that of QImage on the same file.
        ASSERT_TRUE(test::FlatPicture(7, 5, qRgb(200, 0, 0)).save(red));
        broken = File("broken.png");
        std::FILE* out = std::fopen(broken.toLocal8Bit().constData(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs("not a picture", out);
        std::fclose(out);
    }
    void TearDown() override { fs::remove_all(folder); }
    QString File(const char* name) const { return QString::fromStdString((folder / name).string()); }

    fs::path folder;
    QString red, broken;
};

TEST_F(DecodedAhead, GivesWhatDecodingHereWouldGiveOnceAndNothingNotAskedFor) {
    SideThread side;
    PicturesAhead ahead(side);
    ahead.Decode(red);
    ahead.Decode(red);  // asked twice, decoded once
    ahead.Decode(broken);
    const auto picture = ahead.Take(red);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(*picture, QImage(red));
    // Take removes the picture, so a second Take finds nothing.
    EXPECT_FALSE(ahead.Take(red).has_value()) << "taken already";
    const auto bad = ahead.Take(broken);
    ASSERT_TRUE(bad.has_value());
    // A broken file still gives a result, an empty image, so the caller sees the same as when
    // decoding itself.
    EXPECT_TRUE(bad->isNull()) << "an unreadable file decodes to nothing, as it does here";
    // Files never asked for are not decoded on their own.
    EXPECT_FALSE(ahead.Take(File("never-asked.png")).has_value());
}

TEST_F(DecodedAhead, DecodePictureAsksOnlyTheInstalledDecoder) {
    SideThread side;
    // With no decoder installed, DecodePicture decodes the file itself.
    EXPECT_EQ(DecodePicture(red), QImage(red)) << "without a decoder, decoded here";
    {
        PicturesAhead ahead(side);
        ahead.Install();
        DecodePictureAhead(red);
        EXPECT_EQ(DecodePicture(red), QImage(red));
        // DecodePicture took the queued picture from the installed decoder, so nothing is left to
        // take.
        EXPECT_FALSE(ahead.Take(red).has_value()) << "DecodePicture took it from the decoder";
        DecodePictureAhead(red);
        ahead.Uninstall();
        EXPECT_EQ(DecodePicture(red), QImage(red));
        // After Uninstall, DecodePicture decodes directly and leaves the queued picture waiting.
        EXPECT_TRUE(ahead.Take(red).has_value()) << "an uninstalled decoder is not asked";
        // Installed again and then destroyed: the destructor uninstalls it, which the calls after
        // this block depend on.
        ahead.Install();
    }
    // The decoder uninstalls itself when it ends: nothing dangles.
    DecodePictureAhead(red);
    EXPECT_EQ(DecodePicture(red), QImage(red));
}

TEST_F(DecodedAhead, DropTheRestLetsGoOfPicturesNobodyTook) {
    SideThread side;
    PicturesAhead ahead(side);
    ahead.Decode(red);
    // DropTheRest drops pictures nobody took, so the later Take finds none.
    ahead.DropTheRest();
    EXPECT_FALSE(ahead.Take(red).has_value());
}

TEST(PieceTexturesAhead, TheFirstBoardFindsItsTexturesDecodedOnTheSide) {
    const fs::path folder = fs::temp_directory_path() / "quendle-textures-ahead";
    fs::create_directories(folder / "pictures");
    // Writes a picture for every slot of all three containers, the index in the red channel.
    for (const PictureContainer* container : std::initializer_list<const PictureContainer*>{
             &TChestData::Instance(), &TDestData::Instance(), &TPyraData::Instance()})
        for (int i = 0; i < static_cast<int>(container->ExpectedSizes().size()); ++i) {
            const QSize size = container->ExpectedSizes()[i];
            ASSERT_TRUE(test::FlatPicture(size.width(), size.height(), qRgb(i, 9, 9))
                            .save(QString::fromStdString((folder / container->FileOf(i)).string())));
        }
    LoadPiecePictures(folder);
    {
        SideThread side;
        PicturesAhead ahead(side);
        ahead.Install();
        // Asks for level 4's textures to be decoded on the side thread.
        PlayField::DecodeTexturesAhead(4);
        // Level 4's pyramids use stone texture 4; floor, frame, water and the
        // box woods are on every board. Each was decoded once, on the side.
        const QString pictures = QString::fromStdString((folder / "pictures").string()) + "/";
        EXPECT_EQ(TPyraData::Instance().Picture(4).pixel(0, 0), qRgb(4, 9, 9));
        // Reading the pyramid picture took the side thread's result, so no copy is left waiting.
        EXPECT_FALSE(ahead.Take(pictures + "pyra4.png").has_value()) << "the container took it from the side";
        // These textures belong to every board but were not read yet, so their decoded pictures
        // still wait.
        for (const char* file : {"dest0.png", "dest1.png", "dest2.png", "chest0.png", "chest1.png"})
            EXPECT_TRUE(ahead.Take(pictures + file).has_value()) << file;
        // Other levels' stone and the destination mark picture are never queued.
        EXPECT_FALSE(ahead.Take(pictures + "pyra1.png").has_value());
        EXPECT_FALSE(ahead.Take(pictures + "chest4.png").has_value());
    }
    // The containers are shared by all tests, so the flat pictures go back in before the folder
    // goes.
    test::InstallFlatPictures();
    fs::remove_all(folder);
}

}  // namespace
}  // namespace quendle
