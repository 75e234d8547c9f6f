// Which picture the loader takes on screens of different device pixel
// ratios, and that a double-size picture keeps its place on screen.

#include "ui/dialog_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "ui/picture_button.h"

namespace quendle {
namespace {

// Creates the folders above the file first. The ASSERT inside this void helper ends only the
// helper, not the calling test.
void Write(const QString& path, QSize size, QColor colour) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
}

// One screen ratio with an optional double-size file, and whether the loader is expected to take
// that file.
struct RatioCase {
    const char* what;
    qreal screenRatio;
    QSize sharpSize;  // empty: no double-size file
    bool takesSharp;
};

class PictureChoice : public ::testing::TestWithParam<RatioCase> {};

// The plain file is red and the double-size one blue, so the colour at (0, 0) shows which one was
// taken.
TEST_P(PictureChoice, TakesTheDoubleSizePictureOnlyWhereItFits) {
    const RatioCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath("buttons/ok-1.png"), QSize(50, 50), Qt::red);
    if (!c.sharpSize.isEmpty()) Write(dir.filePath("buttons/ok-1@2x.png"), c.sharpSize, Qt::blue);

    DialogPictures pictures;
    pictures.LoadFrom(dir.path(), c.screenRatio);
    const QImage face = pictures.Get("buttons/ok-1");
    ASSERT_FALSE(face.isNull());
    // Whatever was taken, it covers the same space on screen.
    EXPECT_EQ(face.deviceIndependentSize(), QSizeF(50, 50)) << c.what;
    EXPECT_EQ(face.pixelColor(0, 0), c.takesSharp ? QColor(Qt::blue) : QColor(Qt::red)) << c.what;
    EXPECT_EQ(face.devicePixelRatio(), c.takesSharp ? 2.0 : 1.0) << c.what;
    // The double-size file is never a picture of its own.
    EXPECT_TRUE(pictures.Get("buttons/ok-1@2x").isNull()) << c.what;
}

// Any ratio above 1 takes a double-size file of exactly twice the plain size, 100 x 100. Ratio 1,
// no file, a 120 x 100 file, or a file only 50 x 50 all keep the plain picture.
INSTANTIATE_TEST_SUITE_P(
    Ratios, PictureChoice,
    ::testing::Values(RatioCase{"plain screen", 1.0, QSize(100, 100), false},
                      RatioCase{"ratio 1.25", 1.25, QSize(100, 100), true},
                      RatioCase{"ratio 1.5", 1.5, QSize(100, 100), true},
                      RatioCase{"ratio 2", 2.0, QSize(100, 100), true},
                      RatioCase{"ratio 2, no double-size file", 2.0, QSize(), false},
                      RatioCase{"ratio 2, double-size file of the wrong size", 2.0, QSize(120, 100), false},
                      RatioCase{"ratio 2, double-size file merely as large", 2.0, QSize(50, 50), false}));

// An @2x file that cannot be read leaves the plain 8 x 8 picture in place at ratio 1.
TEST(SharpPictures, ADamagedDoubleSizeFileLeavesThePlainPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath("dialog/panel.png"), QSize(8, 8), Qt::green);
    QFile broken(dir.filePath("dialog/panel@2x.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    DialogPictures pictures;
    pictures.LoadFrom(dir.path(), 2.0);
    EXPECT_EQ(pictures.Get("dialog/panel").size(), QSize(8, 8));
    EXPECT_EQ(pictures.Get("dialog/panel").devicePixelRatio(), 1.0);
}

// With the ratio set, the image's logical size is its pixel size divided by that ratio.
QImage Filled(QSize size, QColor colour, qreal ratio) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.setDevicePixelRatio(ratio);
    return image;
}

TEST(SharpPictures, ADoubleSizeTileRepeatsAtItsLogicalSize) {
    // A 4 x 4 logical tile (8 x 8 pixels), half white and half black across:
    // painted into a 16-pixel wide area at ratio 1 it must repeat every 4
    // pixels, not every 8.
    QImage tile = Filled(QSize(8, 8), Qt::white, 2.0);
    // Pixel columns 4 to 7 are black, which are logical columns 2 to 3. So at ratio 1, x % 4 < 2
    // must be white and the rest black.
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) tile.setPixelColor(x, y, Qt::black);
    DialogPictures pictures;
    pictures.Set("dialog/panel", tile);

    QImage canvas(16, 4, QImage::Format_RGB32);
    // The red ground shows any part of the canvas the tiling left uncovered.
    canvas.fill(Qt::red);
    QPainter p(&canvas);
    pictures.PaintTiled(p, canvas.rect(), "dialog/panel", Qt::red);
    p.end();
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(canvas.pixelColor(x, 1), (x % 4) < 2 ? QColor(Qt::white) : QColor(Qt::black)) << "x " << x;
}

TEST(SharpPictures, AButtonWithDoubleSizeFacesAsksForTheirLogicalSize) {
    PictureButton button;
    button.SetFaces(Filled(QSize(100, 100), Qt::green, 2.0), Filled(QSize(100, 100), Qt::yellow, 2.0));
    // Each 100 x 100 face at ratio 2 is 50 x 50 logical, and that is the expected size hint.
    EXPECT_EQ(button.sizeHint(), QSize(50, 50));
}

TEST(SharpPictures, ClearColourKeepsTheRatio) {
    DialogPictures pictures;
    pictures.Set("dialog/emblem", Filled(QSize(20, 10), QColor(255, 0, 255), 2.0));
    const QImage clear = pictures.GetWithClearColour("dialog/emblem");
    EXPECT_EQ(clear.devicePixelRatio(), 2.0);
    // The magenta fill comes back fully transparent, while the ratio stays 2.
    EXPECT_EQ(qAlpha(clear.pixel(3, 3)), 0);
}

}  // namespace
}  // namespace quendle
