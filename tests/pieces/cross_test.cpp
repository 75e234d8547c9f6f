#include <gtest/gtest.h>

#include <QPainter>

#include "flat_pictures.h"
#include "pieces/colour.h"
#include "pieces/cross.h"

namespace quendle {
namespace {

constexpr QRgb kYellow = qRgb(204, 204, 68);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);

QImage DrawnFrame(const TCross& cross, int frame) {
    const int cs = cross.CellSize();
    QImage canvas = test::CanvasOf(3 * cs, 3 * cs, qRgb(40, 50, 60));
    QPainter painter(&canvas);
    cross.Draw(painter, cs, cs, frame);
    return canvas;
}

// Pixel of frame k's mask at (dx, dy) from the centre point.
QRgb MaskAt(const TCross& cross, int k, int dx, int dy) {
    const int cs = cross.CellSize();
    return cross.Bitmap().pixel(3 * k * cs + cs + cs / 2 + dx, 4 * cs + cs / 2 + dy);
}
QRgb ImageAt(const TCross& cross, int k, int dx, int dy) {
    const int cs = cross.CellSize();
    return cross.Bitmap().pixel(3 * k * cs + cs + cs / 2 + dx, cs + cs / 2 + dy);
}

TEST(Cross, FrameCountsAndBitmapSizes) {
    const int counts[5] = {32, 32, 16, 32, 8};
    for (int type = 0; type < 5; ++type) {
        const TCross cross(20, type);
        EXPECT_EQ(cross.FrameCount(), counts[type]);
        EXPECT_EQ(cross.Bitmap().size(), QSize(3 * counts[type] * 20, 6 * 20)) << type;
    }
}

TEST(Cross, SymmetricTypesRepeatAfterTheirFrameCount) {
    const TCross four(30, 4);
    EXPECT_EQ(DrawnFrame(four, 8), DrawnFrame(four, 0));
    EXPECT_EQ(DrawnFrame(four, 13), DrawnFrame(four, 5));
    EXPECT_NE(DrawnFrame(four, 5), DrawnFrame(four, 0));
    const TCross straight(30, 2);
    EXPECT_EQ(DrawnFrame(straight, 16), DrawnFrame(straight, 0));
    EXPECT_NE(DrawnFrame(straight, 8), DrawnFrame(straight, 0));
    // A frame below zero counts back from the end instead of reading outside.
    EXPECT_EQ(DrawnFrame(straight, -1), DrawnFrame(straight, 15));
}

TEST(Cross, FramesEightTimesOrientationPointAlongTheGrid) {
    const TCross cross(45, 0);
    const int reach = 45 - 3;  // well inside the neighbouring cell
    const int offsets[4][2] = {{reach, 0}, {0, -reach}, {-reach, 0}, {0, reach}};
    for (int o = 0; o < 4; ++o) {
        for (int dir = 0; dir < 4; ++dir) {
            EXPECT_EQ(MaskAt(cross, 8 * o, offsets[dir][0], offsets[dir][1]), dir == o ? kBlack : kWhite)
                << "orientation " << o << " direction " << dir;
        }
    }
}

TEST(Cross, MeasuresForCellSize45) {
    const CrossMeasures m = CrossMeasuresFor(45);
    EXPECT_EQ(m.A, 9);
    EXPECT_EQ(m.B, 5);
    EXPECT_EQ(m.hubInset, 5);
    EXPECT_EQ(m.hubSide, 35);
    const TCross cross(45, 0);
    // The centre point is at 67; the arm's tip reaches 54 pixels east of it.
    EXPECT_EQ(cross.Bitmap().pixel(67 + 54, 135 + 67), kBlack);
    EXPECT_EQ(cross.Bitmap().pixel(67 + 55, 135 + 67), kWhite);
    // Arm half-width 9 on both sides of the centre line.
    EXPECT_EQ(MaskAt(cross, 0, 25, 9), kBlack);
    EXPECT_EQ(MaskAt(cross, 0, 25, 10), kWhite);
    EXPECT_EQ(MaskAt(cross, 0, 25, -9), kBlack);
    EXPECT_EQ(MaskAt(cross, 0, 25, -10), kWhite);
    // The hub's square starts 50 pixels right of and below the frame's corner.
    EXPECT_EQ(cross.Bitmap().pixel(50, 135 + 67), kBlack);
    EXPECT_EQ(cross.Bitmap().pixel(49, 135 + 67), kWhite);
    EXPECT_EQ(cross.Bitmap().pixel(49, 67), kBlack);
}

TEST(Cross, ArmsAreYellowWithABrightOutlineAndShadowBelowAndRight) {
    const TCross cross(45, 0);
    EXPECT_EQ(ImageAt(cross, 0, 33, 0), kYellow);
    EXPECT_EQ(ImageAt(cross, 0, 33, -9), ScaleColour(kYellow, 130));  // upper edge lit
    EXPECT_EQ(ImageAt(cross, 0, 33, 9), ScaleColour(kYellow, 70));    // lower edge in shadow
    // The hub's last and brightest disc, 90 % of the hub colour.
    EXPECT_EQ(cross.Bitmap().pixel(62, 62), ScaleColour(ScaleColour(kYellow, 120), 90));
}

TEST(Cross, AnArmAtIndex32IsShadedLikeOneAtIndex0) {
    const TCross single(45, 0);
    const TCross corner(45, 1);  // frame 24: arms at indices 24 and 32
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = 20; dx <= 56; ++dx)
            ASSERT_EQ(ImageAt(corner, 24, dx, dy), ImageAt(single, 0, dx, dy)) << dx << "," << dy;
}

TEST(Cross, ImageIsBlackWhereverTheMaskIsWhite) {
    const TCross cross(31, 3);
    const int h = 3 * 31;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < cross.Bitmap().width(); ++x)
            if (cross.Bitmap().pixel(x, y + h) == kWhite) {
                ASSERT_EQ(cross.Bitmap().pixel(x, y), kBlack);
            }
}

TEST(Cross, TinyCellsAndUnknownTypesDrawNothing) {
    for (const auto& [cs, type] : {std::pair{8, 4}, {0, 0}, {45, 5}, {45, -1}}) {
        const TCross cross(cs, type);
        EXPECT_TRUE(cross.Bitmap().isNull()) << cs << " " << type;
        QImage canvas = test::CanvasOf(60, 60, qRgb(1, 1, 1));
        QPainter painter(&canvas);
        cross.Draw(painter, 20, 20, 3);
        painter.end();
        EXPECT_EQ(canvas, test::CanvasOf(60, 60, qRgb(1, 1, 1)));
    }
    EXPECT_FALSE(TCross(9, 4).Bitmap().isNull());
}

}  // namespace
}  // namespace quendle
