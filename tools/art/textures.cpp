/*
 * Generates the wood, stone, water and label pictures pixel by pixel from the noise functions,
 * each with its own fixed size and seeds so it comes out identically every time. Most compute a
 * value per pixel and turn it into a colour, directly or through a Ramp, handing a function of x
 * and y to MakeRgb for 24-bit images or to MakeIndexed for palette images. The four wood pictures
 * share one grain function that can be turned to run along x or y. DestinationMark alone is drawn
 * with QPainter.
 */
#include "textures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "colour.h"
#include "noise.h"

namespace quendle::art {

namespace {

// Period large enough that texture pictures never show a repeat.
constexpr int kFree = 1 << 12;

// Wood seen on a sawn plank: growth rings cross the plank as bands that run
// along the grain, bent by slow noise, with fine fibres on top. Returns 0 for
// the darkest latewood, 1 for the lightest earlywood.
double WoodGrain(double along, double across, std::uint32_t seed, double ringWidth) {
    // The first warp term changes slowly along the grain (420 against 80 pixels), bending rings in
    // long curves; the second adds smaller wobbles.
    const double warp = 0.9 * Fbm(along / 420.0, across / 80.0, kFree, kFree, 3, seed) +
                        0.12 * Fbm(along / 90.0, across / 25.0, kFree, kFree, 2, seed + 7);
    const double ring = Fract(across / ringWidth + warp * 1.8);
    // Latewood rises from ring 0.55 to 0.9 and drops between 0.93 and 1.0, so the dark band ends
    // sharply where the next ring starts; at ring 0.95 late is about 0.8.
    const double late = Smoothstep(0.55, 0.9, ring) * (1.0 - Smoothstep(0.93, 1.0, ring));
    const double fibres = Fbm(along / 70.0, across / 1.4, kFree, kFree, 3, seed + 13);
    // One hash per run of three pixels along the grain and per pixel across, centred on zero,
    // gives short pores.
    const double pores = Hash01(static_cast<std::uint32_t>(along / 3.0), static_cast<std::uint32_t>(across),
                                seed) - 0.5;
    const double patch = Fbm(along / 330.0, across / 330.0, kFree, kFree, 2, seed + 29);
    // 0.66 is plain earlywood; full latewood alone brings it to 0.36, and the clamp keeps the sum
    // within the ramp's 0 to 1.
    return Clamp01(0.66 - 0.30 * late + 0.12 * fibres + 0.04 * pores + 0.10 * patch);
}

const Ramp& LightWoodRamp() {
    static const Ramp ramp{{0.0, {118, 76, 38}},
                           {0.4, {178, 128, 74}},
                           {0.7, {214, 172, 116}},
                           {1.0, {242, 212, 160}}};
    return ramp;
}

const Ramp& RedWoodRamp() {
    static const Ramp ramp{{0.0, {84, 28, 18}},
                           {0.45, {146, 58, 34}},
                           {0.75, {186, 92, 52}},
                           {1.0, {218, 132, 86}}};
    return ramp;
}

QImage Wood(int width, int height, bool alongX, const Ramp& ramp, std::uint32_t seed, double ringWidth) {
    return MakeRgb(width, height, [&](int x, int y) {
        // Swapping the arguments turns the grain, so with alongX the rings run along x.
        const double t = alongX ? WoodGrain(x, y, seed, ringWidth) : WoodGrain(y, x, seed, ringWidth);
        return ramp.At(t);
    });
}

QImage IndexedWood(int width, int height, bool alongX, const Ramp& ramp, std::uint32_t seed, double ringWidth) {
    return MakeIndexed(width, height, ramp, [&](int x, int y) {
        return alongX ? WoodGrain(x, y, seed, ringWidth) : WoodGrain(y, x, seed, ringWidth);
    });
}

}  // namespace

// Light wood is 24-bit, red wood a palette image of its ramp; each of the four has its own seed.
QImage LightWoodAlongX() { return Wood(960, 70, true, LightWoodRamp(), 101, 13.0); }
QImage LightWoodAlongY() { return Wood(70, 960, false, LightWoodRamp(), 102, 13.0); }
QImage RedWoodAlongX() { return IndexedWood(1000, 70, true, RedWoodRamp(), 103, 10.0); }
QImage RedWoodAlongY() { return IndexedWood(70, 1000, false, RedWoodRamp(), 104, 10.0); }

QImage DestinationMark() {
    // A smiling face on a paper label: still readable when it is shrunk onto
    // a crate of twenty pixels.
    QImage image(90, 70, QImage::Format_RGB888);
    image.fill(QColor(251, 249, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(214, 206, 186), 3));
    p.setBrush(Qt::NoBrush);
    // The border is inset 2.5 so the 3-wide pen, centred on it, stays within the 90 by 70 image.
    p.drawRoundedRect(QRectF(2.5, 2.5, 85, 65), 8, 8);

    const QPointF centre(45, 35);
    // The gradient's centre sits up and left of the face's centre (38, 26 against 45, 35), so the
    // face is lit from the top left.
    QRadialGradient sun(QPointF(38, 26), 32);
    sun.setColorAt(0, QColor(255, 236, 110));
    sun.setColorAt(1, QColor(250, 184, 20));
    p.setBrush(sun);
    p.setPen(QPen(QColor(120, 70, 20), 3.5));
    p.drawEllipse(centre, 25, 25);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 120, 110));
    p.drawEllipse(QPointF(29, 41), 5, 3.5);
    p.drawEllipse(QPointF(61, 41), 5, 3.5);
    p.setBrush(QColor(70, 40, 20));
    p.drawEllipse(QPointF(36, 28), 3.5, 5.5);
    p.drawEllipse(QPointF(54, 28), 3.5, 5.5);

    QPainterPath smile;
    smile.moveTo(31, 39);
    smile.cubicTo(36, 53, 54, 53, 59, 39);
    p.setPen(QPen(QColor(70, 40, 20), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);

    // Two sparkles beside the face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 170, 240));
    for (const QPointF c : {QPointF(11, 14), QPointF(79, 56)}) {
        QPainterPath star;
        // Each quadratic bends toward the centre point, so the four tips 7 units out join by
        // inward curves.
        star.moveTo(c + QPointF(0, -7));
        star.quadTo(c, c + QPointF(7, 0));
        star.quadTo(c, c + QPointF(0, 7));
        star.quadTo(c, c + QPointF(-7, 0));
        star.quadTo(c, c + QPointF(0, -7));
        p.drawPath(star);
    }
    return image;
}

