#include "ui/after_first_paint.h"

#include <QEvent>
#include <QTimer>

namespace quendle {
namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> work) : QObject(&widget), work_(std::move(work)) {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && work_) {
            watched->removeEventFilter(this);
            // Queued: the paint finishes and reaches the screen first.
            QTimer::singleShot(0, parent(), std::exchange(work_, {}));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> work) {
    new FirstPaintWatch(widget, std::move(work));
}

}  // namespace quendle
