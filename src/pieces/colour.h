#pragma once
// Colour arithmetic shared by all piece pictures.

#include <QImage>
#include <QRgb>

namespace quendle {

// Each of red, green and blue times percent / 100 (integer division), clamped
// to 0 .. 255. Above 100 brightens, below 100 darkens. Alpha is set opaque.
QRgb ScaleColour(QRgb colour, int percent);

// Reads the pixel, scales it and writes it back; a pixel outside the image is
// left alone, so edge shading never needs its own bounds checks.
void ShadePixel(QImage& image, int x, int y, int percent);

}  // namespace quendle