QImage Water() {
    // Caustics are the bright web of a cell pattern whose coordinates are
    // bent by slow noise; everything repeats every 200 pixels so that
    // neighbouring water tiles join.
    constexpr double kSize = 200.0;
    // u and v run 0 to 1 across the 200 pixels; each noise is scaled by 3, 5, 9 or 2 with that
    // same number as its period, and the warp is itself periodic, so the bent pattern tiles.
    return MakeRgb(200, 200, [&](int x, int y) {
        const double u = x / kSize;
        const double v = y / kSize;
        const double wx = 0.45 * Fbm(u * 3, v * 3, 3, 3, 3, 201);
        const double wy = 0.45 * Fbm(u * 3, v * 3, 3, 3, 3, 202);
        const CellDistances big = Cells(u * 5 + wx, v * 5 + wy, 5, 5, 203);
        const CellDistances small = Cells(u * 9 + wy * 1.6, v * 9 + wx * 1.6, 9, 9, 204);
        // second minus nearest is near 0 on cell borders, so line1 is 1 there and fades to 0 by a
        // difference of 0.16; the power narrows the bright web.
        const double line1 = std::pow(1.0 - Smoothstep(0.0, 0.16, big.second - big.nearest), 1.6);
        const double line2 = std::pow(1.0 - Smoothstep(0.0, 0.14, small.second - small.nearest), 2.0);
        const double depth = 0.5 + 0.5 * Fbm(u * 2, v * 2, 2, 2, 3, 205);
        Colour base = Mix({16, 66, 150}, {34, 126, 204}, depth);
        const double glow = 0.75 * line1 + 0.4 * line2;
        return Add(base, Scale(Colour{140, 200, 235}, glow));
    });
}

QImage OrangeFrame() {
    return MakeRgb(90, 90, [](int x, int y) {
        // Diagonal stripes, one cycle per 12 steps of x + y.
        const double stripes = 0.5 + 0.5 * std::sin((x + y) * 2 * std::numbers::pi / 12.0);
        const double noise = Fbm(x / 20.0, y / 20.0, kFree, kFree, 3, 301);
        // Light falls off from (30, 30): at the corner (89, 89) the distance is about 83.4, giving
        // a factor of about 0.77.
        const double light = 1.0 - 0.25 * std::hypot(x - 30.0, y - 30.0) / 90.0;
        const Colour c = Mix({226, 104, 16}, {255, 176, 58}, Clamp01(0.35 + 0.45 * stripes + 0.2 * noise));
        return Scale(c, light);
    });
}

