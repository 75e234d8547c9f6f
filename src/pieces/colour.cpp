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
    image.setPixel(x, y, ScaleColour(image.pixel(x, y), percent));
}

}  // namespace quendle
