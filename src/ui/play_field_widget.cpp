/*
 * Shows a canvas kept in device pixels inside a widget measured in logical pixels. Resizes report
 * the device size, mouse presses and left-button releases report device coordinates, and
 * WidgetArea converts a canvas area back to widget coordinates for repainting.
 */
#include "ui/play_field_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace quendle {

PlayFieldWidget::PlayFieldWidget(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted from the canvas; nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The canvas is not owned; it must stay valid until it is replaced or the widget is gone.
void PlayFieldWidget::SetCanvas(const QImage* canvas) {
    canvas_ = canvas;
    update();
}

QSize PlayFieldWidget::DeviceSize() const {
    const qreal ratio = devicePixelRatioF();
    // At ratio 1.5, a width of 801 gives qRound(1201.5) = 1202 device pixels.
    return {qRound(width() * ratio), qRound(height() * ratio)};
}

QRect PlayFieldWidget::WidgetArea(const QRect& canvasArea) const {
    const qreal ratio = devicePixelRatioF();
    const QRectF area(canvasArea.x() / ratio, canvasArea.y() / ratio, canvasArea.width() / ratio,
                      canvasArea.height() / ratio);
    // Rounded outward so that partly covered pixels are repainted too: canvas x 3 at ratio 2 is
    // 1.5 and starts the area at 1.
    return area.toAlignedRect();
}

void PlayFieldWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Black shows while there is no canvas.
    painter.fillRect(event->rect(), Qt::black);
    if (!canvas_ || canvas_->isNull()) return;
    // Canvas pixels map one to one onto device pixels.
    const qreal ratio = devicePixelRatioF();
    const QRectF target(event->rect());
    // At ratio 2, the widget area (10, 10, 5, 5) reads canvas pixels (20, 20, 10, 10).
    const QRectF source(target.x() * ratio, target.y() * ratio, target.width() * ratio, target.height() * ratio);
    painter.drawImage(target, *canvas_, source);
}

void PlayFieldWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit Resized(DeviceSize());
}

}  // namespace quendle

namespace quendle {

void PlayFieldWidget::mousePressEvent(QMouseEvent* event) {
    // Every button reports a press, in device pixels like the canvas.
    const QPoint at = (event->position() * devicePixelRatioF()).toPoint();
    emit MouseDown(at.x(), at.y());
}

}  // namespace quendle

namespace quendle {

void PlayFieldWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button reports a release.
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = (event->position() * devicePixelRatioF()).toPoint();
    emit MouseUp(at.x(), at.y());
}

}  // namespace quendle
