/*
 * A message box with a yes button and a no button. Ask takes a message from the table by its
 * number, and AskText takes a given text; both remember the number. Show runs Activate to set the
 * text and whether the no button shows, then maps the result to kYes or kNo. The button mode and
 * the text persist from one showing to the next.
 */
#include "ui/yes_no_dialog.h"

#include <QKeyEvent>
#include <QLabel>

#include "ui/dialog_panel.h"
#include "ui/dialog_pictures.h"
#include "ui/messages.h"
#include "ui/picture_button.h"

namespace quendle {

// Centres the dialog horizontally on the main frame and vertically on its client area, which is
// taken to end at the frame's bottom. With frame top 0 and height 700, client height 660 and
// dialog height 158, top is 700 - 409 = 291, so the dialog's centre at 370 meets the client area's
// centre.
QPoint DialogPosition(const QRect& mainFrame, int mainClientHeight, const QSize& dialogFrame) {
    const int left = mainFrame.left() + (mainFrame.width() - dialogFrame.width()) / 2;
    const int top = mainFrame.top() + mainFrame.height() - (mainClientHeight + dialogFrame.height()) / 2;
    return {left, top};
}

TYesNoDlg::TYesNoDlg(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow)
    : PanelDialog(pictures, languageIndex, mainWindow, "Quendle - Message", QSize(319, 158), QRect(11, 12, 298, 77)) {
    text_ = new QLabel(this);
    text_->setGeometry(11, 12, 298, 77);
    text_->setAlignment(Qt::AlignCenter);
    text_->setWordWrap(true);
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(16);
    font.setBold(true);
    text_->setFont(font);
    text_->setStyleSheet("color: white; background: transparent;");

    noButton_ = NewButton(QRect(204, 100, 50, 50), "buttons/cancel");
    connect(noButton_, &QAbstractButton::clicked, this, [this] { done(kNo); });

    yesButton_ = NewButton(QRect(260, 100, 50, 50), "buttons/ok");
    connect(yesButton_, &QAbstractButton::clicked, this, [this] { done(kYes); });
}

int TYesNoDlg::Ask(int number) {
    messageNumber_ = number;
    Message m;
    // The buttons come from the table entry in language 0; an unknown number leaves the mode from
    // before.
    if (TableMessage(number, 0, m)) buttonMode_ = static_cast<int>(m.buttons);
    return Show();
}

int TYesNoDlg::AskText(int number, const QString& text) {
    messageNumber_ = number;
    messageText_ = text;
    // Any other number leaves the button mode as it was.
    if (number == kTextMessage) buttonMode_ = 1;
    if (number == kTextQuestion) buttonMode_ = 2;
    return Show();
}

int TYesNoDlg::Show() {
    Activate();
    const int result = exec();
    return result == kYes ? kYes : kNo;  // any other way out counts as No
}

void TYesNoDlg::Activate() {
    // Mode 2 shows the no button; any other mode leaves only the yes button.
    noButton_->setVisible(buttonMode_ == 2);
    QString shown;
    Message m;
    if (messageNumber_ == kTextMessage || messageNumber_ == kTextQuestion) {
        shown = messageText_;
        // Each carriage return becomes a line break.
        shown.replace('\r', '\n');
        text_->setText(shown);
    } else if (TableMessage(messageNumber_, languageIndex_, m)) {
        text_->setText(m.text);
    }
    // Any other number keeps the text and buttons of the previous showing.
}

QString TYesNoDlg::ShownText() const {
    return text_->text();
}
bool TYesNoDlg::NoButtonVisible() const {
    // isHidden reports the button's own state even while the dialog itself is not shown, when
    // isVisible would be false.
    return !noButton_->isHidden();
}

void TYesNoDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_J:
        case Qt::Key_Y:
            done(kYes);
            return;
        case Qt::Key_Escape:
        case Qt::Key_N:
            done(kNo);
            return;
        default:
            event->ignore();
    }
}

}  // namespace quendle
