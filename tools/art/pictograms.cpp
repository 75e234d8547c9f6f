/*
 * Builds the white button symbols as filled QPainterPaths on a 50 by 50 grid, combining circles,
 * polygons, rounded rectangles and stroked lines by union and subtraction. Line-like parts go
 * through Stroke, so every result is an area to fill, not a line to draw. Subtracting a shape
 * punches a hole through to the face behind, which makes the cut-out plus, the film window and the
 * gaps between overlapping parts.
 */
#include "pictograms.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace quendle::art::pictogram {

namespace {

// Turns a line into the area a pen of that width would cover, with round joins; simplified()
// merges the stroker's overlapping pieces into one outline.
QPainterPath Stroke(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    // closeSubpath joins the last point to the first, so stroking such a polygon, as LoadGame
    // does, runs round the whole outline.
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath Circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath Rect(double x, double y, double w, double h, double radius = 0) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

// An arc of a circle around (cx, cy) from one angle to another (degrees,
// counter-clockwise from three o'clock, as Qt counts them).
QPainterPath Arc(double cx, double cy, double r, double start, double sweep) {
    QPainterPath path;
    const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
    return path;
}

QPointF OnCircle(double cx, double cy, double r, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    // The sine is subtracted because screen y grows downward, matching Qt's counter-clockwise
    // angles: OnCircle(25, 25, 10, 90) is (25, 15), straight above the centre.
    return {cx + r * std::cos(a), cy - r * std::sin(a)};
}

}  // namespace

QPainterPath NewGame() {
    // A fresh sheet with a plus cut out of it.
    QPainterPath sheet = Polygon({{14, 10}, {30, 10}, {37, 17}, {37, 40}, {14, 40}});
    QPainterPath fold = Polygon({{29, 11}, {36, 18}, {29, 18}});
    // Cuts the fold triangle and a 1.5-wide strip along the slanted edge out of the sheet.
    sheet = sheet.subtracted(fold.united(Stroke(Polygon({{29, 10}, {37, 18}}), 1.5)));
    const QPainterPath plus = Rect(23.5, 20, 4, 15).united(Rect(18, 25.5, 15, 4));
    return sheet.subtracted(plus);
}

QPainterPath LoadGame() {
    // An open folder.
    QPainterPath back = Polygon({{10, 15}, {19, 15}, {22, 18}, {36, 18}, {36, 23}, {10, 23}});
    QPainterPath front = Polygon({{15, 24}, {41, 24}, {35, 38}, {9, 38}});
    QPainterPath body = Rect(10, 20, 26, 18, 1.5);
    // Subtracting a 3-wide stroke round the front flap's outline opens a 1.5-unit gap in the back
    // and body, so the flap added afterwards stands apart.
    QPainterPath folder = back.united(body).subtracted(Stroke(Polygon({{15, 24}, {41, 24}, {35, 38}, {9, 38}}), 3.0));
    return folder.united(front);
}

QPainterPath Restart() {
    // A circular arrow going round anticlockwise, its head pointing into the gap.
    const QPainterPath ring = Stroke(Arc(25, 25, 10.5, 100, 280), 5.0, Qt::FlatCap);
    const QPainterPath head =
        Polygon({OnCircle(25, 25, 3.5, 20), OnCircle(25, 25, 17.5, 20), OnCircle(25, 25, 10.5, 58)});
    return ring.united(head);
}

QPainterPath NextLevel() {
    QPainterPath first = Polygon({{11, 14}, {25, 25}, {11, 36}});
    QPainterPath second = Polygon({{23, 14}, {37, 25}, {23, 36}});
    return first.united(second).united(Rect(36.5, 14, 4, 22, 1));
}

QPainterPath Undo() {
    // A hooked arrow that turns back to the left.
    QPainterPath hook;
    hook.moveTo(34, 37);
    hook.cubicTo(40, 28, 38, 17, 24, 17);
    hook.lineTo(19, 17);
    QPainterPath line = Stroke(hook, 5.0, Qt::FlatCap);
    QPainterPath head = Polygon({{9, 17}, {20, 8.5}, {20, 25.5}});
    // The head's base at x 20 overlaps the line's end at 19 so they join; the circle, radius 2.5
    // or half the line width, rounds the flat start.
    return line.united(head).united(Circle({34, 37}, 2.5));
}

QPainterPath Film() {
    QPainterPath strip = Rect(10, 12, 30, 26, 2);
    for (int i = 0; i < 5; ++i) {
        strip = strip.subtracted(Rect(12.5 + i * 5.5, 14, 3, 3, 0.5));
        strip = strip.subtracted(Rect(12.5 + i * 5.5, 33, 3, 3, 0.5));
    }
    strip = strip.subtracted(Rect(13, 19, 24, 12, 1));
    return strip.united(Polygon({{21, 20.5}, {30, 25}, {21, 29.5}}));
}

QPainterPath Options() {
    // A cog wheel with eight teeth.
    QPainterPath gear = Circle({25, 25}, 10.5);
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(25, 25);
        t.rotate(i * 45.0);
        // The transform rotates the tooth about the origin, then moves it to the centre; each
        // tooth spans 7 to 15 units out, overlapping the body of radius 10.5.
        gear = gear.united(t.map(Rect(-3.2, -15, 6.4, 8, 1.2)));
    }
    return gear.subtracted(Circle({25, 25}, 4.5));
}

