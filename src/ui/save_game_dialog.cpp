/*
 * Asks for a game name in a panel dialog. Execute fills the field, shows the dialog modally and
 * keeps a pointer to the caller's string only while it runs. The OK button goes through exitClick,
 * which asks the optional name check and writes the field back only when the check passes. Keys
 * typed in the field stay text, while Return, Enter, J, Y, Escape and N pressed elsewhere end the
 * dialog without touching the name.
 */
#include "ui/save_game_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "ui/dialog_panel.h"
#include "ui/dialog_pictures.h"
#include "ui/messages.h"
#include "ui/picture_button.h"

namespace quendle {
namespace {

// Top-left of the inner panel; the label and the field are placed relative to it.
constexpr QPoint kInner(12, 12);

}  // namespace

TSaveGameDlg::TSaveGameDlg(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow)
    : PanelDialog(pictures, languageIndex, mainWindow, "Quendle - Save game", QSize(357, 187),
                  QRect(kInner, QSize(333, 105))) {
    AskLabel = NewTextLabel(QRect(kInner + QPoint(12, 12), QSize(309, 38)));
    AskLabel->setWordWrap(true);

    NameEdit = new QLineEdit(this);
    NameEdit->setGeometry(QRect(kInner + QPoint(12, 63), QSize(309, 26)));
    NameEdit->setFrame(false);
    NameEdit->setFont(DialogFont());
    NameEdit->setStyleSheet("color: black; background: white;");
    // Lets eventFilter see the field's keys before the field does.
    NameEdit->installEventFilter(this);

    CancelBtn = NewButton(QRect(240, 128, 50, 50), "buttons/cancel");
    connect(CancelBtn, &QAbstractButton::clicked, this, [this] { done(kCancel); });

    OKBtn = NewButton(QRect(296, 127, 50, 50), "buttons/ok");
    connect(OKBtn, &QAbstractButton::clicked, this, [this] { exitClick(); });
}

int TSaveGameDlg::Execute(QString& gameName) {
    // Set before exec and cleared after it, so exitClick writes only into a string that is still
    // alive.
    gameName_ = &gameName;
    NameEdit->setText(gameName);
    const int l = languageIndex_;
    AskLabel->setText(
        InLanguage(l, "Unter welchem Namen soll ich das Spiel speichern?", "Enter the name of the game to save!"));
    OKBtn->setToolTip(InLanguage(l, "Name akzeptieren", "Accept name"));
    // The cancel button shows no hint.
    const int result = exec();
    gameName_ = nullptr;
    // Any other result, such as closing the window, becomes kCancel.
    return result == kOk ? kOk : kCancel;
}

void TSaveGameDlg::exitClick() {
    const QString typed = NameEdit->text();
    // With no check set, any name is accepted, an empty one included.
    if (nameCheck_ && !nameCheck_(typed)) {
        NameEdit->setFocus();
        return;
    }
    if (gameName_ != nullptr) *gameName_ = typed;
    done(kOk);
}

void TSaveGameDlg::showEvent(QShowEvent* event) {
    PanelDialog::showEvent(event);
    // Focus goes to the field on showing, so the player can type at once.
    NameEdit->setFocus();
}

void TSaveGameDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_J:
        case Qt::Key_Y:
            done(kOk);
            return;
        case Qt::Key_Escape:
        case Qt::Key_N:
            done(kCancel);
            return;
        default:
            event->ignore();
    }
}

bool TSaveGameDlg::eventFilter(QObject* watched, QEvent* event) {
    // Keys typed into the name field are text: Enter and Escape do not end
    // the dialog from there, so a name is never taken by accident.
    if (watched == NameEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) return true;
    }
    // All other events, and every other key in the field, take the normal way.
    return QDialog::eventFilter(watched, event);
}

}  // namespace quendle
