#include <gtest/gtest.h>

#include <QPainter>
#include <vector>

#include "flat_pictures.h"
#include "pieces/chest.h"
#include "pieces/colour.h"

namespace quendle {
namespace {

using test::kBarWood;
using test::kBlockAcross;
using test::kBlockAlong;
using test::kPlankWood;

class ChestTest : public ::testing::Test {
protected:
    void SetUp() override { test::InstallFlatPictures(); }
    test::RecordingRandom random;
};

bool MaskOpaque(const TChest& chest, int x, int y) {
    const int W = chest.Bitmap().width() / 2;
    return (chest.Bitmap().pixel(W + x, y) & 0xffffffu) == 0;
}

TEST(ChestMeasures, FollowTheCellSize) {
    struct Case {
        int cs, b, m, p;
    };
    for (const Case& c : {Case{20, 1, 2, 4}, Case{48, 2, 4, 10}, Case{50, 2, 4, 10}, Case{9, 1, 2, 1}}) {
        const ChestMeasures m = ChestMeasuresFor(c.cs);
        EXPECT_EQ(m.b, c.b) << c.cs;
        EXPECT_EQ(m.m, c.m) << c.cs;
        EXPECT_EQ(m.p, c.p) << c.cs;
    }
}

TEST(PlankWidths, SpreadTheRemainderOverTheFirstPlanksOrGiveItToTheLast) {
    EXPECT_EQ(PlankWidths(48, 4, 10), (std::vector<int>{10, 10, 10, 10}));
    EXPECT_EQ(PlankWidths(50, 4, 10), (std::vector<int>{11, 11, 10, 10}));
    EXPECT_EQ(PlankWidths(20, 2, 4), (std::vector<int>{4, 4, 4, 4}));
    // 19 pixels left for planks of 10: the remainder 9 exceeds the one plank left.
    EXPECT_EQ(PlankWidths(23, 2, 10), (std::vector<int>{19}));
    EXPECT_TRUE(PlankWidths(20, 2, 0).empty());
}

// The opaque parts of the crate, as rectangles (x1, y1)-(x2, y2), x2 and y2 outside.
struct MaskCase {
    const char* name;
    int cs, width, height;
    std::vector<QRect> opaque;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

QRect Span(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)); }

class ChestMaskTest : public ChestTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(ChestMaskTest, NotchesTheCornersAndShowsPlanksAndBars) {
    const MaskCase& c = GetParam();
    const TChest chest(c.cs, c.width, c.height, c.width == 1 && c.height == 1 ? 0 : 1, random);
    ASSERT_EQ(chest.Bitmap().size(), QSize(2 * c.width * c.cs, c.height * c.cs));
    int wrong = 0;
    for (int y = 0; y < c.height * c.cs; ++y) {
        for (int x = 0; x < c.width * c.cs; ++x) {
            bool expected = false;
            for (const QRect& r : c.opaque) expected = expected || r.contains(x, y);
            if (MaskOpaque(chest, x, y) != expected && ++wrong < 5)
                ADD_FAILURE() << c.name << ": mask at " << x << "," << y << " should be "
                              << (expected ? "opaque" : "transparent");
            // Where the mask lets the target through, the image adds nothing.
            if (!expected) {
                EXPECT_EQ(chest.Bitmap().pixel(x, y) & 0xffffffu, 0u) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ChestMaskTest,
    ::testing::Values(
        // Upright planks, a top and a bottom bar.
        MaskCase{"box48", 48, 1, 1, {Span(4, 2, 44, 46), Span(2, 4, 46, 14), Span(2, 34, 46, 44)}},
        MaskCase{"box20", 20, 1, 1, {Span(2, 1, 18, 19), Span(1, 2, 19, 6), Span(1, 14, 19, 18)}},
        // Wide block of two rows: one bar over the inner border at 48 - 5.
        MaskCase{"block3x2",
                 48,
                 3,
                 2,
                 {Span(4, 2, 140, 94), Span(2, 4, 142, 14), Span(2, 43, 142, 53), Span(2, 82, 142, 92)}},
        // Tall block of two columns: lying planks, upright bars left, inner and right.
        MaskCase{"block2x3",
                 20,
                 2,
                 3,
                 {Span(1, 2, 39, 58), Span(2, 1, 6, 59), Span(18, 1, 22, 59), Span(34, 1, 38, 59)}}),
    [](const ::testing::TestParamInfo<MaskCase>& param) { return std::string(param.param.name); });

TEST_F(ChestTest, BoxPlanksAndBarsAreBevelledLikeRaisedBoards) {
    const TChest box(48, 1, 1, 0, random);
    const QImage& image = box.Bitmap();
    // Bars inside, and their edges: top 150, bottom 50, left 130, right 70.
    EXPECT_EQ(image.pixel(20, 8), kBarWood);
    EXPECT_EQ(image.pixel(20, 4), ScaleColour(kBarWood, 150));
    EXPECT_EQ(image.pixel(20, 13), ScaleColour(kBarWood, 50));
    EXPECT_EQ(image.pixel(2, 8), ScaleColour(kBarWood, 130));
    EXPECT_EQ(image.pixel(45, 8), ScaleColour(kBarWood, 70));
    EXPECT_EQ(image.pixel(2, 4), ScaleColour(ScaleColour(kBarWood, 150), 130));
    // Four planks of 10 from x 4, between the bars.
    for (int left : {4, 14, 24, 34}) {
        EXPECT_EQ(image.pixel(left + 5, 25), kPlankWood) << left;
        EXPECT_EQ(image.pixel(left, 25), ScaleColour(kPlankWood, 130)) << left;
        EXPECT_EQ(image.pixel(left + 9, 25), ScaleColour(kPlankWood, 70)) << left;
    }
}

TEST_F(ChestTest, BlocksShowBarsOnlyOverInnerBordersAcrossThePlanks) {
    // With cs 48 an inner bar covers 43 .. 52 across the block.
    EXPECT_EQ(TChest(48, 3, 1, 1, random).Bitmap().pixel(73, 24), kBlockAcross);  // planks only
    EXPECT_EQ(TChest(48, 3, 2, 1, random).Bitmap().pixel(70, 47), kBlockAlong);   // inner bar
    EXPECT_EQ(TChest(48, 3, 2, 1, random).Bitmap().pixel(73, 24), kBlockAcross);
    EXPECT_EQ(TChest(48, 1, 3, 1, random).Bitmap().pixel(24, 73), kBlockAlong);   // lying planks only
    EXPECT_EQ(TChest(48, 2, 3, 1, random).Bitmap().pixel(47, 73), kBlockAcross);  // inner bar
    EXPECT_EQ(TChest(48, 2, 3, 1, random).Bitmap().pixel(24, 73), kBlockAlong);
}

TEST_F(ChestTest, StripsAreCroppedFromTheStylesPictures) {
    // Style 5 wraps round to the box woods.
    const TChest chest(48, 1, 1, 5, random);
    EXPECT_EQ(chest.Bitmap().pixel(20, 8), kBarWood);
    // First plank: a 10 x 44 crop of the 70 x 960 picture, x range first.
    ASSERT_GE(random.asked.size(), 2u);
    EXPECT_EQ(random.asked[0], 70 - 10);
    EXPECT_EQ(random.asked[1], 960 - 44);
}

TEST_F(ChestTest, DrawIsTransparentOutsideTheCrateAndMarksOnRequest) {
    const int cs = 48;
    const TChest box(cs, 1, 1, 0, random);
    const QRgb ground = qRgb(1, 2, 3);
    for (bool marked : {false, true}) {
        QImage canvas = test::CanvasOf(100, 100, ground);
        QPainter painter(&canvas);
        box.Draw(painter, 10, 20, marked);
        painter.end();
        EXPECT_EQ(canvas.pixel(10, 20), ground);          // notched corner
        EXPECT_EQ(canvas.pixel(10 + 6, 20 + 25), kPlankWood);  // inside the first plank
        // The mark fills left x + cs/5, top y + 2cs/7, right x + 8cs/12, bottom y + 5cs/7.
        const QRect mark(QPoint(10 + 9, 20 + 13), QPoint(10 + 31, 20 + 33));
        for (int y = 15; y < 75; ++y)
            for (int x = 15; x < 50; ++x)
                ASSERT_EQ(canvas.pixel(x, y) == test::kMark, marked && mark.contains(x, y))
                    << x << "," << y << " marked " << marked;
    }
}

TEST_F(ChestTest, SunkOrTinyCratesHaveNoPictureAndDrawNothing) {
    for (const auto& [cs, w, h] : {std::tuple{48, 0, 1}, {48, 2, 0}, {8, 1, 1}, {0, 1, 1}, {1, 1, 1}}) {
        const TChest chest(cs, w, h, 1, random);
        EXPECT_TRUE(chest.Bitmap().isNull()) << cs << " " << w << "x" << h;
        QImage canvas = test::CanvasOf(20, 20, qRgb(5, 5, 5));
        QPainter painter(&canvas);
        chest.Draw(painter, 0, 0, true);
        painter.end();
        EXPECT_EQ(canvas, test::CanvasOf(20, 20, qRgb(5, 5, 5)));
    }
    EXPECT_FALSE(TChest(9, 1, 1, 0, random).Bitmap().isNull());
}

}  // namespace
}  // namespace quendle
