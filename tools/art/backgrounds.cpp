#include "backgrounds.h"

#include <QPainter>
#include <cmath>
#include <numbers>

#include "colour.h"
#include "noise.h"

namespace quendle::art {

namespace {

// Every pattern below is periodic in 100 pixels by construction: noise and
// cells use whole periods per tile, waves use whole numbers of cycles.
double U(int x) { return x / static_cast<double>(kTile); }

constexpr double kTau = 2 * std::numbers::pi;

// Deep blue velvet with soft clouds and a faint weave.
Colour Velvet(int x, int y) {
    const double cloud = 0.5 + 0.5 * Fbm(U(x) * 3, U(y) * 3, 3, 3, 4, 1101);
    const double weave = 0.5 + 0.25 * (std::sin(kTau * x / 4.0) + std::sin(kTau * y / 4.0));
    const Colour c = Mix({22, 40, 92}, {52, 86, 160}, cloud);
    return Scale(c, 0.93 + 0.07 * weave);
}

// Green meadow felt: blades of lighter green scattered over moss.
Colour Meadow(int x, int y) {
    const double moss = 0.5 + 0.5 * Fbm(U(x) * 4, U(y) * 4, 4, 4, 4, 1201);
    const CellDistances blades = Cells(U(x) * 20, U(y) * 20, 20, 20, 1202);
    const double blade = (1.0 - Smoothstep(0.0, 0.35, blades.nearest)) * (blades.cell % 3 == 0 ? 1.0 : 0.4);
    Colour c = Mix({38, 92, 40}, {84, 142, 58}, moss);
    return Mix(c, {148, 196, 92}, 0.5 * blade);
}

// Terracotta floor: four square tiles with light grout, each tile its own shade.
Colour Terracotta(int x, int y) {
    const int tx = x / 50;
    const int ty = y / 50;
    const int lx = x % 50;
    const int ly = y % 50;
    const double shade = Hash01(static_cast<std::uint32_t>(tx), static_cast<std::uint32_t>(ty), 1301);
    Colour tile = Mix({170, 82, 50}, {204, 112, 70}, shade);
    const double mottle = Fbm(U(x) * 5, U(y) * 5, 5, 5, 3, 1302);
    tile = Scale(tile, 1.0 + 0.1 * mottle);
    const int edge = std::min({lx, ly, 49 - lx, 49 - ly});
    if (edge == 0) return {206, 190, 164};
    if (edge == 1) return Mix(tile, {206, 190, 164}, 0.4);
    if (lx == 2 || ly == 2) return Scale(tile, 1.12);  // light on the upper left edges
    if (lx == 47 || ly == 47) return Scale(tile, 0.85);
    return tile;
}

// Dark walnut parquet: planks 25 pixels wide with staggered joints.
Colour Parquet(int x, int y) {
    const int plank = x / 25;
    const int offset = (plank * 37) % 100;
    // One joint per plank and tile, so the plank that crosses the tile's
    // edge is the same piece of wood on both sides.
    const int along = (y + offset) % 100;
    const int lx = x % 25;
    const std::uint32_t seed = 1401 + static_cast<std::uint32_t>(plank * 7);
    const double grain = 0.5 + 0.5 * std::sin(kTau * (lx / 25.0 * 3.0 +
                                                     0.6 * Fbm(U(x) * 2, U(y) * 2, 2, 2, 3, seed)));
    const double fibre = Fbm(U(x) * 40, U(y) * 2, 40, 2, 2, 1450);
    Colour c = Mix({64, 38, 24}, {112, 70, 40}, Clamp01(0.4 * grain + 0.3 + 0.25 * fibre));
    c = Scale(c, 0.9 + 0.2 * Hash01(static_cast<std::uint32_t>(plank), 1460));
    if (lx == 0 || along == 0) return Scale(c, 0.45);
    if (lx == 1 || along == 1) return Scale(c, 1.15);
    return c;
}

// Desert sand with diagonal ripples.
Colour Sand(int x, int y) {
    const double warp = 0.12 * Fbm(U(x) * 3, U(y) * 3, 3, 3, 3, 1501);
    const double ripple = std::sin(kTau * ((U(x) * 3 + U(y) * 5) + warp * 6));
    const double grain = Hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 1502) - 0.5;
    const double cloud = Fbm(U(x) * 2, U(y) * 2, 2, 2, 3, 1503);
    const Colour c = Mix({196, 156, 98}, {234, 202, 148}, Clamp01(0.55 + 0.3 * ripple + 0.15 * cloud));
    return Scale(c, 1.0 + 0.07 * grain);
}

// Violet night sky with small stars.
Colour NightSky(int x, int y) {
    const double cloud = 0.5 + 0.5 * Fbm(U(x) * 2, U(y) * 2, 2, 2, 5, 1601);
    Colour c = Mix({26, 16, 52}, {86, 46, 120}, cloud * cloud);
    const CellDistances stars = Cells(U(x) * 8, U(y) * 8, 8, 8, 1602);
    const double size = 0.04 + 0.06 * Hash01(stars.cell, 1);
    const double star = 1.0 - Smoothstep(size * 0.3, size, stars.nearest);
    return Mix(c, {255, 246, 214}, star * (0.5 + 0.5 * Hash01(stars.cell, 2)));
}

}  // namespace

QImage BackgroundTile(int band) {
    using Pattern = Colour (*)(int, int);
    static constexpr Pattern kPatterns[kBands] = {Velvet, Meadow, Terracotta, Parquet, Sand, NightSky};
    return MakeRgb(kTile, kTile, kPatterns[band]);
}

QImage BackgroundSheet() {
    QImage sheet(2 * kTile, kBands * kTile, QImage::Format_RGB888);
    QPainter p(&sheet);
    for (int band = 0; band < kBands; ++band) {
        const QImage tile = BackgroundTile(band);
        p.drawImage(0, band * kTile, tile);
        p.drawImage(kTile, band * kTile, Darkened(tile, kDarkTilePercent));
    }
    return sheet;
}

}  // namespace quendle::art
