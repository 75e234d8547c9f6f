#pragma once
// A few threads that share out the items of one batch of work and wait for
// the next. The caller's own thread works too, so one thread means no helper
// at all. Which thread takes which item is left to chance: callers keep each
// item's results apart and use them in item order, so that nothing but the
// time depends on the number of threads.
//
// Batches come every few tens of microseconds, about as long as waking a
// sleeping thread takes, so a helper that has finished a batch keeps looking
// for the next one for a while before it sleeps, and the caller only wakes
// helpers that sleep.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quendle {

class WorkPool {
public:
    // threads <= 0: as many as the machine has cores.
    explicit WorkPool(int threads);
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    std::size_t Workers() const { return helpers_.size() + 1; }

    using Job = std::function<void(std::size_t item, std::size_t worker)>;
    // Calls job(item, worker) once for every item below count, worker being
    // below Workers() and never the same for two calls at once; returns when
    // every call has returned.
    void Run(std::size_t count, const Job& job);

private:
    void Help(std::size_t worker);
    void Work(std::size_t worker);
    // Waits until a round after `seen` starts or the pool stops.
    void AwaitRound(std::uint64_t seen);
    // Counts a batch of `count` items and decides whether helpers work on it.
    void Choose(std::size_t count);

    std::vector<std::thread> helpers_;
    // Whether helpers work on batches: tried both ways by turns, then kept.
    using Clock = std::chrono::steady_clock;
    enum class Way { kTryTogether, kTryAlone, kTogether, kAlone } way_ = Way::kTryTogether;
    Clock::time_point since_ = Clock::now();  // when the current way began
    std::size_t items_ = 0;                   // items since then
    double togetherRate_ = 0;                 // items a second with helpers, when last tried
    // Set before a round opens, read only by threads inside it.
    const Job* job_ = nullptr;
    std::size_t count_ = 0;
    // Each on a line of its own: the caller writes some while helpers read others.
    alignas(64) std::atomic<std::size_t> next_{0};
    alignas(64) std::atomic<std::uint64_t> round_{0};
    alignas(64) std::atomic<bool> open_{false};       // whether helpers may still join the current round
    alignas(64) std::atomic<std::size_t> active_{0};  // helpers inside the current round
    alignas(64) std::atomic<std::size_t> sleeping_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
};

}  // namespace quendle
