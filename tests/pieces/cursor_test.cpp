/*
 * Checks the figure sprite sheet from TCursor, seven cell-wide pictures side by side. The seventh
 * is a mask where black is opaque: a cross-shaped body with cut corners, plus the four side marks.
 * Pictures 0 to 3 each show a green mark on their own side and red marks elsewhere. Picture 4 has
 * grey marks and a body darker than picture 5's, while picture 5's marks are all red. Draw copies
 * one picture through the mask and ignores indexes outside 0 to 5, and cells of 8 pixels or less
 * get no bitmap.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "flat_pictures.h"
#include "pieces/cursor.h"

namespace quendle {
namespace {

constexpr QRgb kGreen = qRgb(34, 221, 34);
constexpr QRgb kRed = qRgb(221, 34, 34);
constexpr QRgb kGrey = qRgb(102, 102, 102);
constexpr QRgb kBlack = qRgb(0, 0, 0);

TEST(Cursor, MaskIsABodyWithCutCornersForCellSize40) {
    const int cs = 40;
    const TCursor cursor(cs);
    ASSERT_EQ(cursor.Bitmap().size(), QSize(7 * cs, cs));
    // The mask is the seventh picture, from x 6 cs.
    auto opaque = [&](int x, int y) { return cursor.Bitmap().pixel(6 * cs + x, y) == kBlack; };
    // The tall part: columns 15 .. 25, rows 10 .. 29.
    for (int y = 10; y <= 29; ++y) {
        EXPECT_TRUE(opaque(15, y) && opaque(25, y)) << y;
    }
    // The wide part: columns 10 .. 30, rows 15 .. 24.
    for (int x = 10; x <= 30; ++x) EXPECT_TRUE(opaque(x, 15) && opaque(x, 24)) << x;
    // The cut corners show the ground.
    for (const auto& [x, y] : {std::pair{14, 14}, {26, 14}, {14, 25}, {26, 25}, {0, 0}})
        EXPECT_FALSE(opaque(x, y)) << x << "," << y;
    // The marks are opaque too.
    for (const auto& [x, y] : {std::pair{34, 20}, {20, 6}, {6, 20}, {20, 33}})
        EXPECT_TRUE(opaque(x, y)) << x << "," << y;
}

TEST(Cursor, FacingPicturesShowTheirDirectionGreen) {
    const int cs = 40;
    const TCursor cursor(cs);
    // A pixel inside the mark on each side: right, top, left, bottom.
    const int marks[4][2] = {{34, 20}, {20, 6}, {6, 20}, {20, 33}};
    // The mark sides run right, top, left, bottom, so picture 2 is the one with a green mark on
    // the left.
    for (int picture = 0; picture <= 5; ++picture) {
        for (int side = 0; side < 4; ++side) {
            QRgb expected = kRed;
            if (picture == 4) expected = kGrey;
            else if (picture == side) expected = kGreen;
            EXPECT_EQ(cursor.Bitmap().pixel(picture * cs + marks[side][0], marks[side][1]), expected)
                << "picture " << picture << " side " << side;
        }
    }
}

TEST(Cursor, OtherFiguresDifferFromTheCurrentOneOnlyInBrightness) {
    const int cs = 40;
    const TCursor cursor(cs);
    const QImage& bitmap = cursor.Bitmap();
    int darker = 0;
    for (int y = 0; y < cs; ++y) {
        for (int x = 0; x < cs; ++x) {
            const QRgb dim = bitmap.pixel(4 * cs + x, y);
            const QRgb lit = bitmap.pixel(5 * cs + x, y);
            // Both pictures share the one mask, so their opaque shapes must agree.
            ASSERT_EQ(dim == kBlack, lit == kBlack) << x << "," << y;
            // Marks are coloured with red unlike green; only the grey body, where red equals
            // green, is compared.
            if (qRed(lit) != qGreen(lit)) continue;  // a mark
            EXPECT_LE(qRed(dim), qRed(lit));
            EXPECT_LE(qGreen(dim), qGreen(lit));
            darker += qRed(dim) < qRed(lit) ? 1 : 0;
        }
    }
    // More than 100 strictly darker pixels show that picture 4 is not just a copy of picture 5.
    EXPECT_GT(darker, 100);
}

TEST(Cursor, DrawShowsOnePictureOverTheGround) {
    const int cs = 40;
    const TCursor cursor(cs);
    const QRgb ground = qRgb(7, 8, 9);
    QImage canvas = test::CanvasOf(100, 100, ground);
    QPainter painter(&canvas);
    cursor.Draw(painter, 30, 30, 2);
    // 6 is the mask's slot and -1 lies before the first picture; neither may paint, so (20, 20),
    // inside a body drawn at (0, 0), stays ground.
    cursor.Draw(painter, 0, 0, 6);   // no such picture
    cursor.Draw(painter, 0, 0, -1);
    painter.end();
    EXPECT_EQ(canvas.pixel(30 + 6, 30 + 20), kGreen);
    EXPECT_EQ(canvas.pixel(30 + 34, 30 + 20), kRed);
    EXPECT_EQ(canvas.pixel(30, 30), ground);
    // (14, 14) is a cut corner, so the mask lets the ground through.
    EXPECT_EQ(canvas.pixel(30 + 14, 30 + 14), ground);
    EXPECT_EQ(canvas.pixel(20, 20), ground);
}

TEST(Cursor, TinyCellsDrawNothing) {
    // 9 pixels is the smallest cell that gets a picture.
    for (int cs : {0, 1, 8}) EXPECT_TRUE(TCursor(cs).Bitmap().isNull()) << cs;
    EXPECT_FALSE(TCursor(9).Bitmap().isNull());
}

}  // namespace
}  // namespace quendle