QImage BrushedMetal() {
    static const Ramp ramp{{0.0, {66, 70, 79}},
                           {0.5, {146, 151, 160}},
                           {1.0, {218, 223, 231}}};
    return MakeIndexed(414, 334, ramp, [](int x, int y) {
        // Stretching along x (230 pixels against 1.3) makes long horizontal streaks; row shades
        // each pixel row, fine each nine-pixel run.
        const double streaks = Fbm(x / 230.0, y / 1.3, kFree, kFree, 4, 401);
        const double row = Hash01(static_cast<std::uint32_t>(y), 402) - 0.5;
        const double fine = Hash01(static_cast<std::uint32_t>(x / 9), static_cast<std::uint32_t>(y), 403) - 0.5;
        const double cloud = Fbm(x / 150.0, y / 120.0, kFree, kFree, 3, 404);
        return Clamp01(0.56 + 0.14 * streaks + 0.05 * row + 0.03 * fine + 0.10 * cloud);
    });
}

// Red granite: coarse grains of red feldspar, black mica and a little quartz,
// saturated and dark enough never to pass for the grey floor.
QImage Granite() {
    return MakeRgb(250, 167, [](int x, int y) {
        const CellDistances c = Cells(x / 4.0, y / 4.0, kFree, kFree, 501);
        // The cell hash picks the mineral for each four-pixel grain: 70 percent of the first kind,
        // 18 of the second, 12 of the third.
        const double pick = (c.cell % 1000) / 1000.0;
        Colour mineral;
        if (pick < 0.70) {
            mineral = Mix({160, 50, 34}, {196, 80, 54}, Hash01(c.cell, 1));
        } else if (pick < 0.88) {
            mineral = Mix({74, 34, 30}, {104, 52, 44}, Hash01(c.cell, 3));
        } else {
            mineral = Mix({196, 128, 104}, {226, 168, 140}, Hash01(c.cell, 2));
        }
        // Pixels on a grain border darken to 0.84; from a distance difference of 0.25 inward they
        // keep full brightness.
        const double edge = Smoothstep(0.0, 0.25, c.second - c.nearest);
        const double cloud = Fbm(x / 60.0, y / 60.0, kFree, kFree, 3, 502);
        return Scale(mineral, (0.84 + 0.16 * edge) * (1.0 + 0.08 * cloud));
    });
}

QImage Sandstone() {
    static const Colour kLayers[] = {{214, 176, 122}, {196, 146, 92}, {226, 196, 146}, {178, 118, 72}, {206, 164, 110}};
    return MakeRgb(200, 150, [](int x, int y) {
        // About 13 bands over the 150-pixel height, shifted by slow and fine noise so the layers
        // undulate.
        const double v = y / 150.0 * 13.0 + 1.4 * Fbm(x / 130.0, y / 130.0, kFree, kFree, 3, 601) +
                         0.12 * Fbm(x / 18.0, y / 7.0, kFree, kFree, 2, 602);
        const double band = std::floor(v);
        // Adding 100 keeps the band index non-negative before the unsigned cast, since the warp
        // can push v below zero near the top; a is this band's colour, b the next band's.
        const Colour a = kLayers[static_cast<int>(Hash(static_cast<std::uint32_t>(band + 100), 603) % 5)];
        const Colour b = kLayers[static_cast<int>(Hash(static_cast<std::uint32_t>(band + 101), 603) % 5)];
        // Each band keeps its colour for 70 percent of its width and blends into the next over the
        // rest.
        const Colour layer = Mix(a, b, Smoothstep(0.7, 1.0, v - band));
        const double grain = Hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 604) - 0.5;
        return Scale(layer, 1.0 + 0.09 * grain);
    });
}

