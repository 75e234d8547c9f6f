/*
 * Shows a fixed-size panel dialog with the game's icon at the top left, a large title beside it,
 * word-wrapped credits below and one OK button at the bottom right. The constructor lays out the
 * widgets once. Execute fills in the texts in the current language and runs the dialog modally.
 * The OK button, Return, Enter and Escape all close it with accept.
 */
#include "ui/info_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "ui/dialog_panel.h"
#include "ui/dialog_pictures.h"
#include "ui/messages.h"
#include "ui/picture_button.h"

namespace quendle {
namespace {

// The inner panel rectangle handed to PanelDialog. The credits label takes this rectangle shrunk
// by 12 on each side, 84 from the top and 8 from the bottom, so the credits start below the icon
// row.
const QRect kInner(12, 12, 396, 206);
// The icon's place, 12 pixels inside the inner panel. It ends at x 88, before the title label
// begins at x 104.
const QRect kIcon(24, 24, 64, 64);

}  // namespace

TInfoDlg::TInfoDlg(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow)
    : PanelDialog(pictures, languageIndex, mainWindow, "Quendle - Information", QSize(420, 290), kInner) {
    TitleLabel = new QLabel(this);
    TitleLabel->setGeometry(104, 28, 292, 56);
    QFont title = DialogFont();
    title.setPixelSize(28);
    TitleLabel->setFont(title);
    TitleLabel->setStyleSheet("color: white; background: transparent;");

    CreditsLabel = new QLabel(this);
    CreditsLabel->setGeometry(kInner.adjusted(12, 84, -12, -8));
    QFont credits = DialogFont();
    credits.setPixelSize(13);
    CreditsLabel->setFont(credits);
    CreditsLabel->setWordWrap(true);
    CreditsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CreditsLabel->setStyleSheet("color: white; background: transparent;");

    // The button is placed from width() and height(), 61 pixels in from the right and bottom edges
    // for a 50-pixel button, so PanelDialog must already have sized the dialog.
    OKBtn = NewButton(QRect(width() - 61, height() - 61, 50, 50), "buttons/ok");
    connect(OKBtn, &QAbstractButton::clicked, this, &QDialog::accept);
}

void TInfoDlg::Execute() {
    // The texts are set on each showing rather than in the constructor, so they are in the
    // language that is current at that moment.
    const int l = languageIndex_;
    TitleLabel->setText("Quendle V2.3");
    CreditsLabel->setText(InLanguage(
        l,
        "Die Schrift ist eine umbenannte Fassung von Comic Neue Bold (Craig Rozynski, Hrant Papazian, Brandon "
        "Schoech), unter der SIL Open Font License 1.1; siehe qndl-font-LICENSE.txt.\n\nBilder, Geräusche, Musik, "
        "Hilfe und Stufen sind für dieses Spiel gemacht.",
        "The font is a renamed version of Comic Neue Bold (Craig Rozynski, Hrant Papazian, Brandon Schoech), under "
        "the SIL Open Font License 1.1; see qndl-font-LICENSE.txt.\n\nPictures, sounds, music, help and levels "
        "were made for this game."));
    OKBtn->setToolTip(InLanguage(l, "Schließen", "Close"));
    exec();
}

// Return, Enter and Escape all close the dialog. Any other key is ignored, so it passes on to the
// parent.
void TInfoDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            accept();
            return;
        default:
            event->ignore();
    }
}

void TInfoDlg::paintEvent(QPaintEvent* event) {
    // The panel is drawn first, so the icon lands on top of it.
    PanelDialog::paintEvent(event);
    QPainter p(this);
    p.drawImage(kIcon, pictures_.Get("icon/quendle-64"));
}

}  // namespace quendle
