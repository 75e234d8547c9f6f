#pragma once
// Runs the hint's search on a thread of its own, so the window keeps
// answering while the solver thinks. A new request or Cancel stops the
// running search; the answer of a cancelled search is never delivered.

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

#include "level/board.h"
#include "solver/hint.h"

namespace quendle {

class HintWorker : public QObject {
    Q_OBJECT
public:
    explicit HintWorker(QObject* parent = nullptr);
    ~HintWorker() override;  // cancels the search and waits for its thread

    // Searches from a copy of `position` for at most `seconds`.
    void Start(const Board& position, double seconds);
    void Cancel();
    bool Busy() const { return job_ != nullptr; }

signals:
    // On the window's thread, for the search last started and not cancelled.
    void Finished(const quendle::Hint& hint);

private:
    struct Job {
        std::atomic<bool> cancel{false};
    };
    void Deliver(const std::shared_ptr<Job>& job, const Hint& hint);

    std::shared_ptr<Job> job_;
    std::thread thread_;
};

}  // namespace quendle
