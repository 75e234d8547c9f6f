#pragma once
// Who made the game and what it is made of: the icon, the version and the
// credits, in the look of the game's other dialogs.

#include "ui/panel_dialog.h"

class QLabel;

namespace quendle {

class DialogPictures;
class PictureButton;

class TInfoDlg : public PanelDialog {
    Q_OBJECT
public:
    TInfoDlg(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow);

    // Shows the texts in the current language until OK, Return or Escape.
    void Execute();

    QLabel* TitleLabel;
    QLabel* CreditsLabel;
    PictureButton* OKBtn;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
};

}  // namespace quendle
