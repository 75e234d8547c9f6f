#pragma once
// The list of saved games; the chosen one becomes the game in use.

#include <QStringList>

#include "ui/panel_dialog.h"

class QLabel;
class QListWidget;

namespace quendle {

class DialogPictures;
class PictureButton;

class TLoadGameDlg : public PanelDialog {
    Q_OBJECT
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    TLoadGameDlg(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow);

    // Lists the names and returns kOk with the chosen one in `chosen`, or
    // kCancel. OK needs a chosen entry: the button stays grey until then.
    int Execute(const QStringList& names, QString& chosen);

    QLabel* WhatLabel;
    QListWidget* NameListBox;
    PictureButton* CancelBtn;
    PictureButton* OKBtn;

private:
    void exitClick();

    QString* chosen_ = nullptr;
};

// The list box of the game's dialogs: no border, Arial 16 bold, rows of 19 pixels.
QListWidget* NewDialogListBox(QWidget* parent, const QRect& geometry);

}  // namespace quendle