QPainterPath Info() {
    QPainterPath dot = Circle({25.5, 13.5}, 3.6);
    QPainterPath stem = Rect(22, 20, 7, 17, 1.5).united(Rect(19, 20, 8, 3.5, 1)).united(Rect(19, 34, 13, 3.5, 1));
    return dot.united(stem);
}

QPainterPath Help() {
    QPainterPath curve;
    curve.moveTo(17.5, 19);
    curve.cubicTo(17.5, 9.5, 32.5, 9.5, 32.5, 18.5);
    curve.cubicTo(32.5, 24.5, 25, 24, 25, 30.5);
    return Stroke(curve, 5.5).united(Circle({25, 37.5}, 3.3));
}

QPainterPath Exit() {
    // The power sign: an open ring and a bar through its gap.
    QPainterPath ring = Stroke(Arc(25, 26.5, 11, 125, 290), 4.8);
    return ring.united(Rect(22.6, 9, 4.8, 16, 2.4));
}

QPainterPath Tick() {
    QPainterPath tick;
    tick.moveTo(13, 26);
    tick.lineTo(21.5, 34.5);
    tick.lineTo(37.5, 15.5);
    return Stroke(tick, 7.0);
}

QPainterPath Cross() {
    QPainterPath a;
    a.moveTo(16, 16);
    a.lineTo(34, 34);
    QPainterPath b;
    b.moveTo(34, 16);
    b.lineTo(16, 34);
    return Stroke(a, 7.0).united(Stroke(b, 7.0));
}

QPainterPath Language() {
    // Two speech bubbles, one talking back to the other.
    QPainterPath left = Rect(8, 10, 24, 15, 5).united(Polygon({{12, 23}, {18, 23}, {11, 30}}));
    QPainterPath right = Rect(19, 22, 23, 14, 5).united(Polygon({{36, 34}, {31, 34}, {38, 41}}));
    // The 4-wide stroke of the right bubble's outline reaches 2 units outside it, so subtracting
    // it from the left bubble leaves a 2-unit gap where they overlap.
    QPainterPath gap = Stroke(right, 4.0);
    QPainterPath result = left.subtracted(gap).united(right);
    for (int i = 0; i < 3; ++i) result = result.subtracted(Circle({24.5 + i * 6.0, 29}, 1.6));
    return result;
}

QPainterPath Sound() {
    QPainterPath speaker = Polygon({{9, 20}, {15, 20}, {23, 12}, {23, 38}, {15, 30}, {9, 30}});
    speaker = speaker.united(Stroke(Arc(24, 25, 6.5, -45, 90), 3.2));
    speaker = speaker.united(Stroke(Arc(24, 25, 12.5, -50, 100), 3.2));
    return speaker;
}

QPainterPath Music() {
    // Two quavers joined by a beam.
    QPainterPath head1;
    head1.addEllipse(QPointF(0, 0), 5.2, 3.8);
    QPainterPath head2 = head1;
    QTransform t1;
    t1.translate(16.5, 35);
    t1.rotate(-25);
    // Translate then rotate turns each head about its own centre before moving it into place.
    QTransform t2;
    t2.translate(33.5, 31.5);
    t2.rotate(-25);
    QPainterPath notes = t1.map(head1).united(t2.map(head2));
    notes = notes.united(Rect(19.8, 14, 3, 21));
    notes = notes.united(Rect(36.8, 10.5, 3, 21));
    // The beam rises 3.5 from left to right, as the second head sits 3.5 higher (31.5 against 35).
    notes = notes.united(Polygon({{19.8, 13}, {39.8, 9.5}, {39.8, 15.5}, {19.8, 19}}));
    return notes;
}

QPainterPath Background() {
    // A framed landscape: the picture behind the play.
    QPainterPath frame = Rect(9, 12, 32, 26, 2).subtracted(Rect(12.5, 15.5, 25, 19, 0.5));
    QPainterPath hills = Polygon({{12.5, 34.5}, {21, 23}, {26, 29}, {30, 25}, {37.5, 34.5}});
    return frame.united(hills).united(Circle({32, 20.5}, 2.8));
}

QPainterPath Hint() {
    // A light bulb with three rays.
    QPainterPath bulb = Circle({25, 21}, 9.5).united(Polygon({{18.5, 26}, {31.5, 26}, {29, 33}, {21, 33}}));
    QPainterPath base = Rect(20.5, 34.5, 9, 2.5, 1).united(Rect(21.5, 38.5, 7, 2.5, 1));
    QPainterPath rays;
    rays.moveTo(9, 21);
    rays.lineTo(12.5, 21);
    rays.moveTo(41, 21);
    rays.lineTo(37.5, 21);
    rays.moveTo(13.5, 9.5);
    rays.lineTo(16, 12);
    rays.moveTo(36.5, 9.5);
    rays.lineTo(34, 12);
    return bulb.united(base).united(Stroke(rays, 2.6));
}

QPainterPath Collections() {
    // Three boxes stacked: the many levels of a collection.
    QPainterPath boxes;
    // Two boxes side by side and one above between them; each is a frame with a bar across its
    // inside, all united into one path.
    for (const QPointF at : {QPointF(10, 27), QPointF(26, 27), QPointF(18, 11)}) {
        QPainterPath box = Rect(at.x(), at.y(), 14, 13, 1.5);
        box = box.subtracted(Rect(at.x() + 2.5, at.y() + 2.5, 9, 8, 0.5));
        box = box.united(Rect(at.x() + 2.5, at.y() + 5.5, 9, 2, 0));
        boxes = boxes.united(box);
    }
    return boxes;
}

}  // namespace quendle::art::pictogram
