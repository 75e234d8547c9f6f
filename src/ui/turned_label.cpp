#include "ui/turned_label.h"

#include <QPainter>

namespace quendle {

TurnedLabel::TurnedLabel(const QString& text, int pixelSize, QWidget* parent) : QWidget(parent), text_(text) {
    QFont f("Arial");
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(true);
    setFont(f);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TurnedLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Turned, the label's height is the line's length and its width the line's height.
    p.translate(0, height());
    p.rotate(-90);
    const QRect line(0, 0, height(), width());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    p.setPen(Qt::black);  // the raised edge: dark above-left and below-right
    p.drawText(line.translated(-1, -1), flags, text_);
    p.drawText(line.translated(1, 1), flags, text_);
    p.setPen(Qt::white);
    p.drawText(line, flags, text_);
}

}  // namespace quendle
