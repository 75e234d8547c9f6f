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

void PlayFieldWidget::SetCanvas(const QImage* canvas) {
    canvas_ = canvas;
    update();
}

void PlayFieldWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    if (canvas_ && !canvas_->isNull())
        painter.drawImage(event->rect().topLeft(), *canvas_, event->rect());
}

void PlayFieldWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit Resized(event->size());
}

}  // namespace quendle

namespace quendle {

void PlayFieldWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
}

}  // namespace quendle

namespace quendle {

void PlayFieldWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    emit MouseUp(at.x(), at.y());
}

}  // namespace quendle
