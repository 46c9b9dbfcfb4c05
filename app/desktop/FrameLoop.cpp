/*
 * Calls step on the current thread until it returns false, passing steady-clock seconds since the
 * previous call, with an optional sleep after each.
 */
#include "FrameLoop.h"

#include <chrono>
#include <thread>

namespace rl::app {

int runFrameLoop(FrameStep step, FrameRest rest) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (;;) {
        const auto now = Clock::now();
        const float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        if (!step(seconds)) return 0;
        if (rest) std::this_thread::sleep_for(rest());
    }
}

} // namespace rl::app
