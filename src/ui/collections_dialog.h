#pragma once
// The collections: the game's own levels, the collections shipped with it
// (with their credits), the files opened lately, and a file chooser for any
// other level file.

#include <QStringList>

#include "ui/panel_dialog.h"

class QLabel;
class QListWidget;

namespace quendle {

class DialogPictures;
class PictureButton;

struct CollectionEntry {
    QString title;   // as the list shows it
    QString file;    // empty: the game's own levels
    QString credit;  // shown under the list when chosen
};

class TCollectionsDlg : public PanelDialog {
    Q_OBJECT
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    TCollectionsDlg(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow);

    // Lists the entries; kOk with the chosen entry's file (empty for the
    // game's own levels) or a file picked with the file button, else kCancel.
    int Execute(const QList<CollectionEntry>& entries, QString& chosenFile);

    // Asks for a file; the file chooser by default, replaceable for tests.
    void SetFileChooser(std::function<QString()> chooser) { chooseFile_ = std::move(chooser); }

    QLabel* WhatLabel;
    QLabel* CreditLabel;
    QListWidget* ListBox;
    PictureButton* FileBtn;
    PictureButton* CancelBtn;
    PictureButton* OKBtn;

private:
    void exitClick();

    QList<CollectionEntry> entries_;
    QString* chosen_ = nullptr;
    std::function<QString()> chooseFile_;
};

}  // namespace quendle
