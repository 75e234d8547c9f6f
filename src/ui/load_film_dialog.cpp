/*
 * Lists the level's solutions in a panel dialog. One click on a row writes the row's index through
 * the pointer that Execute set and closes with kOk; the cancel button closes with kCancel. The
 * list box comes from NewDialogListBox, so it looks like the load-game list.
 */
#include "ui/load_film_dialog.h"

#include <QLabel>
#include <QListWidget>

#include "ui/dialog_panel.h"
#include "ui/dialog_pictures.h"
#include "ui/load_game_dialog.h"
#include "ui/messages.h"
#include "ui/picture_button.h"

namespace quendle {
namespace {

constexpr QPoint kInner(12, 12);

}  // namespace

TLoadFilmDlg::TLoadFilmDlg(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow)
    : PanelDialog(pictures, languageIndex, mainWindow, "Quendle - Solutions", QSize(357, 416),
                  QRect(kInner, QSize(333, 333))) {
    WhatLabel = NewTextLabel(QRect(kInner + QPoint(8, 12), QSize(281, 19)));

    NameListBox = NewDialogListBox(this, QRect(kInner + QPoint(12, 40), QSize(309, 281)));
    connect(NameListBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // position_ is set only while Execute runs. A click outside that time still closes the
        // dialog but writes nothing.
        if (position_ != nullptr) *position_ = NameListBox->row(item);
        done(kOk);
    });

    CancelBtn = NewButton(QRect(296, 356, 50, 50), "buttons/cancel");
    connect(CancelBtn, &QAbstractButton::clicked, this, [this] { done(kCancel); });
}

int TLoadFilmDlg::Execute(const QStringList& entries, int& position) {
    position_ = &position;
    NameListBox->clear();
    NameListBox->addItems(entries);
    const int l = languageIndex_;
    WhatLabel->setText(InLanguage(l, "Welche Lösung soll gezeigt werden?", "What solution shall be shown?"));
    FitTextToWidth(*WhatLabel);
    CancelBtn->setToolTip(InLanguage(l, "Keine Lösung zeigen", "Don't show any solution"));
    const int result = exec();
    // Cleared after exec so that a later click cannot write into the caller's variable.
    position_ = nullptr;
    // Any other exec result, such as 0 when the window is closed, is reported as kCancel.
    return result == kOk ? kOk : kCancel;
}

}  // namespace quendle
