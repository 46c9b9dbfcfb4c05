/*
 * Keeps posted actions in a deque behind a mutex and lets the main loop swap the whole deque out,
 * then run it with the lock released, so that actions may post again without deadlocking.
 */
#include "platform/adsdk/MainLoopQueue.h"

#include <utility>

namespace rl {

void MainLoopQueue::post(Action action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

std::size_t MainLoopQueue::drain() {
    if (draining_) return 0;
    std::deque<Action> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(actions_);
    }
    draining_ = true;
    std::size_t ran = 0;
    try {
        while (!batch.empty()) {
            // Popped before it runs, so an action that throws is not queued again: with A, B, C
            // and B throwing, C alone goes back.
            Action action = std::move(batch.front());
            batch.pop_front();
            ++ran;
            action();
        }
    } catch (...) {
        draining_ = false;
        std::lock_guard lock(mutex_);
        // What was not reached still runs, before anything posted since.
        for (auto it = batch.rbegin(); it != batch.rend(); ++it) actions_.push_front(std::move(*it));
        throw;
    }
    draining_ = false;
    return ran;
}

std::size_t MainLoopQueue::pending() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

void MainLoopQueue::clear() {
    std::lock_guard lock(mutex_);
    actions_.clear();
}

} // namespace rl
