/*
 * Checks how tile pictures are built: colour scaling by a percentage, the bevelled metal floor,
 * the stretched water tile, the orange-framed destination and the bevelled pyramid textures, and
 * how finished tiles paint onto a canvas. Each fixture test installs flat single-colour pictures
 * first, so every expected pixel is a known colour or a scaled copy of it. A recording random
 * source lists the bound of each crop draw, which shows how many crops a tile took and from how
 * large a picture.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "flat_pictures.h"
#include "pieces/colour.h"
#include "pieces/destination.h"
#include "pieces/picture_containers.h"
#include "pieces/pyramid.h"

namespace quendle {
namespace {

using test::kMetal;

class TilesTest : public ::testing::Test {
protected:
    // Flat pictures must be in place before any tile is built in a test, since every expected
    // pixel assumes these colours.
    void SetUp() override { test::InstallFlatPictures(); }
    // Its asked list holds the bound of every draw, and a test can fill answers to choose the crop
    // origin.
    test::RecordingRandom random;
};

TEST(ScaleColour, ScalesEachChannelAndClamps) {
    // Each channel is multiplied by the percentage and capped at 255: 200 at 150% is 300, clamped
    // to 255, while 100 and 50 become 150 and 75.
    EXPECT_EQ(ScaleColour(qRgb(200, 100, 50), 150), qRgb(255, 150, 75));
    // Fractions are dropped: 204 at 70% is 142.8 and gives 142, and 68 gives 47.
    EXPECT_EQ(ScaleColour(qRgb(204, 204, 68), 70), qRgb(142, 142, 47));
    EXPECT_EQ(ScaleColour(qRgb(221, 221, 221), 70), qRgb(154, 154, 154));
    EXPECT_EQ(ScaleColour(qRgb(10, 20, 30), 0), qRgb(0, 0, 0));
}

TEST_F(TilesTest, FloorIsASunkenMetalTile) {
    const int cs = 40;
    const TDestination floor(cs, TDestination::kFloor, random);
    const QImage& tile = floor.Bitmap();
    ASSERT_EQ(tile.size(), QSize(cs, cs));
    EXPECT_EQ(tile.pixel(20, 20), kMetal);
    // The bevel darkens the top row to 50% and the left column to 70%, and lightens the bottom to
    // 150% and the right to 130%; corners get both factors in turn.
    EXPECT_EQ(tile.pixel(20, 0), ScaleColour(kMetal, 50));
    EXPECT_EQ(tile.pixel(20, cs - 1), ScaleColour(kMetal, 150));
    EXPECT_EQ(tile.pixel(0, 20), ScaleColour(kMetal, 70));
    EXPECT_EQ(tile.pixel(cs - 1, 20), ScaleColour(kMetal, 130));
    EXPECT_EQ(tile.pixel(0, 0), ScaleColour(ScaleColour(kMetal, 50), 70));
    EXPECT_EQ(tile.pixel(cs - 1, cs - 1), ScaleColour(ScaleColour(kMetal, 150), 130));
}

TEST_F(TilesTest, WaterIsTheWholeWaterPictureStretched) {
    const TDestination water(33, TDestination::kWater, random);
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 33; ++x) ASSERT_EQ(water.Bitmap().pixel(x, y), test::kWater);
    // Water is stretched rather than cropped, so no random draw is made.
    EXPECT_TRUE(random.asked.empty());
}

TEST_F(TilesTest, DestinationCarriesAnOrangeFrameAroundPlainMetal) {
    const int cs = 45;  // e = 3, d = 9
    const TDestination dest(cs, TDestination::kDestinationTile, random);
    // The frame of thickness e sits d pixels in from each edge, so for 45 the orange rows are 9 to
    // 11 and 33 to 35, with plain metal between.
    const auto [e, d] = DestinationFrameFor(cs);
    ASSERT_EQ(e, 3);
    ASSERT_EQ(d, 9);
    const QImage& tile = dest.Bitmap();
    const int mid = cs / 2;
    EXPECT_EQ(tile.pixel(mid, 0), ScaleColour(kMetal, 50));  // bevelled tile
    EXPECT_EQ(tile.pixel(mid, d - 1), kMetal);
    for (int y = d; y < d + e; ++y) EXPECT_EQ(tile.pixel(mid, y), test::kOrange) << y;
    for (int y = d + e; y < cs - d - e; ++y) EXPECT_EQ(tile.pixel(mid, y), kMetal) << y;
    for (int y = cs - d - e; y < cs - d; ++y) EXPECT_EQ(tile.pixel(mid, y), test::kOrange) << y;
    EXPECT_EQ(tile.pixel(mid, cs - d), kMetal);
    EXPECT_EQ(tile.pixel(d - 1, mid), kMetal);
    EXPECT_EQ(tile.pixel(d, mid), test::kOrange);
    // Two crops: the whole tile, then the inside of the frame.
    EXPECT_EQ(random.asked, (std::vector<int>{414 - 45, 334 - 45, 414 - 21, 334 - 21}));
}

TEST_F(TilesTest, CropOriginIsDrawnXFirstAndCopiedOneToOne) {
    // Each pixel encodes its own coordinates, so the copied pixel shows exactly where the crop
    // began.
    QImage metal(414, 334, QImage::Format_RGB32);
    for (int y = 0; y < 334; ++y)
        for (int x = 0; x < 414; ++x) metal.setPixel(x, y, qRgb(x % 256, y % 256, x / 256));
    TDestData::Instance().Install({test::FlatPicture(200, 200, test::kWater),
                                   test::FlatPicture(90, 90, test::kOrange), metal});
    // The first answer is the x origin and the second the y origin; the bounds asked are 414 - 40
    // and 334 - 40.
    random.answers = {7, 3};
    const TDestination floor(40, TDestination::kFloor, random);
    EXPECT_EQ(random.asked, (std::vector<int>{374, 294}));
    // With origin (7, 3), tile pixel (5, 5) comes from (12, 8): a one-to-one copy with no scaling.
    EXPECT_EQ(floor.Bitmap().pixel(5, 5), metal.pixel(12, 8));
    EXPECT_EQ(floor.Bitmap().pixel(30, 20), metal.pixel(37, 23));
}

TEST_F(TilesTest, PyramidIsBevelledFromTheLevelsTexture) {
    const int cs = 40;  // bevel depth 10
    for (int level : {1, 6, 11}) {
        // A code of level * 16 + 1 is expected to give texture level modulo 6 and style 1, so
        // levels 1, 6 and 11 cover textures 1, 0 and 5.
        const TPyramid pyramid(cs, level * 16 + 1, random);
        const QRgb c = test::PyramidColour(level % 6);
        EXPECT_EQ(pyramid.Texture(), level % 6);
        EXPECT_EQ(pyramid.Style(), 1);
        const QImage& tile = pyramid.Bitmap();
        EXPECT_EQ(tile.pixel(20, 0), ScaleColour(c, 150)) << level;  // top face
        EXPECT_EQ(tile.pixel(0, 20), ScaleColour(c, 110));           // left face
        EXPECT_EQ(tile.pixel(20, cs - 1), ScaleColour(c, 60));        // bottom face
        EXPECT_EQ(tile.pixel(cs - 1, 20), ScaleColour(c, 80));        // right face
        // Row 10 is still shaded as top face and row 11 is the first unshaded row.
        EXPECT_EQ(tile.pixel(20, 10), ScaleColour(c, 150));           // innermost ring
        EXPECT_EQ(tile.pixel(20, 11), c);                             // the flat top
        EXPECT_EQ(tile.pixel(11, 11), c);
        // The top-left corner is shaded as top and as left face.
        EXPECT_EQ(tile.pixel(0, 0), ScaleColour(ScaleColour(c, 150), 110));
    }
}

TEST_F(TilesTest, AStyleOtherThanOneKeepsThePlainTexture) {
    const TPyramid plain(30, 2 * 16 + 0, random);
    EXPECT_EQ(plain.Bitmap().pixel(0, 0), test::PyramidColour(2));
}

TEST_F(TilesTest, CellsLargerThanTheTextureRepeatIt) {
    // Pixels beyond 150 down and 200 across still show the texture colour, so the texture repeats
    // instead of leaving a gap.
    const TPyramid big(220, 1 * 16 + 0, random);  // texture 1 is 200 x 150, not bevelled
    EXPECT_EQ(big.Bitmap().pixel(110, 180), test::PyramidColour(1));
    EXPECT_EQ(big.Bitmap().pixel(210, 110), test::PyramidColour(1));
}

TEST_F(TilesTest, TilesDrawOpaqueAndNothingWithoutAPicture) {
    const TDestination floor(20, TDestination::kFloor, random);
    QImage canvas = test::CanvasOf(40, 40, qRgb(9, 9, 9));
    QPainter painter(&canvas);
    // The 20-pixel floor at (10, 10) covers 10 to 29 each way, so pixels just outside keep the
    // canvas colour.
    floor.Draw(painter, 10, 10);
    // Zero-sized tiles have no picture and must leave the canvas untouched.
    TDestination(0, TDestination::kFloor, random).Draw(painter, 0, 0);
    TPyramid(0, 17, random).Draw(painter, 0, 0);
    painter.end();
    EXPECT_EQ(canvas.pixel(20, 20), kMetal);
    EXPECT_EQ(canvas.pixel(9, 9), qRgb(9, 9, 9));
    EXPECT_EQ(canvas.pixel(30, 30), qRgb(9, 9, 9));
}

}  // namespace
}  // namespace quendle
