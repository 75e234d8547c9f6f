#pragma once
// The solutions of the level: a single click on one shows it.

#include <QStringList>

#include "ui/panel_dialog.h"

class QLabel;
class QListWidget;

namespace quendle {

class DialogPictures;
class PictureButton;

class TLoadFilmDlg : public PanelDialog {
    Q_OBJECT
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    TLoadFilmDlg(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow);

    // Lists the entries; returns kOk with the clicked row (0-based) in
    // `position`, or kCancel.
    int Execute(const QStringList& entries, int& position);

    QLabel* WhatLabel;
    QListWidget* NameListBox;
    PictureButton* CancelBtn;

private:
    int* position_ = nullptr;
};

}  // namespace quendle
