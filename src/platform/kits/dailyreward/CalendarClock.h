#pragma once
// The wall clock the daily-reward calendar reads, and the local calendar day
// of a moment. It reads the system clock plus a settable offset, so a script
// can let days pass in a moment; tests can freeze it at a fixed moment so
// nothing depends on when or where they run. Main thread.
#include <chrono>
#include <optional>

namespace rl {

class CalendarClock {
public:
    using Clock = std::chrono::system_clock;
    using TimePoint = Clock::time_point;

    // The clock every calendar of the process reads.
    static CalendarClock& shared();

    TimePoint now() const { return (frozen_ ? *frozen_ : Clock::now()) + offset_; }

    // The offset may go either way: a clock set back is something the
    // calendar has to cope with (see DailyStreak.h).
    void setOffset(Clock::duration offset) { offset_ = offset; }
    void shift(Clock::duration by) { offset_ += by; }
    Clock::duration offset() const { return offset_; }

    // From now on the clock reads `base` plus the offset; unfreeze() goes back to the system clock.
    void freezeAt(TimePoint base) { frozen_ = base; }
    void unfreeze() { frozen_.reset(); }

    // Back to the system clock with no offset.
    void reset() {
        frozen_.reset();
        offset_ = {};
    }

private:
    Clock::duration offset_{0};
    std::optional<TimePoint> frozen_;
};

// Days since 1970-01-01 of the calendar date at `t` in the device's time
// zone (read afresh each call, so a change of zone is followed): two moments
// share a number exactly when they fall on the same local date.
int localDayNumber(CalendarClock::TimePoint t);

} // namespace rl
