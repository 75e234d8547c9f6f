#include "solver/work_pool.h"

namespace quendle {

WorkPool::WorkPool(int threads) {
    std::size_t count = threads > 0 ? static_cast<std::size_t>(threads) : std::thread::hardware_concurrency();
    if (count == 0) count = 1;
    for (std::size_t worker = 1; worker < count; ++worker) helpers_.emplace_back([this, worker] { Help(worker); });
}

WorkPool::~WorkPool() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void WorkPool::Run(std::size_t count, const Job& job) {
    if (helpers_.empty() || count <= 1) {
        for (std::size_t item = 0; item < count; ++item) job(item, 0);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        job_ = &job;
        count_ = count;
        next_.store(0);
        open_ = true;
        ++round_;
    }
    wake_.notify_all();
    Work(0);
    // Every item is taken once this thread runs out; wait only for the items
    // helpers are still working on. A helper the system has not scheduled yet
    // must not hold the batch up: it finds the round closed and stays out.
    std::unique_lock lock(mutex_);
    open_ = false;
    finished_.wait(lock, [this] { return active_ == 0; });
    job_ = nullptr;
}

void WorkPool::Work(std::size_t worker) {
    for (std::size_t item = next_.fetch_add(1); item < count_; item = next_.fetch_add(1)) (*job_)(item, worker);
}

void WorkPool::Help(std::size_t worker) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || round_ != seen; });
            if (stop_) return;
            seen = round_;
            if (!open_) continue;
            ++active_;
        }
        Work(worker);
        {
            const std::lock_guard lock(mutex_);
            if (--active_ == 0) finished_.notify_one();
        }
    }
}

}  // namespace quendle
