/*
 * Reads the system or frozen time plus an accumulated shift, all under one mutex.
 */
#include "platform/adsdk/LocalClock.h"

namespace rl {

LocalClock::TimePoint LocalClock::now() const {
    std::lock_guard lock(mutex_);
    // The shift applies to a frozen base too: frozen at 10:00 and shifted two hours, it reads
    // 12:00.
    return (frozen_ ? *frozen_ : Clock::now()) + shift_;
}

void LocalClock::shiftForward(Hours hours) {
    // Written as a negation so that NaN is turned away along with zero and negatives.
    if (!(hours.count() > 0.0)) return;
    std::lock_guard lock(mutex_);
    shift_ += std::chrono::duration_cast<Clock::duration>(hours);
}

LocalClock::Hours LocalClock::shifted() const {
    std::lock_guard lock(mutex_);
    return std::chrono::duration_cast<Hours>(shift_);
}

void LocalClock::freezeAt(TimePoint base) {
    std::lock_guard lock(mutex_);
    frozen_ = base;
}

void LocalClock::unfreeze() {
    std::lock_guard lock(mutex_);
    frozen_.reset();
}

} // namespace rl
