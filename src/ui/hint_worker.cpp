#include "ui/hint_worker.h"

#include <QMetaObject>

namespace quendle {

HintWorker::HintWorker(QObject* parent) : QObject(parent) {}

HintWorker::~HintWorker() {
    Cancel();
    if (thread_.joinable()) thread_.join();
}

void HintWorker::Start(const Board& position, double seconds) {
    Cancel();
    // The cancelled search stops at its next look at the flag.
    if (thread_.joinable()) thread_.join();
    auto job = std::make_shared<Job>();
    job_ = job;
    thread_ = std::thread([this, job, position, seconds] {
        SolveOptions options;
        options.seconds = seconds;
        // The game runs beside the search: a lighter bound than a
        // command-line solve, about 90 MB.
        options.maxPositions = 2'000'000;
        options.cancel = &job->cancel;
        const Hint hint = FindHint(position, options);
        // Queued to this object: dropped unread if it is gone by then (it
        // cannot be, as its destructor waits for this thread).
        QMetaObject::invokeMethod(
            this, [this, job, hint] { Deliver(job, hint); }, Qt::QueuedConnection);
    });
}

void HintWorker::Cancel() {
    if (job_) job_->cancel.store(true);
    job_.reset();
}

void HintWorker::Deliver(const std::shared_ptr<Job>& job, const Hint& hint) {
    if (job != job_ || job->cancel.load()) return;
    job_.reset();
    emit Finished(hint);
}

}  // namespace quendle
