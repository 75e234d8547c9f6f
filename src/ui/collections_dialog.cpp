/*
 * Builds the collections dialog on the shared panel look, with a list, a credit text and three
 * buttons. Execute fills the list, remembers where the caller wants the chosen file and runs the
 * dialog modally. The OK button, a double-click or the file button writes into that string and
 * closes with kOk. The pointer is dropped once exec returns, so nothing writes to the caller's
 * string afterwards.
 */
#include "ui/collections_dialog.h"

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>

#include "ui/dialog_panel.h"
#include "ui/dialog_pictures.h"
#include "ui/load_game_dialog.h"
#include "ui/messages.h"
#include "ui/picture_button.h"

namespace quendle {
namespace {

// Offset of the inner panel; the positions of the controls are given relative to it.
constexpr QPoint kInner(12, 12);

}  // namespace

TCollectionsDlg::TCollectionsDlg(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow)
    : PanelDialog(pictures, languageIndex, mainWindow, "Quendle - Collections", QSize(357, 416),
                  QRect(kInner, QSize(333, 333))) {
    WhatLabel = NewTextLabel(QRect(kInner + QPoint(8, 12), QSize(274, 19)));

    ListBox = NewDialogListBox(this, QRect(kInner + QPoint(12, 40), QSize(309, 220)));
    // This reads OKBtn and CreditLabel, which are only created further down. It runs only on later
    // selection changes, because the list is still empty while the constructor runs.
    connect(ListBox, &QListWidget::itemSelectionChanged, this, [this] {
        const int row = ListBox->currentRow();
        OKBtn->setEnabled(row >= 0);
        // The range check guards against a row with no matching entry; the credit is empty then.
        CreditLabel->setText(row >= 0 && row < entries_.size() ? entries_[row].credit : QString());
    });
    connect(ListBox, &QListWidget::itemDoubleClicked, this, [this] { exitClick(); });

    CreditLabel = new QLabel(this);
    CreditLabel->setGeometry(QRect(kInner + QPoint(12, 266), QSize(309, 60)));
    QFont small = DialogFont();
    small.setPixelSize(12);
    CreditLabel->setFont(small);
    CreditLabel->setWordWrap(true);
    CreditLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CreditLabel->setStyleSheet("color: white; background: transparent;");

    // The default chooser; SetFileChooser can replace it.
    chooseFile_ = [this] {
        return QFileDialog::getOpenFileName(
            this, InLanguage(languageIndex_, "Stufen-Datei öffnen", "Open a level file"), QString(),
            InLanguage(languageIndex_, "Stufen (*.xsb *.sok *.txt *.dat);;Alle Dateien (*)",
                       "Levels (*.xsb *.sok *.txt *.dat);;All files (*)"));
    };
    FileBtn = NewButton(QRect(24, 356, 50, 50), "buttons/load");
    connect(FileBtn, &QAbstractButton::clicked, this, [this] {
        const QString file = chooseFile_();
        // An empty name means the chooser was cancelled, and the dialog stays open.
        if (file.isEmpty()) return;
        if (chosen_ != nullptr) *chosen_ = file;
        done(kOk);
    });

    CancelBtn = NewButton(QRect(240, 356, 50, 50), "buttons/cancel");
    connect(CancelBtn, &QAbstractButton::clicked, this, [this] { done(kCancel); });

    OKBtn = NewButton(QRect(296, 355, 50, 50), "buttons/ok", true);
    connect(OKBtn, &QAbstractButton::clicked, this, [this] { exitClick(); });
}

int TCollectionsDlg::Execute(const QList<CollectionEntry>& entries, QString& chosenFile) {
    entries_ = entries;
    chosen_ = &chosenFile;
    ListBox->clear();
    for (const CollectionEntry& entry : entries) ListBox->addItem(entry.title);
    // No row is chosen at first, so OK stays disabled until the player picks one.
    ListBox->setCurrentRow(-1);
    CreditLabel->clear();
    OKBtn->setEnabled(false);
    const int l = languageIndex_;
    WhatLabel->setText(InLanguage(l, "Welche Stufen möchtest du spielen?", "Which levels do you want to play?"));
    FitTextToWidth(*WhatLabel);
    OKBtn->setToolTip(InLanguage(l, "Gewählte Sammlung spielen", "Play the chosen collection"));
    FileBtn->setToolTip(InLanguage(l, "Eine andere Datei öffnen", "Open another file"));
    const int result = exec();
    chosen_ = nullptr;
    // Any other result, such as the 0 that a rejected dialog returns, becomes kCancel.
    return result == kOk ? kOk : kCancel;
}

void TCollectionsDlg::exitClick() {
    const int row = ListBox->currentRow();
    // Without a chosen row, OK does nothing and the dialog stays open.
    if (row < 0 || row >= entries_.size()) return;
    if (chosen_ != nullptr) *chosen_ = entries_[row].file;
    done(kOk);
}

}  // namespace quendle
