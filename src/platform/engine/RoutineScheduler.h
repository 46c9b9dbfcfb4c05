#pragma once
// Advances every running routine once per frame, in start order.
#include <cstdint>
#include <vector>

#include "platform/engine/Routine.h"

namespace rl {

class Component;
struct Time;

class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait.
    RoutineId start(Component& owner, Routine routine, const Time& time);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    // Resumes the routines whose wait is over.
    void advance(const Time& time);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        Routine::Handle root;
        double resumeAt;
        std::uint64_t suspendedFrame;
        bool stopped;
    };
    // Runs an entry's chain once; returns false when it finished.
    bool resume(std::size_t index, const Time& time);
    void schedule(Entry& e, const Time& time);
    void release(Entry& e);
    void compact();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    RoutineId running_ = 0;
    bool dirty_ = false;
};

} // namespace rl
