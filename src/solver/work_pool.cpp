#include "solver/work_pool.h"

#include <chrono>
#include <optional>

namespace quendle {
namespace {

// How long a helper keeps looking for the next batch before it sleeps: longer
// than the caller's own work between two batches, which is mostly shorter
// than waking a thread.
constexpr auto kSpin = std::chrono::microseconds(200);

// How long the pool tries working with helpers and without, and how long it
// then keeps to the faster way before it tries both again.
constexpr auto kTrial = std::chrono::milliseconds(40), kKeep = std::chrono::milliseconds(600);

// Waits in a tight loop before a waiting thread gives its core away.
constexpr int kTightSpins = 256;

// Tells the core that this thread is waiting, so the other thread on it runs on.
void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Calls done() until it is true: at first in a tight loop, then giving the
// core to other threads, as whoever is awaited may have been sent off it.
// With a deadline it gives up then; whether done() came true.
template <typename Done>
bool SpinUntil(Done done, std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt) {
    for (int spin = 0; !done(); ++spin) {
        if (spin < kTightSpins)
            Pause();
        else
            std::this_thread::yield();
        if (deadline && (spin & 15) == 15 && std::chrono::steady_clock::now() > *deadline) return false;
    }
    return true;
}

}  // namespace

WorkPool::WorkPool(int threads) {
    std::size_t count = threads > 0 ? static_cast<std::size_t>(threads) : std::thread::hardware_concurrency();
    if (count == 0) count = 1;
    for (std::size_t worker = 1; worker < count; ++worker) helpers_.emplace_back([this, worker] { Help(worker); });
}

WorkPool::~WorkPool() {
    stop_.store(true);
    { const std::lock_guard lock(mutex_); }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void WorkPool::Run(std::size_t count, const Job& job) {
    if (!helpers_.empty()) Choose(count);
    if (helpers_.empty() || count <= 1 || way_ == Way::kAlone || way_ == Way::kTryAlone) {
        for (std::size_t item = 0; item < count; ++item) job(item, 0);
        return;
    }
    // No helper is inside a round here, so none reads these now.
    job_ = &job;
    count_ = count;
    next_.store(0);
    open_.store(true);
    round_.fetch_add(1);
    // A helper that has not yet found the new round either sees it before it
    // sleeps or has counted itself as sleeping by now (both sides use the
    // default, sequentially consistent order).
    if (sleeping_.load() > 0) {
        { const std::lock_guard lock(mutex_); }
        wake_.notify_all();
    }
    Work(0);
    // Every item is taken once this thread runs out; wait only for the items
    // helpers are still working on. A helper that comes late finds the round
    // closed and stays out: it counts itself in before it looks, and this
    // thread closes the round before it counts.
    open_.store(false);
    SpinUntil([this] { return active_.load() == 0; });
}

void WorkPool::Choose(std::size_t count) {
    // Helpers pay off only when they have cores to themselves: on a machine
    // busy with other work the system takes a helper off its core now and
    // then, often with an item in hand, and the caller waits for it, or a
    // helper waiting for the next batch takes the caller's core. So the pool
    // measures items a second with helpers and without, as the caller sees
    // them, and keeps to the faster way for a while.
    const Clock::time_point now = Clock::now();
    if (now - since_ >= (way_ == Way::kTryTogether || way_ == Way::kTryAlone ? kTrial : kKeep)) {
        const double rate = static_cast<double>(items_) / std::chrono::duration<double>(now - since_).count();
        switch (way_) {
            case Way::kTryTogether:
                togetherRate_ = rate;
                way_ = Way::kTryAlone;
                break;
            case Way::kTryAlone:
                way_ = togetherRate_ > rate ? Way::kTogether : Way::kAlone;
                break;
            case Way::kTogether:
            case Way::kAlone:
                way_ = Way::kTryTogether;
                break;
        }
        since_ = now;
        items_ = 0;
    }
    items_ += count;
}

void WorkPool::Work(std::size_t worker) {
    for (std::size_t item = next_.fetch_add(1); item < count_; item = next_.fetch_add(1)) (*job_)(item, worker);
}

void WorkPool::AwaitRound(std::uint64_t seen) {
    const auto arrived = [&] { return round_.load() != seen || stop_.load(); };
    // A short wait covers the caller's work between two batches; after that,
    // the helper sleeps until it is woken.
    if (SpinUntil(arrived, std::chrono::steady_clock::now() + kSpin)) return;
    std::unique_lock lock(mutex_);
    sleeping_.fetch_add(1);
    wake_.wait(lock, arrived);
    sleeping_.fetch_sub(1);
}

void WorkPool::Help(std::size_t worker) {
    for (std::uint64_t seen = 0;;) {
        AwaitRound(seen);
        if (stop_.load()) return;
        seen = round_.load();
        active_.fetch_add(1);
        if (open_.load()) Work(worker);
        active_.fetch_sub(1);
    }
}

}  // namespace quendle
