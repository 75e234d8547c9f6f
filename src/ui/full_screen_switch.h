#pragma once
// Full screen on and off for the main window. A window manager makes a window
// full screen when asked; with none running (a bare X server, a kiosk) the
// request goes unanswered, so the window then fills its screen itself and
// takes back its old place on leaving.

#include <QObject>
#include <QRect>
#include <QTimer>

class QWidget;

namespace quendle {

class FullScreenSwitch : public QObject {
    Q_OBJECT
public:
    explicit FullScreenSwitch(QWidget& window);

    // Full screen, whether the window manager or the window itself filled it
    // (resizing a window by hand drops Qt's full-screen state).
    bool IsOn() const;

    void Toggle();
    void Enter();
    // Back to the window's size and place from before; nothing when not full screen.
    void Leave();

private:
    void FillScreenIfNoOneDid();

    QWidget& window_;
    QRect normal_;
    bool filledByUs_ = false;
    QTimer answerWait_;
};

}  // namespace quendle
