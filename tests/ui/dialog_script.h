#pragma once
// Answers modal dialogs as they come up: each step waits for the next modal
// window and acts on it once. A modal dialog runs its own event loop, so
// the script polls with a timer instead of acting before the dialog exists.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

namespace quendle {

class DialogScript {
public:
    using Step = std::function<void(QWidget* dialog)>;

    DialogScript() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    }
    ~DialogScript() { EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialog(s) never came up"; }

    // The next modal window must be a T; the step gets it as T*.
    template <class T>
    DialogScript& Then(std::function<void(T*)> step) {
        steps_.push_back([step](QWidget* w) {
            auto* dialog = qobject_cast<T*>(w);
            ASSERT_NE(dialog, nullptr) << "unexpected modal window " << w->metaObject()->className();
            step(dialog);
        });
        timer_.start();  // keeps polling: it also rescues a dialog left open
        return *this;
    }

private:
    void Poll() {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible()) return;
        // A step that failed to close its dialog would hang the test.
        if (w == last_ && since_.elapsed() > 3000) {
            ADD_FAILURE() << w->metaObject()->className() << " stayed open after its step";
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
            else
                w->close();
            return;
        }
        if (steps_.empty() || w == last_) return;
        last_ = w;
        since_.start();
        const Step step = steps_.front();
        steps_.pop_front();
        // A step may open another modal window (a message about the input),
        // and the next step has to run inside that window's event loop. A
        // timer does not fire again while its own slot runs, so the step runs
        // from a timer of its own.
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, [this, step, target] {
            if (target.isNull()) return;
            step(target);
            if (last_ == target && !target->isVisible()) last_ = nullptr;  // it may come again
        });
    }

    std::deque<Step> steps_;
    QTimer timer_;
    QPointer<QWidget> last_;
    QElapsedTimer since_;
};

}  // namespace quendle
