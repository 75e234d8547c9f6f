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
    if (n == 0 || cellSize < kMinPieceCellSize) return;
    frames_.resize(static_cast<std::size_t>(n));
    // The hub is the same in every frame: its discs are painted once, on a
    // transparent ground, and laid over each frame's arms.
    const CrossMeasures measures = CrossMeasuresFor(cellSize);
    const int size = measures.hubSide;
    const int h = size / 2;
    if (h <= 0) return;
    hub_ = QImage(size, size, QImage::Format_ARGB32);
    hub_.fill(Qt::transparent);
    // Discs shrinking toward the upper left while they brighten: a knob lit
    // from the upper left.
    const unsigned colour = ScaleColour(kTurnstileYellow, 120);
    for (int i = 0; i <= h; ++i) {
        const int percent = 90 - ((h - i) * 70) / h;
        FillEllipse(hub_, i / 2, i / 2, size - i, size - i, ScaleColour(colour, percent));
    }
}

QImage TCross::RenderFrame(int k) const {
    const int cs = CellSize_;
    // Image over mask, painted as the transparent copy has always used them,
    // then made one picture with the mask as alpha.
    QImage sheet = MakeBitmap(3 * cs, 6 * cs);
    FillRect(sheet, 0, 3 * cs, sheet.width(), 6 * cs, qRgb(255, 255, 255));
    PaintArm(sheet, k);
    if (Type_ == 1 || Type_ == 3 || Type_ == 4) PaintArm(sheet, k + 8);
    if (Type_ >= 2) PaintArm(sheet, k + 16);
    if (Type_ == 4) PaintArm(sheet, k + 24);
    const CrossMeasures measures = CrossMeasuresFor(cs);
    const int hx = cs + measures.hubInset;
    const int hy = cs + measures.hubInset;
    if (!hub_.isNull()) {
        QPainter painter(&sheet);
        painter.drawImage(QPoint(hx, hy), hub_);
    }
    FillEllipse(sheet, hx, hy + 3 * cs, hx + measures.hubSide, hy + 3 * cs + measures.hubSide, qRgb(0, 0, 0));

    return MaskAsAlpha(sheet, QRect(0, 0, 3 * cs, 3 * cs), QRect(0, 3 * cs, 3 * cs, 3 * cs));
}

void TCross::PaintArm(QImage& sheet, int a) const {
    const int cs = CellSize_;
    const int cx = cs + cs / 2;
    const int cy = 4 * cs + cs / 2;
    std::array<QPoint, 6> p = ArmOutline(cs, a, cx, cy);
    FillPolygon(sheet, p, qRgb(0, 0, 0), qRgb(0, 0, 0));
    for (QPoint& point : p) point.ry() -= 3 * cs;
    FillPolygon(sheet, p, ScaleColour(kTurnstileYellow, 130), kTurnstileYellow);

    // The edges that face down and to the right for this direction; the light
    // comes from the upper left. The edge at the hub stays as it is.
    const QRgb shadow = ScaleColour(kTurnstileYellow, 70);
    const int d = (((a % 32) + 32) % 32) * 360 / 32;
    auto edge = [&](int from, int to) { PenLine(sheet, p[from].x(), p[from].y(), p[to].x(), p[to].y(), shadow); };
    if (d > 270 || d <= 90) edge(0, 1);
    if (d > 225 || d <= 45) edge(1, 2);
    if (d > 180 || d <= 0) edge(2, 3);
    if (d >= 135 && d <= 315) edge(3, 4);
    if (d > 90 && d <= 270) edge(4, 5);
}

const QImage& TCross::Frame(int k) const {
    static const QImage none;
    if (k < 0 || k >= static_cast<int>(frames_.size())) return none;
    QImage& frame = frames_[static_cast<std::size_t>(k)];
    if (frame.isNull()) frame = RenderFrame(k);
    return frame;
}

const QImage& TCross::Bitmap() const {
    const int n = static_cast<int>(frames_.size());
    if (n == 0 || !sheet_.isNull()) return sheet_;
    const int cs = CellSize_;
    sheet_ = MakeBitmap(3 * n * cs, 6 * cs);
    for (int k = 0; k < n; ++k) {
        const QImage& frame = Frame(k);
        for (int y = 0; y < 3 * cs; ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            auto* image = reinterpret_cast<QRgb*>(sheet_.scanLine(y)) + 3 * k * cs;
            auto* mask = reinterpret_cast<QRgb*>(sheet_.scanLine(y + 3 * cs)) + 3 * k * cs;
            for (int x = 0; x < 3 * cs; ++x) {
                const bool opaque = qAlpha(in[x]) != 0;
                image[x] = opaque ? in[x] : qRgb(0, 0, 0);
                mask[x] = opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            }
        }
    }
    return sheet_;
}

void TCross::Draw(QPainter& canvas, int x, int y, int frame) const {
    const int n = static_cast<int>(frames_.size());
    if (n == 0) return;
    const int cs = CellSize_;
    DrawSeeThrough(canvas, x - cs, y - cs, Frame(((frame % n) + n) % n));
}

}  // namespace quendle
