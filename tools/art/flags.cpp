/*
 * Paints small national flags into a given rectangle with a QPainter, each built from filled
 * rectangles and lines laid out on the flag's own proportions. Two helpers are shared: Bands
 * splits the area into equal horizontal stripes, and Outline draws a translucent black border.
 * Every flag paints its field first and calls Outline last, so the border lies on top.
 */
#include "flags.h"

#include <QPainterPath>

namespace quendle::art::flag {

namespace {

void Bands(QPainter& p, const QRectF& area, std::initializer_list<QColor> colours) {
    // Each band is the area height over the colour count, so three colours on a 30-high area give
    // bands 10 high, painted top to bottom in the order given.
    const double h = area.height() / static_cast<double>(colours.size());
    double y = area.top();
    for (const QColor& c : colours) {
        p.fillRect(QRectF(area.left(), y, area.width(), h), c);
        y += h;
    }
}

void Outline(QPainter& p, const QRectF& area) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 150), 1.0));
    // Widening by half a pixel on each side puts the one-pixel pen entirely on the pixels just
    // outside the area, leaving the flag's own edge uncovered.
    p.drawRect(area.adjusted(-0.5, -0.5, 0.5, 0.5));
}

}  // namespace

void Germany(QPainter& p, const QRectF& area) {
    Bands(p, area, {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)});
    Outline(p, area);
}

void Austria(QPainter& p, const QRectF& area) {
    Bands(p, area, {QColor(200, 16, 46), QColor(255, 255, 255), QColor(200, 16, 46)});
    Outline(p, area);
}

void Switzerland(QPainter& p, const QRectF& area) {
    // Square red field; the white cross's arms are a sixth wider than long.
    p.fillRect(area, QColor(218, 41, 28));
    // Sizes are 32nds of the width alone, so the area is treated as square; each arm is 6 units
    // thick and 20 long.
    const double s = area.width() / 32.0;
    const QPointF c = area.center();
    p.fillRect(QRectF(c.x() - 3 * s, c.y() - 10 * s, 6 * s, 20 * s), Qt::white);
    p.fillRect(QRectF(c.x() - 10 * s, c.y() - 3 * s, 20 * s, 6 * s), Qt::white);
    Outline(p, area);
}

void UnitedStates(QPainter& p, const QRectF& area) {
    const double stripe = area.height() / 13.0;
    for (int i = 0; i < 13; ++i) {
        p.fillRect(QRectF(area.left(), area.top() + i * stripe, area.width(), stripe),
                   i % 2 == 0 ? QColor(178, 34, 52) : QColor(255, 255, 255));
    }
    const QRectF canton(area.left(), area.top(), area.width() * 0.4, stripe * 7);
    p.fillRect(canton, QColor(60, 59, 110));
    // At button size the fifty stars become a grid of white points.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Odd rows shift a quarter column right; the 5.2 divisor and the 0.1 offset keep them
            // inside the canton: the last point of an odd row sits at 4.65 / 5.2, about 0.89 of
            // its width.
            const double x = canton.left() + canton.width() * (col + 0.5 + (row % 2) * 0.25 - 0.1) / 5.2;
            const double y = canton.top() + canton.height() * (row + 0.5) / 4.0;
            p.drawEllipse(QPointF(x, y), 0.6, 0.6);
        }
    }
    Outline(p, area);
}

void UnitedKingdom(QPainter& p, const QRectF& area) {
    // Drawn on the flag's own 60 x 30 grid.
    p.save();
    p.setClipRect(area);
    p.translate(area.topLeft());
    p.scale(area.width() / 60.0, area.height() / 30.0);
    p.fillRect(QRectF(0, 0, 60, 30), QColor(1, 33, 105));
    QPainterPath diagonals;
    diagonals.moveTo(0, 0);
    diagonals.lineTo(60, 30);
    diagonals.moveTo(60, 0);
    diagonals.lineTo(0, 30);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 6));
    p.drawPath(diagonals);
    // The red diagonals are counterchanged: each sits off the centre line.
    p.setPen(QPen(QColor(200, 16, 46), 2));
    // Each red line lies one unit off the true diagonal, which at x 30 passes y 15.
    p.drawLine(QPointF(0, -1), QPointF(30, 14));
    p.drawLine(QPointF(60, 31), QPointF(30, 16));
    p.drawLine(QPointF(61, 0), QPointF(31, 15));
    p.drawLine(QPointF(-1, 30), QPointF(29, 15));
    p.setPen(Qt::NoPen);
    // The 10-wide white cross covers the diagonals' crossing; the 6-wide red cross on top leaves 2
    // units of white on each side.
    p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    p.fillRect(QRectF(27, 0, 6, 30), QColor(200, 16, 46));
    p.fillRect(QRectF(0, 12, 60, 6), QColor(200, 16, 46));
    p.restore();
    Outline(p, area);
}

}  // namespace quendle::art::flag
