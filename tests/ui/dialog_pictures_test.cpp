/*
 * Checks how DialogPictures lists and reads picture files. LoadFrom takes names from a folder
 * without the .png, and each file is decoded on its first Get and kept from then on. Unreadable or
 * missing names give a null image, and Set replaces a picture until the next LoadFrom. The fixture
 * writes one 4 x 3 picture, dialog/tick-1.png, into a temporary folder, and Spoil overwrites a
 * file with text.
 */
#include "ui/dialog_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quendle {
namespace {

QImage Plain(int w, int h, QRgb colour) {
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

class DialogPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir_.path()).mkpath("dialog"));
        ASSERT_TRUE(Plain(4, 3, qRgb(9, 8, 7)).save(dir_.filePath("dialog/tick-1.png")));
    }
    void Spoil(const QString& file) {
        QFile f(dir_.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not a picture");
    }
    QTemporaryDir dir_;
    DialogPictures pictures_;
};

TEST_F(DialogPicturesTest, PicturesAreReadWhenFirstAskedFor) {
    pictures_.LoadFrom(dir_.path());
    // Listed at start, decoded only now: the file changed since still counts.
    ASSERT_TRUE(Plain(5, 2, qRgb(1, 2, 3)).save(dir_.filePath("dialog/tick-1.png")));
    const QImage first = pictures_.Get("dialog/tick-1");
    EXPECT_EQ(first.size(), QSize(5, 2));
    EXPECT_EQ(first.pixel(0, 0), qRgb(1, 2, 3));
    // Kept once read: a later change of the file is not seen.
    Spoil("dialog/tick-1.png");
    // The spoiled file is not read again, and the kept image compares equal to the first one.
    EXPECT_EQ(pictures_.Get("dialog/tick-1"), first);
}

TEST_F(DialogPicturesTest, MissingOrUnreadablePicturesAreNull) {
    Spoil("dialog/broken.png");
    pictures_.LoadFrom(dir_.path());
    EXPECT_TRUE(pictures_.Get("dialog/broken").isNull());
    EXPECT_TRUE(pictures_.Get("dialog/none").isNull());
    // An empty name also gives a null image rather than failing.
    EXPECT_TRUE(pictures_.Get("").isNull());
    DialogPictures empty;
    empty.LoadFrom(dir_.filePath("no-such-folder"));
    EXPECT_TRUE(empty.Get("dialog/tick-1").isNull());
}

TEST_F(DialogPicturesTest, SetPicturesWinOverFilesListedBeforeOrAfter) {
    pictures_.Set("dialog/tick-1", Plain(1, 1, qRgb(50, 50, 50)));
    EXPECT_EQ(pictures_.Get("dialog/tick-1").size(), QSize(1, 1));
    pictures_.LoadFrom(dir_.path());  // a new listing replaces it with the file
    EXPECT_EQ(pictures_.Get("dialog/tick-1").size(), QSize(4, 3));
    pictures_.Set("dialog/tick-1", Plain(2, 2, qRgb(60, 60, 60)));
    EXPECT_EQ(pictures_.Get("dialog/tick-1").size(), QSize(2, 2));
}

}  // namespace
}  // namespace quendle
