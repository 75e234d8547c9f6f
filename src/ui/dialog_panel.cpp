#include "ui/dialog_panel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "ui/dialog_pictures.h"
#include "ui/yes_no_dialog.h"

namespace quendle {

void PaintDialogPanels(QPainter& p, const DialogPictures& pictures, const QRect& whole, const QRect& inner) {
    // The panel pictures are tiles, repeated over the area.
    pictures.PaintTiled(p, whole, "dialog/panel", QColor(38, 52, 84));
    pictures.PaintTiled(p, inner, "dialog/panel-inner", QColor(20, 30, 56));
    p.setPen(QColor(255, 255, 255, 90));
    p.drawLine(inner.topLeft(), inner.topRight());
    p.drawLine(inner.topLeft(), inner.bottomLeft());
    p.setPen(QColor(0, 0, 0, 120));
    p.drawLine(inner.bottomLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomRight());
}

QFont DialogFont() {
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

void FitTextToWidth(QLabel& label) {
    QFont font = DialogFont();
    for (int size = font.pixelSize(); size > 8; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(label.text()) <= label.width()) break;
    }
    label.setFont(font);
}

void PlaceDialog(QWidget& dialog, QPoint at) {
    dialog.move(at);
}

QSize DialogFrameSize(const QWidget& dialog) {
    // A hidden dialog's frame, as a window manager last reported it, can be
    // stale or empty; the dialogs are borderless, so their frame is at least
    // their own size.
    return dialog.frameGeometry().size().expandedTo(dialog.size());
}

void CentreOverMainWindow(QWidget& dialog, const QWidget* mainWindow) {
    if (mainWindow == nullptr || !mainWindow->isVisible()) return;
    PlaceDialog(dialog, DialogPosition(mainWindow->frameGeometry(), mainWindow->height(), DialogFrameSize(dialog)));
}

}  // namespace quendle
