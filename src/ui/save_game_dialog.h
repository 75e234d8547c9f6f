#pragma once
// Asks for the name under which the game is saved: at exit, before another
// game is loaded, and for a new game.

#include <functional>

#include "ui/panel_dialog.h"

class QLabel;
class QLineEdit;

namespace quendle {

class DialogPictures;
class PictureButton;

class TSaveGameDlg : public PanelDialog {
    Q_OBJECT
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    // Decides whether a typed name may become the game's name; on a refusal
    // it tells the player why, and the dialog stays open.
    using NameCheck = std::function<bool(const QString&)>;

    TSaveGameDlg(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow);
    void SetNameCheck(NameCheck check) { nameCheck_ = std::move(check); }

    // Shows the dialog with gameName in the field and returns kOk or kCancel.
    // Only the OK button copies the field into gameName; OK by key keeps the
    // name as it was.
    int Execute(QString& gameName);

    QLabel* AskLabel;
    QLineEdit* NameEdit;
    PictureButton* CancelBtn;
    PictureButton* OKBtn;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void exitClick();

    NameCheck nameCheck_;
    QString* gameName_ = nullptr;
};

}  // namespace quendle
