#include "ui/frame_pause.h"

#include <chrono>
#include <thread>

namespace quendle {

void Pause(int ms) {
    if (ms <= 0) return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    // Short sleeps instead of spinning: the same wait without burning a core.
    while (Clock::now() <= end) std::this_thread::sleep_for(std::chrono::microseconds(500));
}

}  // namespace quendle
