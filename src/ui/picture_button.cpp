#include "ui/picture_button.h"

#include <QPainter>

namespace quendle {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);  // the keys belong to the game, not to the buttons
}

void PictureButton::SetFaces(const QImage& rest, const QImage& active, const QImage& disabled) {
    rest_ = rest;
    active_ = active.isNull() ? rest : active;
    disabled_ = disabled;
    if (disabled_.isNull() && !rest_.isNull()) disabled_ = rest_.convertToFormat(QImage::Format_Grayscale8);
    update();
}

QSize PictureButton::sizeHint() const {
    return rest_.isNull() ? QSize(50, 50) : rest_.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& face = !isEnabled() ? disabled_ : (hovered_ || isDown()) ? active_ : rest_;
    if (face.isNull()) {
        p.fillRect(rect(), isEnabled() ? QColor(90, 90, 110) : QColor(60, 60, 60));
        return;
    }
    // A pressed button sinks by a pixel.
    const QPoint offset = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    // At a fractional screen ratio the face's pixels do not meet the screen's
    // one to one: filter them rather than dropping rows.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(offset, size()), face);
}

void PictureButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace quendle
