#include "solver/work_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace quendle {
namespace {

// Runs `rounds` batches of `count` items and checks that every item of every
// batch was worked on exactly once, by a worker no other thread used at the
// same time.
void ExpectEveryItemOnce(WorkPool& pool, std::size_t rounds, std::size_t count) {
    std::vector<std::atomic<int>> calls(count);
    std::vector<std::atomic<int>> busy(pool.Workers());
    std::atomic<int> clashes{0};
    for (std::size_t round = 0; round < rounds; ++round) {
        for (auto& c : calls) c.store(0);
        pool.Run(count, [&](std::size_t item, std::size_t worker) {
            if (worker >= busy.size() || busy[worker].fetch_add(1) != 0) clashes.fetch_add(1);
            calls[item].fetch_add(1);
            if (worker < busy.size()) busy[worker].fetch_sub(1);
        });
        for (std::size_t item = 0; item < count; ++item)
            ASSERT_EQ(calls[item].load(), 1) << "round " << round << ", item " << item;
    }
    EXPECT_EQ(clashes.load(), 0);
}

TEST(WorkPool, WorksOnEveryItemOnceInManyShortBatches) {
    for (const int threads : {1, 2, 4}) {
        WorkPool pool(threads);
        ASSERT_EQ(pool.Workers(), static_cast<std::size_t>(threads));
        for (const std::size_t count : {0u, 1u, 2u, 16u, 100u}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, " << count << " items");
            ExpectEveryItemOnce(pool, 2000, count);
        }
    }
}

// Helpers that have gone to sleep between batches must wake for the next one,
// and one that wakes late must not break into a batch after it.
TEST(WorkPool, WakesSleepingHelpersForTheNextBatch) {
    WorkPool pool(3);
    for (int pause = 0; pause < 5; ++pause) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ExpectEveryItemOnce(pool, 3, 64);
    }
    // Items long enough that the helpers must take some of them.
    std::atomic<int> helped{0};
    for (int round = 0; round < 20 && helped.load() == 0; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        pool.Run(8, [&](std::size_t, std::size_t worker) {
            if (worker != 0) helped.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
    EXPECT_GT(helped.load(), 0);
}

// The pool tries batches with helpers and without by turns, for some tens of
// milliseconds each; every item is still worked on once across the changes.
TEST(WorkPool, WorksOnEveryItemOnceWhileItTriesWithAndWithoutHelpers) {
    WorkPool pool(2);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) {
        ExpectEveryItemOnce(pool, 50, 16);
        if (HasFatalFailure()) return;
    }
}

TEST(WorkPool, StopsWithHelpersAwakeOrAsleep) {
    { WorkPool idle(4); }
    {
        WorkPool busy(4);
        ExpectEveryItemOnce(busy, 10, 16);
    }
    {
        WorkPool asleep(4);
        ExpectEveryItemOnce(asleep, 1, 16);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace
}  // namespace quendle
