// Properties of the pictures that a player would notice: seams where tiles
// repeat, a shadow tile that is not darker, disabled faces that are not grey,
// a pink fringe around a picture drawn with a transparent colour.

#include <QImage>
#include <QRect>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace quendle::test {
namespace {

QImage Load(const std::string& file) {
    QImage image(QString::fromStdString(std::string(QUENDLE_PICTURES_DIR) + "/" + file));
    return image.convertToFormat(QImage::Format_RGB32);
}

int Difference(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// How much the pixels across the wrap-around edge of a tile differ, relative
// to the most different pair of neighbouring rows or columns inside it. A
// tile with joints (floor tiles, planks) has such pairs inside too, so a
// joint on the edge is no seam; a pattern that breaks off at the edge is.
double SeamRatio(const QImage& image, const QRect& tile, bool acrossColumns) {
    const int length = acrossColumns ? tile.height() : tile.width();
    const int span = acrossColumns ? tile.width() : tile.height();
    auto at = [&](int along, int across) {
        return acrossColumns ? image.pixel(tile.left() + across, tile.top() + along)
                             : image.pixel(tile.left() + along, tile.top() + across);
    };
    auto pairDifference = [&](int first, int second) {
        double sum = 0;
        for (int a = 0; a < length; ++a) sum += Difference(at(a, first), at(a, second));
        return sum / length;
    };
    double worstInner = 1.0;
    for (int c = 0; c + 1 < span; ++c) worstInner = std::max(worstInner, pairDifference(c, c + 1));
    return pairDifference(span - 1, 0) / worstInner;
}

constexpr double kSeamBound = 1.2;

struct Tile {
    const char* file;
    QRect area;
};

class SeamlessTile : public ::testing::TestWithParam<Tile> {};

TEST_P(SeamlessTile, JoinsItselfWithoutASeam) {
    const QImage image = Load(GetParam().file);
    ASSERT_FALSE(image.isNull());
    EXPECT_LT(SeamRatio(image, GetParam().area, true), kSeamBound) << "left and right edges";
    EXPECT_LT(SeamRatio(image, GetParam().area, false), kSeamBound) << "top and bottom edges";
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, SeamlessTile,
    ::testing::Values(Tile{"main/background.png", QRect(0, 0, 100, 100)},
                      Tile{"main/background.png", QRect(0, 100, 100, 100)},
                      Tile{"main/background.png", QRect(0, 200, 100, 100)},
                      Tile{"main/background.png", QRect(0, 300, 100, 100)},
                      Tile{"main/background.png", QRect(0, 400, 100, 100)},
                      Tile{"main/background.png", QRect(0, 500, 100, 100)},
                      Tile{"main/background.png", QRect(100, 0, 100, 100)},
                      Tile{"main/background.png", QRect(100, 500, 100, 100)},
                      Tile{"dialog/panel.png", QRect(0, 0, 128, 128)},
                      Tile{"dialog/panel-inner.png", QRect(0, 0, 128, 128)},
                      Tile{"dest0.png", QRect(0, 0, 200, 200)}));

TEST(SeamRatio, FindsTheSeamOfAPatternCutOffMidway) {
    // The measure itself must see a seam: the middle of the sheet's first
    // tile, taken as if it were a tile, does not repeat.
    const QImage image = Load("main/background.png");
    double worst = 0;
    for (int band = 0; band < 6; ++band) {
        worst = std::max(worst, SeamRatio(image, QRect(0, band * 100 + 20, 60, 60), true));
    }
    EXPECT_GT(worst, kSeamBound);
}

TEST(BackgroundSheet, RightTileIsTheLeftTileDarker) {
    const QImage image = Load("main/background.png");
    for (int band = 0; band < 6; ++band) {
        double light = 0;
        double dark = 0;
        for (int y = band * 100; y < band * 100 + 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                light += qGray(image.pixel(x, y));
                dark += qGray(image.pixel(x + 100, y));
            }
        }
        EXPECT_LT(dark, 0.75 * light) << "band " << band;
        EXPECT_GT(dark, 0.25 * light) << "band " << band << " is too dark to show its pattern";
        // Same pattern: every pixel is its left partner scaled by the same factor.
        const double factor = dark / light;
        int strays = 0;
        for (int y = band * 100; y < band * 100 + 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const QRgb l = image.pixel(x, y);
                const QRgb d = image.pixel(x + 100, y);
                strays += std::abs(qRed(d) - qRed(l) * factor) > 4 || std::abs(qGreen(d) - qGreen(l) * factor) > 4 ||
                          std::abs(qBlue(d) - qBlue(l) * factor) > 4;
            }
        }
        EXPECT_EQ(strays, 0) << "band " << band;
    }
}

