/*
 * Supplies the common frame of the panel dialogs. The constructor makes a modal, frameless dialog
 * of fixed size and keeps the inner rectangle. Subclasses add their lines and buttons through the
 * two factories. Each showing recentres the dialog over the main window, and each paint draws both
 * panels through PaintDialogPanels.
 */
#include "ui/panel_dialog.h"

#include <QLabel>
#include <QPainter>

#include "ui/dialog_panel.h"
#include "ui/dialog_pictures.h"
#include "ui/picture_button.h"

namespace quendle {

// The language index is held by reference, so subclasses always read the current language; that
// int must outlive the dialog.
PanelDialog::PanelDialog(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow,
                         const QString& title, QSize size, QRect inner)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint),
      pictures_(pictures),
      languageIndex_(languageIndex),
      mainWindow_(mainWindow),
      inner_(inner) {
    setModal(true);
    setWindowTitle(title);
    setFixedSize(size);
}

// Parented to the dialog, so Qt deletes the label together with it.
QLabel* PanelDialog::NewTextLabel(const QRect& geometry) {
    auto* label = new QLabel(this);
    label->setGeometry(geometry);
    label->setFont(DialogFont());
    label->setStyleSheet("color: white; background: transparent;");
    return label;
}

PictureButton* PanelDialog::NewButton(const QRect& geometry, const QString& face, bool greyWhenDisabled) {
    auto* button = new PictureButton(this);
    button->setGeometry(geometry);
    // The faces are looked up by name on first use, not here.
    button->SetFaces(pictures_, face, greyWhenDisabled);
    return button;
}

void PanelDialog::showEvent(QShowEvent* event) {
    CentreOverMainWindow(*this, mainWindow_);
    QDialog::showEvent(event);
}

void PanelDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintDialogPanels(p, pictures_, rect(), inner_);
}

}  // namespace quendle
