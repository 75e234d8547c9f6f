#include "dialog_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "colour.h"
#include "flags.h"
#include "noise.h"
#include "textures.h"

namespace quendle::art {

namespace {

// Position across a panel tile drawn at `scale`, in [0, 1).
double U(int v, int scale) {
    return v / static_cast<double>(kPanelTile * scale);
}

const QColor kFlagButton(70, 96, 142);

// The crate on its destination, the game in one picture; drawn into a
// 100 x 100 box so that the emblem and the icon share it.
void DrawCrateScene(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The destination: a metal plate with its orange frame.
    const QRectF plate(6, 62, 88, 32);
    QLinearGradient metal(0, plate.top(), 0, plate.bottom());
    metal.setColorAt(0, QColor(196, 200, 208));
    metal.setColorAt(1, QColor(120, 126, 136));
    p.setPen(QPen(QColor(60, 62, 70), 2));
    p.setBrush(metal);
    p.drawRoundedRect(plate, 6, 6);
    p.setPen(QPen(QColor(246, 140, 30), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(7, 6, -7, -6), 3, 3);

    // The crate: planks of light wood, bars across, dark edges.
    const QRectF crate(20, 10, 60, 64);
    static const QImage planks = LightWoodAlongY();
    static const QImage bars = LightWoodAlongX();
    p.save();
    QPainterPath outline;
    outline.addRoundedRect(crate, 4, 4);
    p.setClipPath(outline);
    p.drawImage(crate, planks, QRectF(0, 120, 70, 75));
    p.setPen(QPen(QColor(96, 58, 26), 1.6));
    for (int i = 1; i < 4; ++i) {
        const double x = crate.left() + crate.width() * i / 4.0;
        p.drawLine(QPointF(x, crate.top()), QPointF(x, crate.bottom()));
    }
    for (const double y : {crate.top() + 2.0, crate.bottom() - 14.0}) {
        const QRectF bar(crate.left(), y, crate.width(), 12);
        p.drawImage(bar, bars, QRectF(200, 20, 300, 60));
        p.setPen(QPen(QColor(255, 236, 190, 180), 1.4));
        p.drawLine(bar.topLeft() + QPointF(0, 0.7), bar.topRight() + QPointF(0, 0.7));
        p.setPen(QPen(QColor(80, 44, 16), 1.4));
        p.drawLine(bar.bottomLeft(), bar.bottomRight());
    }
    p.restore();
    p.setPen(QPen(QColor(70, 40, 16), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(crate, 4, 4);

    // The mark a crate wears when it stands on its destination.
    static const QImage mark = DestinationMark();
    p.drawImage(QRectF(33, 28, 34, 26), mark);
}

}  // namespace

QImage OuterPanel(int scale) {
    // Blue slate with soft clouds and a hint of brushing.
    return MakeRgb(kPanelTile * scale, kPanelTile * scale, [scale](int x, int y) {
        const double cloud = 0.5 + 0.5 * Fbm(U(x, scale) * 3, U(y, scale) * 3, 3, 3, 4, 2001);
        const double brush = Fbm(U(x, scale) * 2, U(y, scale) * 64, 2, 64, 2, 2002);
        return Scale(Mix({44, 66, 104}, {74, 102, 146}, cloud), 1.0 + 0.05 * brush);
    });
}

QImage InnerPanel(int scale) {
    // Darker and calmer, so that white text on it reads well.
    return MakeRgb(kPanelTile * scale, kPanelTile * scale, [scale](int x, int y) {
        const double cloud = 0.5 + 0.5 * Fbm(U(x, scale) * 2, U(y, scale) * 2, 2, 2, 4, 2101);
        const double grain = Hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 2102) - 0.5;
        return Scale(Mix({16, 28, 56}, {34, 52, 90}, cloud), 1.0 + 0.04 * grain);
    });
}

QImage GermanFlagsFace(FaceState state, int scale) {
    return PaintedFace(
        kFlagButton,
        [](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing, false);
            flag::Germany(p, QRectF(6, 6, 38, 21));
            flag::Austria(p, QRectF(6, 30, 21, 14));
            flag::Switzerland(p, QRectF(30, 30, 14, 14));
            p.setRenderHint(QPainter::Antialiasing, true);
        },
        state, scale);
}

QImage EnglishFlagsFace(FaceState state, int scale) {
    return PaintedFace(
        kFlagButton,
        [](QPainter& p) {
            flag::UnitedStates(p, QRectF(6, 6, 38, 20));
            flag::UnitedKingdom(p, QRectF(6, 28, 38, 19));
        },
        state, scale);
}

QImage Emblem(int scale) {
    // Drawn with transparency first; then every pixel becomes either fully
    // opaque or pure fuchsia, so no pink fringe shows around the picture.
    QImage art(105 * scale, 77 * scale, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    QPainter p(&art);
    p.scale(scale, scale);
    p.translate(14, 0);
    p.scale(0.77, 0.77);
    DrawCrateScene(p);
    p.resetTransform();
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor sparkle(255, 226, 80);
    for (const auto& [c, r] :
         {std::pair{QPointF(11, 14), 8.0}, std::pair{QPointF(94, 22), 6.0}, std::pair{QPointF(97, 58), 4.5}}) {
        QPainterPath star;
        star.moveTo(c + QPointF(0, -r));
        star.quadTo(c, c + QPointF(r, 0));
        star.quadTo(c, c + QPointF(0, r));
        star.quadTo(c, c + QPointF(-r, 0));
        star.quadTo(c, c + QPointF(0, -r));
        p.setBrush(QColor(120, 70, 0, 150));
        p.drawPath(star.translated(0.8, 0.8));
        p.setBrush(sparkle);
        p.drawPath(star);
    }
    p.end();

    // Edges are blended with the dark panel colour they will stand on.
    const Colour panel{30, 44, 76};
    QImage result(art.size(), QImage::Format_RGB888);
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            const QColor c = QColor::fromRgba(art.pixel(x, y));
            const double a = c.alphaF();
            if (a < 0.5) {
                result.setPixel(x, y, qRgb(255, 0, 255));
            } else {
                const Colour own{c.redF() * 255.0, c.greenF() * 255.0, c.blueF() * 255.0};
                result.setPixel(x, y, ToRgb(Mix(panel, own, a)));
            }
        }
    }
    return result;
}

QImage AppIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.scale(size / 100.0, size / 100.0);
    DrawCrateScene(p);
    return icon;
}

}  // namespace quendle::art
