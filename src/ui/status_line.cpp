/*
 * Paints one line of text, left-aligned and vertically centred, on a dark strip of fixed height;
 * SetText repaints only when the text changes.
 */
#include "ui/status_line.h"

#include <QPainter>

namespace quendle {
namespace {

constexpr QRgb kLineColour = qRgb(29, 29, 29);
constexpr QRgb kTextColour = qRgb(254, 201, 18);

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    QFont font("Zozozor");
    font.setPixelSize(17);
    setFont(font);
}

void StatusLine::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(kLineColour));
    p.setPen(QColor(kTextColour));
    p.setFont(font());
    // Ten pixels of margin at each side keep the text off the edges.
    p.drawText(rect().adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter, text_);
}

}  // namespace quendle
