#pragma once
// The one message dialog: a text in German or English with a Yes button, or
// Yes and No; Enter, J, Y accept and Escape, N decline.

#include "ui/panel_dialog.h"

class QLabel;

namespace quendle {

class PictureButton;
class DialogPictures;

class TYesNoDlg : public PanelDialog {
    Q_OBJECT
public:
    static constexpr int kYes = 6;
    static constexpr int kNo = 7;

    TYesNoDlg(const DialogPictures& pictures, const int& languageIndex, QWidget* mainWindow);

    // Table message `number`; returns the result (kYes or kNo).
    int Ask(int number);
    // Number 10 (Yes only) or 11 (Yes and No) with the caller's text.
    int AskText(int number, const QString& text);

    int MessageNumber() const { return messageNumber_; }
    int ButtonMode() const { return buttonMode_; }
    QString ShownText() const;
    bool NoButtonVisible() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int Show();
    void Activate();

    QLabel* text_;
    PictureButton* noButton_;
    PictureButton* yesButton_;
    int messageNumber_ = 0;
    int buttonMode_ = 1;
    QString messageText_;
};

// Where a dialog sits over the main window: centred over its client area.
QPoint DialogPosition(const QRect& mainFrame, int mainClientHeight, const QSize& dialogFrame);

}  // namespace quendle
