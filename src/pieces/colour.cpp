#include "pieces/colour.h"

#include <algorithm>

namespace quendle {

namespace {
int ScaleChannel(int channel, int percent) { return std::clamp(channel * percent / 100, 0, 255); }
}  // namespace

QRgb ScaleColour(QRgb colour, int percent) {
    return qRgb(ScaleChannel(qRed(colour), percent), ScaleChannel(qGreen(colour), percent),
                ScaleChannel(qBlue(colour), percent));
}

void ShadePixel(QImage& image, int x, int y, int percent) {
    if (!image.valid(x, y)) return;
    // The sprites' own pictures are 32-bit: read and write the pixel in place
    // (pixel() and setPixel() cost a format dispatch each).
    if (image.format() == QImage::Format_RGB32) {
        QRgb& pixel = reinterpret_cast<QRgb*>(image.scanLine(y))[x];
        pixel = ScaleColour(pixel, percent) | 0xff000000u;
        return;
    }
    image.setPixel(x, y, ScaleColour(image.pixel(x, y), percent));
}

}  // namespace quendle
