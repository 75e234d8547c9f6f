// The double-size pictures are the plain pictures drawn again at twice the
// pixels: they show the same thing, and they carry detail that an enlarged
// plain picture could not have.

#include <gtest/gtest.h>

#include <QImage>

#include "expected_pictures.h"

namespace quendle::test {
namespace {

const QString kFolder = QUENDLE_PICTURES_DIR;

QString PlainName(const std::string& sharp) {
    QString plain = QString::fromStdString(sharp);
    return plain.remove("@2x");
}

class SharpPicture : public ::testing::TestWithParam<ExpectedPicture> {};

TEST_P(SharpPicture, IsDrawnAgainNotEnlarged) {
    const QImage sharp =
        QImage(kFolder + "/" + QString::fromStdString(GetParam().file)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(sharp.isNull());
    // An enlarged picture repeats every pixel in a 2 x 2 block.
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < sharp.height(); y += 2)
        for (int x = 0; x + 1 < sharp.width(); x += 2) {
            const QRgb a = sharp.pixel(x, y);
            if (sharp.pixel(x + 1, y) != a || sharp.pixel(x, y + 1) != a || sharp.pixel(x + 1, y + 1) != a)
                ++mixedBlocks;
        }
    EXPECT_GT(mixedBlocks, sharp.width() * sharp.height() / 4 / 20) << GetParam().file;
}

TEST_P(SharpPicture, ShowsWhatThePlainPictureShows) {
    const QImage sharp =
        QImage(kFolder + "/" + QString::fromStdString(GetParam().file)).convertToFormat(QImage::Format_RGB32);
    const QImage plain = QImage(kFolder + "/" + PlainName(GetParam().file)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(sharp.isNull());
    ASSERT_FALSE(plain.isNull());
    ASSERT_EQ(sharp.size(), plain.size() * 2);
    // Each plain pixel against the mean of its four sharp pixels.
    double difference = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb p = plain.pixel(x, y);
            int r = 0, g = 0, b = 0;
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const QRgb s = sharp.pixel(2 * x + dx, 2 * y + dy);
                r += qRed(s);
                g += qGreen(s);
                b += qBlue(s);
            }
            difference += std::abs(r / 4.0 - qRed(p)) + std::abs(g / 4.0 - qGreen(p)) + std::abs(b / 4.0 - qBlue(p));
        }
    const double meanPerChannel = difference / (3.0 * plain.width() * plain.height());
    EXPECT_LT(meanPerChannel, 12.0) << GetParam().file;
}

std::string NameOf(const ::testing::TestParamInfo<ExpectedPicture>& info) {
    std::string name;
    for (const char c : info.param.file) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(GamePictures, SharpPicture, ::testing::ValuesIn(SharpPictures()), NameOf);

}  // namespace
}  // namespace quendle::test
