/*
 * Provides colour arithmetic on unclamped double triples and builds 24-bit or palette pictures
 * from per-pixel functions. Mix, Scale and Add may leave [0, 255]; clamping and rounding happen
 * only in Channel, when a value becomes a byte. Ramp maps a parameter to a colour by linear
 * interpolation between stops, and MakeIndexed samples it 256 times to build its palette.
 */
#include "colour.h"

#include <algorithm>
#include <cmath>

namespace quendle::art {

namespace {

// Clamps before rounding, so out-of-range results saturate instead of wrapping: 260.4 gives 255,
// and 127.5 gives 128 because lround rounds halves away from zero.
int Channel(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); }

}  // namespace

// t is not clamped, so values outside [0, 1] extrapolate beyond a and b.
Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour Scale(Colour c, double factor) { return {c.r * factor, c.g * factor, c.b * factor}; }

Colour Add(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

QRgb ToRgb(Colour c) { return qRgb(Channel(c.r), Channel(c.g), Channel(c.b)); }

Colour FromRgb(QRgb rgb) {
    return {static_cast<double>(qRed(rgb)), static_cast<double>(qGreen(rgb)), static_cast<double>(qBlue(rgb))};
}

// These are the BT.601 luma weights. They sum to 1, so white maps to 255.
double Luminance(Colour c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

Ramp::Ramp(std::initializer_list<Stop> stops) : stops_(stops) {}

// Needs at least one stop, sorted by at. A stop that repeats the previous at is never divided by,
// because an earlier test already returns. With stops at 0, 0.5 and 1, t = 0.75 lands halfway
// between the last two.
Colour Ramp::At(double t) const {
    if (t <= stops_.front().at) return stops_.front().colour;
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        if (t <= stops_[i].at) {
            const Stop& a = stops_[i - 1];
            const Stop& b = stops_[i];
            return Mix(a.colour, b.colour, (t - a.at) / (b.at - a.at));
        }
    }
    return stops_.back().colour;
}

QImage MakeRgb(int width, int height, const std::function<Colour(int, int)>& pixel) {
    // RGB888 stores bytes in red, green, blue order, which the writes below rely on.
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb rgb = ToRgb(pixel(x, y));
            line[3 * x] = static_cast<uchar>(qRed(rgb));
            line[3 * x + 1] = static_cast<uchar>(qGreen(rgb));
            line[3 * x + 2] = static_cast<uchar>(qBlue(rgb));
        }
    }
    return image;
}

QImage MakeIndexed(int width, int height, const Ramp& ramp, const std::function<double(int, int)>& value) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> palette;
    // Entry i is the ramp at i / 255, so index 0 is the ramp's start and 255 is its end.
    for (int i = 0; i < 256; ++i) palette.append(ToRgb(ramp.At(i / 255.0)));
    image.setColorTable(palette);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        // The value is clamped to [0, 1] through Channel; 0.5 gives 127.5, which rounds to index
        // 128.
        for (int x = 0; x < width; ++x) line[x] = static_cast<uchar>(Channel(value(x, y) * 255.0));
    }
    return image;
}

QImage MakeDisabled(const QImage& face) {
    const QImage source = face.convertToFormat(QImage::Format_RGB32);
    QImage image(source.size(), QImage::Format_Indexed8);
    QList<QRgb> palette;
    // Entry i is (i + 2, i + 1, i), capped at 255.
    for (int i = 0; i < 256; ++i) palette.append(qRgb(std::min(255, i + 2), std::min(255, i + 1), i));
    image.setColorTable(palette);
    for (int y = 0; y < source.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            const double grey = Luminance(FromRgb(source.pixel(x, y)));
            // Keeps 55% of the contrast around 128: white 255 becomes 198, black 0 becomes 58.
            line[x] = static_cast<uchar>(Channel(128.0 + (grey - 128.0) * 0.55));
        }
    }
    return image;
}

QImage Darkened(const QImage& picture, int percent) {
    QImage image = picture.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        // Integer arithmetic truncates, so 200 at 55% gives 110. Only width × 3 bytes per line are
        // touched.
        for (int i = 0; i < image.width() * 3; ++i) line[i] = static_cast<uchar>(line[i] * percent / 100);
    }
    return image;
}

}  // namespace quendle::art
