#include "ui/full_screen_switch.h"

#include <QScreen>
#include <QWidget>

namespace quendle {

namespace {

// A window manager answers a full-screen request within a few frames; this
// is long enough for a loaded machine and short enough not to be seen.
constexpr int kAnswerWaitMs = 400;

}  // namespace

FullScreenSwitch::FullScreenSwitch(QWidget& window) : window_(window) {
    answerWait_.setSingleShot(true);
    answerWait_.setInterval(kAnswerWaitMs);
    connect(&answerWait_, &QTimer::timeout, this, &FullScreenSwitch::FillScreenIfNoOneDid);
}

bool FullScreenSwitch::IsOn() const {
    return window_.isFullScreen() || filledByUs_;
}

void FullScreenSwitch::Toggle() {
    IsOn() ? Leave() : Enter();
}

void FullScreenSwitch::Enter() {
    if (IsOn()) return;
    normal_ = window_.geometry();
    window_.showFullScreen();
    answerWait_.start();
}

void FullScreenSwitch::Leave() {
    answerWait_.stop();
    if (window_.isFullScreen()) window_.showNormal();
    if (filledByUs_) {
        filledByUs_ = false;
        window_.setGeometry(normal_);
    }
}

void FullScreenSwitch::FillScreenIfNoOneDid() {
    const QScreen* screen = window_.screen();
    if (!window_.isFullScreen() || screen == nullptr) return;
    if (window_.frameGeometry() == screen->geometry()) return;  // the window manager did it
    filledByUs_ = true;
    window_.setGeometry(screen->geometry());
}

}  // namespace quendle