QImage Malachite() {
    static const Ramp ramp{{0.0, {8, 62, 40}},
                           {0.35, {22, 112, 70}},
                           {0.7, {54, 168, 104}},
                           {1.0, {132, 214, 166}}};
    return MakeRgb(250, 205, [](int x, int y) {
        const CellDistances c = Cells(x / 85.0, y / 85.0, kFree, kFree, 701);
        // Nearest-point distance times 9 makes rings round each point, about 9.4 pixels apart
        // since a cell is 85 pixels; the noise bends them.
        const double v = c.nearest * 9.0 + 0.7 * Fbm(x / 45.0, y / 45.0, kFree, kFree, 3, 702);
        const double bands = 0.5 + 0.5 * std::sin(v * 2 * std::numbers::pi);
        // A power below 1 lifts mid values and widens the light bands: 0.25 becomes about 0.44.
        const double sharp = std::pow(bands, 0.6);
        return ramp.At(Clamp01(sharp * 0.9 + 0.1 * Hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 703)));
    });
}

// Amber: warm honey with darker flow lines and a few bright inclusions.
QImage Amber() {
    return MakeRgb(250, 167, [](int x, int y) {
        const double cloud = 0.5 + 0.5 * Fbm(x / 45.0, y / 45.0, kFree, kFree, 4, 801);
        Colour c = Mix({138, 64, 6}, {232, 152, 28}, cloud);
        const double flow =
            std::sin((y * 0.09 + 2.5 * Fbm(x / 70.0, y / 70.0, kFree, kFree, 3, 802)) * std::numbers::pi);
        // Flow lines darken where the sine passes zero; the sixth power keeps them thin.
        c = Mix(c, {92, 38, 4}, 0.45 * std::pow(1.0 - std::abs(flow), 6.0));
        const CellDistances speck = Cells(x / 9.0, y / 9.0, kFree, kFree, 803);
        // About 7 cells in 100 hold an inclusion, fully bright within 0.08 cell units (about 0.7
        // pixels) of its point and gone by 0.2.
        if (speck.cell % 100 < 7) c = Mix(c, {255, 214, 120}, 1.0 - Smoothstep(0.08, 0.2, speck.nearest));
        return c;
    });
}

// Black marble with white and gold veins.
QImage BlackMarble() {
    return MakeRgb(200, 150, [](int x, int y) {
        const double turb = Fbm(x / 70.0, y / 70.0, kFree, kFree, 5, 901);
        const double t = std::sin((x * 0.016 + y * 0.011 + 2.2 * turb) * std::numbers::pi);
        // A high power of 1 - |t| keeps only a narrow band round each zero of the sine; the gold
        // veins use a higher power and come out thinner.
        const double vein = std::pow(1.0 - std::abs(t), 9.0);
        const double t2 =
            std::sin((x * -0.02 + y * 0.035 + 3.0 * Fbm(x / 40.0, y / 40.0, kFree, kFree, 4, 902)) * std::numbers::pi);
        const double vein2 = std::pow(1.0 - std::abs(t2), 14.0);
        const double cloud = 0.5 + 0.5 * Fbm(x / 80.0, y / 80.0, kFree, kFree, 3, 903);
        Colour c = Mix({40, 36, 46}, {70, 64, 76}, cloud);
        c = Mix(c, {226, 222, 212}, 0.7 * vein);
        c = Mix(c, {214, 168, 70}, 0.8 * vein2);
        return c;
    });
}

QImage Amethyst() {
    static const Ramp ramp{{0.0, {62, 24, 96}},
                           {0.5, {142, 82, 186}},
                           {1.0, {224, 196, 244}}};
    return MakeRgb(200, 150, [](int x, int y) {
        const double u = x / 21.0;
        const double v = y / 21.0;
        const CellDistances c = Cells(u, v, kFree, kFree, 1001);
        // Each crystal is a flat facet tilted its own way; its edges catch light.
        const double nx = Hash01(c.cell, 1) - 0.5;
        const double ny = Hash01(c.cell, 2) - 0.5;
        const double base = 0.3 + 0.45 * Hash01(c.cell, 3);
        // The pixel's offset from the centre of its 21-pixel lattice square, weighted by the
        // crystal's random direction, gives a slope within about ±0.5.
        const double tilt = nx * (u - std::floor(u) - 0.5) + ny * (v - std::floor(v) - 0.5);
        const double edge = 1.0 - Smoothstep(0.0, 0.08, c.second - c.nearest);
        const double t = base + 0.6 * tilt + 0.35 * edge + 0.05 * Fbm(x / 10.0, y / 10.0, kFree, kFree, 2, 1002);
        return ramp.At(Clamp01(t));
    });
}

}  // namespace quendle::art
