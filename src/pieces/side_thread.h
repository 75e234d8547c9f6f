#pragma once
// One worker thread that runs jobs one after another, in the order posted.
// The start uses it for work the window's thread need not do itself (reading
// files, decoding pictures), so that both cores work while the window is set
// up; each job's future says when its result is there.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace quendle {

class SideThread {
public:
    SideThread();
    // Runs the jobs still waiting, then ends the thread.
    ~SideThread();
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;

    template <typename Job>
    auto Post(Job job) -> std::future<decltype(job())> {
        using Result = decltype(job());
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> done = task->get_future();
        Enqueue([task] { (*task)(); });
        return done;
    }

private:
    void Enqueue(std::function<void()> job);
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool ending_ = false;
    std::thread thread_;  // last: starts once the rest is in place
};

}  // namespace quendle
