#pragma once
// The frame of the game's dialogs: a modal, borderless window of fixed size,
// drawn as the picture panel with a bevelled inner panel, and centred over
// the main window each time it is shown.

#include <QDialog>
#include <QRect>

class QLabel;

namespace quendle {

class DialogPictures;
class PictureButton;

class PanelDialog : public QDialog {
public:
    PanelDialog(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow, const QString& title,
                QSize size, QRect inner);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // A line of white dialog text on the panel.
    QLabel* NewTextLabel(const QRect& geometry);
    // A picture button with the faces `face`-1 and `face`-2, and `face`-disabled
    // when it is to look grey while disabled.
    PictureButton* NewButton(const QRect& geometry, const QString& face, bool greyWhenDisabled = false);

    const DialogPictures& pictures_;
    const int& languageIndex_;
    QWidget* mainWindow_;

private:
    QRect inner_;
};

}  // namespace quendle
