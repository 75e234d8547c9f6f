/*
 * Lays a transparent child widget over the play field and draws hint marks on it, leaving the
 * field's own pictures untouched. Each Show or Set method stores its data, shows the overlay and
 * asks for a repaint; Clear empties everything and hides the overlay again. The constructor's
 * event filter on the parent keeps the overlay the same size as the field. Cell positions come
 * from the board's BoardLeft, BoardTop and CellSize, read at paint time, so the marks follow any
 * change in the board layout.
 */
#include "ui/board_marks.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace quendle {
namespace {

const QColor kPathColour(255, 214, 0);
const QColor kLostColour(235, 40, 40);

}  // namespace

BoardMarks::BoardMarks(QWidget* playField, const Board& board) : QWidget(playField), board_(board) {
    // Clicks reach the play field below instead of this overlay.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(playField->rect());
    // Parent resizes arrive through eventFilter, which copies the parent's rect.
    playField->installEventFilter(this);
    // Stays hidden until one of the Show or Set methods has something to draw.
    hide();
}

bool BoardMarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void BoardMarks::ShowPath(std::vector<Cell> path, bool endsWithPush) {
    path_ = std::move(path);
    endsWithPush_ = endsWithPush;
    show();
    update();
}

void BoardMarks::ShowLostBoxes(std::vector<LostBox> boxes) {
    lost_ = std::move(boxes);
    show();
    update();
}

void BoardMarks::ShowMessage(const QString& text) {
    message_ = text;
    show();
    update();
}

void BoardMarks::SetThinking(bool thinking, const QString& sign) {
    thinking_ = thinking;
    thinkingSign_ = sign;
    show();
    update();
}

void BoardMarks::Clear() {
    path_.clear();
    lost_.clear();
    message_.clear();
    thinking_ = false;
    hide();
}

QRect BoardMarks::CellRect(int row, int col) const {
    const int cs = board_.CellSize;
    return {board_.BoardLeft + col * cs, board_.BoardTop + row * cs, cs, cs};
}

void BoardMarks::paintEvent(QPaintEvent*) {
    // With no cell size there is no layout to draw into, and the arrow's unit step would divide by
    // zero.
    if (board_.CellSize <= 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int cs = board_.CellSize;

    // A path of fewer than two cells has no step to draw.
    if (path_.size() > 1) {
        // The line width scales with the cell but is at least 3 pixels: a 40-pixel cell gives 6, a
        // 12-pixel cell gives 3.
        QPen pen(kPathColour, std::max(3, cs / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        QPainterPath walk(CellRect(path_[0].row, path_[0].col).center());
        // The push itself is the arrow: the walk ends where the push begins.
        const std::size_t walkEnd = endsWithPush_ ? path_.size() - 1 : path_.size();
        // For example, a 4-cell path ending in a push gives walkEnd 3, so the line runs through
        // cells 0, 1 and 2, and the arrow covers the step from 2 to 3.
        for (std::size_t i = 1; i < walkEnd; ++i) walk.lineTo(CellRect(path_[i].row, path_[i].col).center());
        painter.drawPath(walk);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kPathColour);
        // Each walked cell after the start gets a dot; the figure's own cell gets none.
        for (std::size_t i = 1; i < walkEnd; ++i)
            painter.drawEllipse(CellRect(path_[i].row, path_[i].col).center(), cs / 6, cs / 6);
        if (endsWithPush_) {
            const Cell from = path_[path_.size() - 2], to = path_.back();
            const QPointF a = CellRect(from.row, from.col).center(), b = CellRect(to.row, to.col).center();
            const QPointF along = (b - a) / cs;  // one cell, as a unit step
            // The step turned a quarter turn, used to give the arrow its width.
            const QPointF side(-along.y(), along.x());
            // The tip lies 0.45 cell past the box cell's centre. In a 40-pixel cell the shaft runs
            // from 12 px past the figure's cell centre to the box centre, 8 px wide. The head runs
            // from the box centre to 18 px past it, 24 px wide.
            const QPointF tip = b + along * (cs * 0.45);
            painter.setPen(QPen(QColor(60, 40, 0), 2));
            painter.setBrush(kPathColour);
            const QPointF shaft = a + along * (cs * 0.3);
            const QPointF head = tip - along * (cs * 0.45);
            // The seven corners go up one side of the shaft, around the head through the tip, and
            // back down the other side.
            const QPolygonF arrow{shaft + side * (cs * 0.1), head + side * (cs * 0.1), head + side * (cs * 0.3), tip,
                                  head - side * (cs * 0.3),  head - side * (cs * 0.1), shaft - side * (cs * 0.1)};
            painter.drawPolygon(arrow);
        }
    }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kLostColour, std::max(3, cs / 8)));
    // The 2-pixel inset keeps each red outline inside its own cell.
    for (const LostBox& box : lost_) painter.drawRect(CellRect(box.row, box.col).adjusted(2, 2, -2, -2));

    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    // Wraps the text within the width minus 20 px on each side and pads it 10 by 6 px. It then
    // centres the box across the overlay and puts it 8 px from the bottom or the top edge.
    const auto label = [&](const QString& text, Qt::Alignment where) {
        QRect box = painter.fontMetrics().boundingRect(rect().adjusted(20, 0, -20, 0), Qt::TextWordWrap, text);
        box.adjust(-10, -6, 10, 6);
        box.moveLeft((width() - box.width()) / 2);
        if (where & Qt::AlignBottom)
            box.moveBottom(height() - 8);
        else
            box.moveTop(8);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 20, 30, 215));
        painter.drawRoundedRect(box, 8, 8);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, text);
    };
    // The message goes at the foot and the thinking sign at the top, so both can show at once.
    if (!message_.isEmpty()) label(message_, Qt::AlignBottom);
    if (thinking_) label(thinkingSign_, Qt::AlignTop);
}

}  // namespace quendle