double MeanSaturation(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) sum += QColor(image.pixel(x, y)).hsvSaturationF();
    }
    return sum / (image.width() * image.height());
}

class ButtonFaces : public ::testing::TestWithParam<const char*> {};

TEST_P(ButtonFaces, DisabledFaceIsGreyAndTheOthersAreNot) {
    const std::string stem = GetParam();
    const QImage disabled = Load(stem + "-disabled.png");
    ASSERT_FALSE(disabled.isNull());
    EXPECT_LT(MeanSaturation(disabled), 0.03);
    for (const char* face : {"-1.png", "-2.png"}) {
        const QImage coloured = Load(stem + face);
        ASSERT_FALSE(coloured.isNull());
        EXPECT_GT(MeanSaturation(coloured), 0.2) << stem << face;
    }
    // The two coloured faces must look different, or hovering shows nothing.
    EXPECT_NE(Load(stem + "-1.png"), Load(stem + "-2.png"));
}

INSTANTIATE_TEST_SUITE_P(AllButtons, ButtonFaces,
                         ::testing::Values("buttons/new", "buttons/load", "buttons/restart", "buttons/next",
                                           "buttons/undo", "buttons/film", "buttons/ok", "buttons/cancel",
                                           "buttons/options", "buttons/info", "buttons/help", "buttons/exit",
                                           "buttons/language", "buttons/sound", "buttons/music",
                                           "buttons/background", "dialog/flags-german", "dialog/flags-english"));

TEST(Emblem, IsClearOnlyWherePureFuchsiaWithNoPinkFringe) {
    const QImage image = Load("dialog/emblem.png");
    ASSERT_FALSE(image.isNull());
    const QRgb fuchsia = qRgb(255, 0, 255);
    int clear = 0;
    int fringe = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c == fuchsia) {
                ++clear;
            } else if (qRed(c) > 160 && qBlue(c) > 160 && qGreen(c) < 100) {
                ++fringe;
            }
        }
    }
    EXPECT_EQ(image.pixel(0, 0), fuchsia);
    EXPECT_EQ(image.pixel(104, 76), fuchsia);
    EXPECT_EQ(fringe, 0);
    EXPECT_GT(clear, image.width() * image.height() / 5);
    EXPECT_LT(clear, image.width() * image.height() * 4 / 5);
}

}  // namespace
}  // namespace quendle::test

namespace quendle::test {
namespace {

struct Lab {
    double l, a, b;
};

// The CIE L*a*b* colour of a picture's average sRGB colour: distances in it
// follow what the eye sees as different.
Lab MeanLab(const QImage& image) {
    double sum[3] = {0, 0, 0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum[0] += qRed(p), sum[1] += qGreen(p), sum[2] += qBlue(p);
        }
    }
    const double count = static_cast<double>(image.width()) * image.height();
    auto linear = [&](double total) {
        const double v = total / count / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = linear(sum[0]), g = linear(sum[1]), b = linear(sum[2]);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double yy = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(yy) - 16.0, 500.0 * (f(x) - f(yy)), 200.0 * (f(yy) - f(z))};
}

double Distance(const Lab& p, const Lab& q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

// A pyramid is a solid wall: its stone must not pass for water (the blue of
// the old lapis did) or for the grey floor (the old granite and marble did).
// The old textures came within 16 to 27 of one of them.
TEST(PyramidTextures, StandApartFromWaterAndFloorInColour) {
    constexpr double kLeastDistance = 35.0;
    const Lab water = MeanLab(Load("dest0.png"));
    const Lab floor = MeanLab(Load("dest2.png"));
    for (int i = 0; i < 6; ++i) {
        const std::string file = "pyra" + std::to_string(i) + ".png";
        SCOPED_TRACE(file);
        const Lab stone = MeanLab(Load(file));
        EXPECT_GE(Distance(stone, water), kLeastDistance) << "reads as water";
        EXPECT_GE(Distance(stone, floor), kLeastDistance) << "reads as floor";
    }
}

}  // namespace
}  // namespace quendle::test
