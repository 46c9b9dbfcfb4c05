#pragma once
// Repeating timed calls on the scaled clock, fired in the order they were made.
#include <functional>
#include <vector>

#include "platform/engine/Routine.h"

namespace rl {

class Component;
struct Time;

class TimerQueue {
public:
    TimerId add(Component& owner, std::function<void()> fn, float firstDelay, float interval, const Time& time);
    void cancel(TimerId id);
    void cancelAll(const Component& owner);
    void advance(const Time& time);
    std::size_t size() const { return timers_.size(); }

private:
    struct Timer {
        TimerId id;
        Component* owner;
        std::function<void()> fn;
        double nextAt;
        float interval;
        bool cancelled;
    };
    void release(Timer& t);

    std::vector<Timer> timers_;
    TimerId nextId_ = 1;
    bool firing_ = false;
};

} // namespace rl
