/*
 * Lists saved game names in a panel dialog with cancel and OK buttons, and provides the list-box
 * factory shared with the other list dialogs. Execute fills the list with no current row and OK
 * disabled. Making a row current enables OK. OK and a double-click both go through exitClick,
 * which copies the current row's text into the caller's string and closes with kOk.
 */
#include "ui/load_game_dialog.h"

#include <QLabel>
#include <QListWidget>

#include "ui/dialog_panel.h"
#include "ui/dialog_pictures.h"
#include "ui/messages.h"
#include "ui/picture_button.h"

namespace quendle {
namespace {

constexpr QPoint kInner(12, 12);

}  // namespace

QListWidget* NewDialogListBox(QWidget* parent, const QRect& geometry) {
    auto* list = new QListWidget(parent);
    list->setGeometry(geometry);
    list->setFrameShape(QFrame::NoFrame);
    list->setFont(DialogFont());
    // The style sheet makes every row 19 pixels high, so uniform sizes hold and the view need not
    // measure each row.
    list->setUniformItemSizes(true);
    // Light text on the dark inner panel, the chosen row in the level digits' yellow.
    list->setStyleSheet(
        "QListWidget { color: white; background: rgba(10, 16, 34, 150); }"
        " QListWidget::item { height: 19px; padding-left: 4px; }"
        " QListWidget::item:hover { background: rgba(254, 201, 18, 60); }"
        " QListWidget::item:selected { color: black; background: rgb(254, 201, 18); }");
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Chosen by mouse only: with the focus the list would mark its first row
    // as current, which looks chosen when it is not.
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

TLoadGameDlg::TLoadGameDlg(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow)
    : PanelDialog(pictures, languageIndex, mainWindow, "Quendle - Load game", QSize(357, 416),
                  QRect(kInner, QSize(333, 333))) {
    WhatLabel = NewTextLabel(QRect(kInner + QPoint(8, 12), QSize(274, 19)));

    NameListBox = NewDialogListBox(this, QRect(kInner + QPoint(12, 40), QSize(309, 281)));
    // OK is enabled only while a row is current. currentRow is -1 after the list is cleared and
    // after setCurrentRow(-1).
    connect(NameListBox, &QListWidget::itemSelectionChanged, this,
            [this] { OKBtn->setEnabled(NameListBox->currentRow() >= 0); });
    // A double-click accepts the row directly, by the same path as OK.
    connect(NameListBox, &QListWidget::itemDoubleClicked, this, [this] { exitClick(); });

    CancelBtn = NewButton(QRect(240, 356, 50, 50), "buttons/cancel");
    connect(CancelBtn, &QAbstractButton::clicked, this, [this] { done(kCancel); });

    OKBtn = NewButton(QRect(296, 355, 50, 50), "buttons/ok", true);
    connect(OKBtn, &QAbstractButton::clicked, this, [this] { exitClick(); });
}

int TLoadGameDlg::Execute(const QStringList& names, QString& chosen) {
    chosen_ = &chosen;
    NameListBox->clear();
    NameListBox->addItems(names);
    // No current row to begin with, so nothing looks chosen and OK stays disabled.
    NameListBox->setCurrentRow(-1);
    // Disabled directly as well, so a button enabled during an earlier showing does not stay
    // enabled when no selection change is reported.
    OKBtn->setEnabled(false);
    const int l = languageIndex_;
    WhatLabel->setText(InLanguage(l, "Welches Spiel soll geladen werden?", "Which game shall be loaded?"));
    FitTextToWidth(*WhatLabel);
    OKBtn->setToolTip(InLanguage(l, "Gewähltes Spiel Laden", "Load selected game"));
    const int result = exec();
    // Reset so that exitClick writes nowhere outside Execute.
    chosen_ = nullptr;
    return result == kOk ? kOk : kCancel;
}

void TLoadGameDlg::exitClick() {
    const QListWidgetItem* item = NameListBox->currentItem();
    // With no current row nothing has been chosen, and the dialog stays open.
    if (item == nullptr) return;
    if (chosen_ != nullptr) *chosen_ = item->text();
    done(kOk);
}

}  // namespace quendle
