// Colours as floating-point triples, colour ramps, and the conversions to
// 24-bit and to 256-colour palette pictures.
#pragma once

#include <QImage>
#include <functional>
#include <initializer_list>
#include <vector>

namespace quendle::art {

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

Colour Mix(Colour a, Colour b, double t);
Colour Scale(Colour c, double factor);
Colour Add(Colour a, Colour b);
QRgb ToRgb(Colour c);
Colour FromRgb(QRgb rgb);
double Luminance(Colour c);

// Piecewise linear colour ramp over [0, 1].
class Ramp {
public:
    struct Stop {
        double at;
        Colour colour;
    };
    Ramp(std::initializer_list<Stop> stops);
    Colour At(double t) const;

private:
    std::vector<Stop> stops_;
};

// 24-bit picture whose pixels come from a function of (x, y).
QImage MakeRgb(int width, int height, const std::function<Colour(int, int)>& pixel);

// 256-colour picture: a scalar field in [0, 1] indexes a 256-entry palette
// sampled from the ramp. Ramp-shaped materials (wood, brushed metal) lose
// nothing by this.
QImage MakeIndexed(int width, int height, const Ramp& ramp, const std::function<double(int, int)>& value);

// Grey 256-colour version of a picture, flattened toward mid grey, for the
// faces of disabled buttons. The palette carries a faint warm tint so that it
// stays a palette picture when saved.
QImage MakeDisabled(const QImage& face);

// Every channel multiplied by percent / 100 in integer arithmetic (for the
// darker background tiles).
QImage Darkened(const QImage& picture, int percent);

}  // namespace quendle::art
