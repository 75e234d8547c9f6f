#include "ui/after_first_paint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace quendle {
namespace {

// Watches the widget and every widget inside it: a window whose children
// cover it with opaque backgrounds never gets a paint event of its own.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> work) : QObject(&widget), work_(std::move(work)) {
        watched_.append(&widget);
        for (QWidget* child : widget.findChildren<QWidget*>()) watched_.append(child);
        for (const QPointer<QWidget>& w : watched_) w->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && work_) {
            for (const QPointer<QWidget>& w : watched_)
                if (w) w->removeEventFilter(this);
            // Queued: the paint finishes and reaches the screen first.
            QTimer::singleShot(0, parent(), std::exchange(work_, {}));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
    QList<QPointer<QWidget>> watched_;
};

}  // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> work) {
    new FirstPaintWatch(widget, std::move(work));
}

}  // namespace quendle
