#pragma once
// Hands work from any thread to the game's main loop.
//
// SDK callbacks never run inside the SDK call that caused them: they are
// posted here and run when the main loop drains the queue, once a frame
// (AdSystem installs the drain as a World hook of FramePhase::Events).
//
// A drain runs only what was queued before it began, in posting order; what
// those actions post runs at the next drain. A drain started from inside a
// running action does nothing, so no callback ever runs inside another.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace rl {

class MainLoopQueue {
public:
    using Action = std::function<void()>;

    // Any thread.
    void post(Action action);
    // Main loop only. Returns how many actions ran. An action that throws
    // leaves the rest of the batch queued, ahead of later posts.
    std::size_t drain();

    std::size_t pending() const;
    bool draining() const { return draining_; }
    // Drops everything queued (when the SDKs shut down).
    void clear();

private:
    mutable std::mutex mutex_;
    std::deque<Action> actions_;
    bool draining_ = false; // main loop only
};

} // namespace rl
