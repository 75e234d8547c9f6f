#include "ui/play_field_widget.h"

#include <QMouseEvent>
#include <QPainter>

namespace quendle {

PlayFieldWidget::PlayFieldWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::NoFocus);
}

void PlayFieldWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128));
    if (onPaint) onPaint(p);
}

void PlayFieldWidget::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown) onMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void PlayFieldWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onResize) onResize(size());
}

}  // namespace quendle
