/*
 * Draws bevelled button faces with Qt's painter. Bevelled paints, in order, the frame, the shaded
 * body, a light rim, the caller's content, a gloss and, for hot faces, a ring, all in face units
 * scaled by scale. Finish then turns the result into a 24-bit picture, or into a grey palette
 * picture when disabled. PaintedFace and ButtonFace give the square standard face, while the arrow
 * and unsolved faces choose their own sizes.
 */
#include "faces.h"

#include <QLinearGradient>
#include <QPainter>

#include "colour.h"

namespace quendle::art {

namespace {

// Moves each channel towards 1 by the given fraction: 0 keeps it, 1 gives white, and red 0.5 with
// 0.18 gives 0.59.
QColor Lighter(QColor c, double towardsWhite) {
    return QColor::fromRgbF(static_cast<float>(c.redF() + (1 - c.redF()) * towardsWhite),
                            static_cast<float>(c.greenF() + (1 - c.greenF()) * towardsWhite),
                            static_cast<float>(c.blueF() + (1 - c.blueF()) * towardsWhite));
}

// Multiplies each channel, so a factor below 1 darkens.
QColor Darker(QColor c, double factor) {
    return QColor::fromRgbF(static_cast<float>(c.redF() * factor), static_cast<float>(c.greenF() * factor),
                            static_cast<float>(c.blueF() * factor));
}

// Frame, body and gloss of a button of any size; paint draws its content
// between body and gloss. Everything is drawn in the face's own units, so a
// larger scale gives the same face with more pixels.
QImage Bevelled(QSize size, QColor base, FaceState state, double radius, int scale,
                const std::function<void(QPainter&)>& paint) {
    // Only hot faces get a lighter body.
    const QColor body = state == FaceState::Hot ? Lighter(base, 0.18) : base;
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // The dark fill stays visible as the frame around and outside the rounded body.
    image.fill(Darker(base, 0.32));
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    // Half-unit offsets put strokes on pixel centres at scale 1.
    const QRectF outer(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    const QRectF inner = outer.adjusted(1.0, 1.0, -1.0, -1.0);

    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0.0, Lighter(body, 0.45));
    shade.setColorAt(0.45, body);
    shade.setColorAt(1.0, Darker(body, 0.62));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(inner, radius, radius);

    // A thin light rim above, a dark one below: the face stands out.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
    // The rim is inset by half a unit and its radius shrinks by the same amount, so it follows the
    // body's curve.
    p.drawRoundedRect(inner.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);

    // Content goes after the rim and before the gloss, so the gloss lies over it.
    paint(p);

    // Gloss over the upper half.
    QLinearGradient gloss(0, inner.top(), 0, inner.top() + inner.height() * 0.5);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    const QRectF shine(inner.left() + 2, inner.top() + 1.5, inner.width() - 4, inner.height() * 0.46);
    p.drawRoundedRect(shine, radius - 1, radius - 1);

    // The hot ring is drawn last, above the gloss.
    if (state == FaceState::Hot) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 236, 150, 230), 1.6));
        p.drawRoundedRect(inner.adjusted(0.8, 0.8, -0.8, -0.8), radius - 0.8, radius - 0.8);
    }
    p.end();
    return image;
}

QImage Finish(const QImage& image, FaceState state) {
    // Because the frame fill is opaque, converting to RGB888 loses no visible transparency.
    return state == FaceState::Disabled ? MakeDisabled(image) : image.convertToFormat(QImage::Format_RGB888);
}

void DrawPictogram(QPainter& p, const QPainterPath& path, QColor base, double scale) {
    p.save();
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 95));
    // The shadow is drawn first, offset down and right by (1, 1.6), so the white shape covers most
    // of it.
    p.drawPath(path.translated(1.0, 1.6));
    p.setBrush(QColor(255, 255, 255));
    p.setPen(QPen(Darker(base, 0.45), 1.0));
    p.drawPath(path);
    p.restore();
}

}  // namespace

QImage ButtonFace(QColor base, const QPainterPath& pictogram, FaceState state, int scale) {
    // Scale 1.0 here because Bevelled's painter is already scaled.
    return PaintedFace(
        base, [&](QPainter& p) { DrawPictogram(p, pictogram, base, 1.0); }, state, scale);
}

QImage PaintedFace(QColor base, const std::function<void(QPainter&)>& paint, FaceState state, int scale) {
    // Disabled faces are drawn as at rest and then greyed by Finish, so they never show the hot
    // lightening or ring.
    const FaceState look = state == FaceState::Disabled ? FaceState::Rest : state;
    return Finish(Bevelled(QSize(kFaceSize, kFaceSize), base, look, 6.0, scale, paint), state);
}

QImage LevelArrowFace(bool up, FaceState state, int scale) {
    const QColor gold(236, 178, 22);
    const QImage image = Bevelled(QSize(17, 13), gold, state, 2.5, scale, [&](QPainter& p) {
        QPolygonF triangle;
        if (up) {
            // The apex sits at x 8.5, the middle of the 17-unit width.
            triangle << QPointF(8.5, 3.0) << QPointF(13.0, 9.5) << QPointF(4.0, 9.5);
        } else {
            triangle << QPointF(8.5, 10.0) << QPointF(13.0, 3.5) << QPointF(4.0, 3.5);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(92, 46, 8));
        p.drawPolygon(triangle);
    });
    return Finish(image, state);
}

QImage UnsolvedFace(bool up, FaceState state, int scale) {
    const QColor orange(222, 94, 30);
    const QImage image = Bevelled(QSize(25, 25), orange, state, 4.0, scale, [&](QPainter& p) {
        // Two chevrons: skip ahead to the next level still to be solved.
        QPainterPath chevrons;
        // Two chevrons 7 units apart, each 6 units high.
        for (const double y : {8.0, 15.0}) {
            chevrons.moveTo(6.5, y + 4.0);
            chevrons.lineTo(12.5, y - 2.0);
            chevrons.lineTo(18.5, y + 4.0);
        }
        if (!up) {
            // Maps y to 25 − y, mirroring inside the 25-unit face, so a point at y 6 moves to 19.
            QTransform flip(1, 0, 0, -1, 0, 25);
            chevrons = flip.map(chevrons);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 90), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The shadow copy is shifted by (0.6, 1.0) and drawn before the white chevrons.
        p.drawPath(chevrons.translated(0.6, 1.0));
        p.setPen(QPen(QColor(255, 255, 255), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(chevrons);
    });
    return Finish(image, state);
}

}  // namespace quendle::art
