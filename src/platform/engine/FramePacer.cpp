/*
 * Keeps a running deadline and returns the time left until it, so a frame's own work shortens its
 * wait.
 */
#include "platform/engine/FramePacer.h"

#include <algorithm>

namespace rl {

void FramePacer::setTarget(int framesPerSecond) {
    framesPerSecond = std::max(framesPerSecond, 0);
    if (framesPerSecond == target_) return;
    target_ = framesPerSecond;
    interval_ = target_ > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / target_))
                            : Clock::duration{0};
    // The old deadline used the old interval, so the next call starts afresh without waiting.
    started_ = false;
}

FramePacer::Clock::duration FramePacer::waitBeforeNextFrame(Clock::time_point now) {
    if (target_ == 0) return Clock::duration{0};
    if (!started_) {
        started_ = true;
        deadline_ = now + interval_;
        return Clock::duration{0};
    }
    if (now > deadline_) {
        // Late: start the next interval from here rather than rushing to catch up.
        deadline_ = now + interval_;
        return Clock::duration{0};
    }
    const Clock::duration wait = deadline_ - now;
    // With 20 ms intervals and a deadline at 20, a call at 15 returns 5 and sets 40.
    deadline_ += interval_;
    return wait;
}

} // namespace rl
