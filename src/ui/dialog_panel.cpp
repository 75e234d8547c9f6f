#include "ui/dialog_panel.h"

#include <QPainter>
#include <QWidget>

#include "ui/dialog_pictures.h"
#include "ui/yes_no_dialog.h"

namespace quendle {

void PaintDialogPanels(QPainter& p, const DialogPictures& pictures, const QRect& whole, const QRect& inner) {
    const QImage panel = pictures.Get("dialog/panel");
    if (!panel.isNull()) p.drawImage(whole, panel);
    else p.fillRect(whole, QColor(38, 52, 84));
    const QImage innerPicture = pictures.Get("dialog/panel-inner");
    if (!innerPicture.isNull()) p.drawImage(inner, innerPicture);
    else p.fillRect(inner, QColor(20, 30, 56));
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

void CentreOverMainWindow(QWidget& dialog, const QWidget* mainWindow) {
    if (mainWindow == nullptr || !mainWindow->isVisible()) return;
    dialog.move(DialogPosition(mainWindow->frameGeometry(), mainWindow->height(), dialog.frameGeometry().size()));
}

}  // namespace quendle
