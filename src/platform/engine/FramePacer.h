#pragma once
// Holds a frame loop to a frame rate. A window with vsync already waits in its
// buffer swap, but only at the display's rate (which may be 144 Hz, or absent
// on an offscreen driver), so the loop also keeps a deadline of its own: the
// next frame may start one interval after the last deadline, never sooner.
// A frame that overran does not earn catch-up frames: the deadline restarts
// from now. A target of 0 frames a second means uncapped.
#include <chrono>

namespace rl {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    void setTarget(int framesPerSecond);
    int target() const { return target_; }

    // How long to wait, from `now`, before starting the next frame; the wait
    // is counted as done (call once per frame, then sleep for the result).
    Clock::duration waitBeforeNextFrame(Clock::time_point now);

private:
    int target_ = 0;
    Clock::duration interval_{0};
    Clock::time_point deadline_{};
    bool started_ = false;
};

} // namespace rl
