/*
 * Holds callbacks tied to an owning component and fires them when the scaled clock reaches their
 * due time. Cancelling marks a timer and lowers its owner's count; advance erases marked timers
 * after its loop, so a callback may add or cancel timers without shifting the indexes in use.
 */
#include "platform/engine/TimerQueue.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Time.h"

namespace rl {

TimerId TimerQueue::add(Component& owner, std::function<void()> fn, float firstDelay, float interval,
                        const Time& time) {
    const TimerId id = nextId_++;
    timers_.push_back({id, &owner, std::move(fn), time.time + std::max(0.0f, firstDelay), interval, false});
    ++owner.timerCount_;
    return id;
}

void TimerQueue::release(Timer& t) {
    if (t.cancelled) return;
    t.cancelled = true;
    if (t.owner) --t.owner->timerCount_;
    t.owner = nullptr;
}

void TimerQueue::cancel(TimerId id) {
    for (auto& t : timers_) {
        if (t.id == id) release(t);
    }
}

void TimerQueue::cancelAll(const Component& owner) {
    if (owner.timerCount_ == 0) return;
    for (auto& t : timers_) {
        if (t.owner == &owner) release(t);
    }
}

void TimerQueue::advance(const Time& time) {
    firing_ = true;
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (timers_[i].cancelled || time.time < timers_[i].nextAt) continue;
        // Copy: the call may add timers and reallocate the vector.
        auto fn = timers_[i].fn;
        if (timers_[i].interval > 0.0f) {
            // Catch up at most one call per frame; a long frame does not burst.
            timers_[i].nextAt = std::max(timers_[i].nextAt + timers_[i].interval, time.time);
            // With 1.0 due, interval 0.5 and the clock at 3.2, the line above gives 3.2 and this
            // one 3.7; with the clock at 1.1 the result stays 1.5.
            if (timers_[i].nextAt <= time.time) timers_[i].nextAt = time.time + timers_[i].interval;
        } else {
            // An interval of zero or less means one shot, released before its callback runs.
            release(timers_[i]);
        }
        fn();
    }
    firing_ = false;
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

} // namespace rl
