#pragma once
// The device's local wall clock, as ads see it: how long a loaded app-open ad
// may still be shown is measured on it.
//
// It reads the system clock plus a forward shift, so a script can let hours
// pass in a moment (`clock.shift HOURS`). Tests can freeze it at a fixed time
// so nothing depends on when they run. Any thread.
#include <chrono>
#include <mutex>
#include <optional>

namespace rl {

class LocalClock {
public:
    using Clock = std::chrono::system_clock;
    using TimePoint = Clock::time_point;
    using Hours = std::chrono::duration<double, std::ratio<3600>>;

    TimePoint now() const;
    // Moves the clock forward; a negative shift is ignored (clocks here only go on).
    void shiftForward(Hours hours);
    Hours shifted() const;
    // From now on the clock reads `base` plus the shift; unfreeze() goes back to the system clock.
    void freezeAt(TimePoint base);
    void unfreeze();

private:
    mutable std::mutex mutex_;
    Clock::duration shift_{0};
    std::optional<TimePoint> frozen_;
};

} // namespace rl
