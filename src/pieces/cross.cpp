#include "pieces/cross.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pieces/colour.h"
#include "pieces/raster.h"
#include "pieces/sprite_limits.h"

namespace quendle {

int CrossFrameCount(int type) {
    switch (type) {
        case 0:
        case 1:
        case 3: return 32;
        case 2: return 16;
        case 4: return 8;
        default: return 0;
    }
}

CrossMeasures CrossMeasuresFor(int cellSize) {
    CrossMeasures measures;
    measures.A = std::max(1, cellSize / 5);
    measures.B = std::max(1, cellSize / 9);
    measures.hubInset = cellSize / 9;
    measures.hubSide = (7 * cellSize) / 9;
    return measures;
}

std::array<QPoint, 6> ArmOutline(int cellSize, int a, int cx, int cy) {
    const auto [A, B, inset, side] = CrossMeasuresFor(cellSize);
    const double theta = a * std::numbers::pi / 16.0;
    // Kept in single precision, as the turnstile has always been drawn.
    const double s = static_cast<float>(std::sin(theta));
    const double c = static_cast<float>(std::cos(theta));
    const int cs = cellSize;
    const std::array<std::array<int, 2>, 6> uv = {{
        {0, A}, {cs + B, A}, {cs + A, B}, {cs + A, -B}, {cs + B, -A}, {0, -A},
    }};
    std::array<QPoint, 6> points;
    for (std::size_t i = 0; i < uv.size(); ++i) {
        const double u = uv[i][0];
        const double v = uv[i][1];
        // nearbyint rounds halves to the even integer.
        points[i] = QPoint(cx + static_cast<int>(std::nearbyint(u * c + v * s)),
                           cy + static_cast<int>(std::nearbyint(v * c - u * s)));
    }
    return points;
}

TCross::TCross(int cellSize, int type) : CellSize_(cellSize), Type_(type) {
    const int n = CrossFrameCount(type);
    const int cs = cellSize;
    if (n == 0 || cs < kMinPieceCellSize) return;
    Bitmap_ = MakeBitmap(3 * n * cs, 6 * cs);
    FillRect(Bitmap_, 0, 0, Bitmap_.width(), 3 * cs, qRgb(0, 0, 0));
    FillRect(Bitmap_, 0, 3 * cs, Bitmap_.width(), 6 * cs, qRgb(255, 255, 255));
    const CrossMeasures measures = CrossMeasuresFor(cs);
    for (int k = 0; k < n; ++k) {
        PaintArm(k, k);
        if (type == 1 || type == 3 || type == 4) PaintArm(k, k + 8);
        if (type >= 2) PaintArm(k, k + 16);
        if (type == 4) PaintArm(k, k + 24);
        const int hx = 3 * k * cs + cs + measures.hubInset;
        const int hy = cs + measures.hubInset;
        PaintHub(hx, hy, measures.hubSide, ScaleColour(kTurnstileYellow, 120));
        FillEllipse(Bitmap_, hx, hy + 3 * cs, hx + measures.hubSide, hy + 3 * cs + measures.hubSide,
                    qRgb(0, 0, 0));
    }
    for (int k = 0; k < n; ++k) {
        ClearOutsideMask(Bitmap_, QRect(3 * k * cs, 0, 3 * cs, 3 * cs),
                         QRect(3 * k * cs, 3 * cs, 3 * cs, 3 * cs));
    }
}

void TCross::PaintArm(int k, int a) {
    const int cs = CellSize_;
    const int cx = 3 * k * cs + cs + cs / 2;
    const int cy = 4 * cs + cs / 2;
    std::array<QPoint, 6> p = ArmOutline(cs, a, cx, cy);
    FillPolygon(Bitmap_, p, qRgb(0, 0, 0), qRgb(0, 0, 0));
    for (QPoint& point : p) point.ry() -= 3 * cs;
    FillPolygon(Bitmap_, p, ScaleColour(kTurnstileYellow, 130), kTurnstileYellow);

    // The edges that face down and to the right for this direction; the light
    // comes from the upper left. The edge at the hub stays as it is.
    const QRgb shadow = ScaleColour(kTurnstileYellow, 70);
    const int d = (((a % 32) + 32) % 32) * 360 / 32;
    auto edge = [&](int from, int to) {
        PenLine(Bitmap_, p[from].x(), p[from].y(), p[to].x(), p[to].y(), shadow);
    };
    if (d > 270 || d <= 90) edge(0, 1);
    if (d > 225 || d <= 45) edge(1, 2);
    if (d > 180 || d <= 0) edge(2, 3);
    if (d >= 135 && d <= 315) edge(3, 4);
    if (d > 90 && d <= 270) edge(4, 5);
}

void TCross::PaintHub(int x, int y, int size, unsigned colour) {
    const int h = size / 2;
    if (h <= 0) return;
    // Discs shrinking toward the upper left while they brighten: a knob lit
    // from the upper left.
    for (int i = 0; i <= h; ++i) {
        const int percent = 90 - ((h - i) * 70) / h;
        FillEllipse(Bitmap_, x + i / 2, y + i / 2, x + size - i, y + size - i,
                    ScaleColour(colour, percent));
    }
}

void TCross::Draw(QPainter& canvas, int x, int y, int frame) const {
    const int n = CrossFrameCount(Type_);
    if (Bitmap_.isNull() || n == 0) return;
    const int cs = CellSize_;
    const int k = ((frame % n) + n) % n;
    DrawMasked(canvas, x - cs, y - cs, Bitmap_, QRect(3 * k * cs, 0, 3 * cs, 3 * cs),
               QRect(3 * k * cs, 3 * cs, 3 * cs, 3 * cs));
}

}  // namespace quendle
