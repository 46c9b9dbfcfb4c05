#pragma once
// How a controller hands SDK callbacks to the game's main loop safely.
//
// An SDK calls back on its own thread, and may do so after the controller
// that asked has gone. The controller keeps one handoff and gives the SDK
// callbacks that capture the handoff, never the controller alone:
//
//   sdk.initialize([handoff = handoff_, self = this](const InitializationStatus&) {
//       handoff->post([self] { self->loadEverything(); });   // network thread: only posts
//   });
//   sdk.loadRewarded(unit, request, handoff_->guard([this](auto ad, auto error) { ... }));
//
// post() may be called from any thread; the action runs at the main loop's
// next drain, and only if the controller is still alive by then. guard()
// wraps a callback the SDK already delivers on the main loop the same way.
// The controller calls retire() when it is destroyed.
#include <memory>
#include <utility>

#include "platform/adsdk/MainLoopQueue.h"

namespace ridgeline {

class MainLoopHandoff {
public:
    explicit MainLoopHandoff(rl::MainLoopQueue& queue) : queue_(queue) {}

    // Any thread.
    template <class Action>
    void post(Action action) {
        queue_.post([this_ = shared(), action = std::move(action)]() mutable {
            if (this_->alive_) action();
        });
    }

    // A main-loop callback that does nothing once the owner has retired.
    template <class Callback>
    auto guard(Callback callback) {
        return [this_ = shared(), callback = std::move(callback)](auto&&... args) mutable {
            if (this_->alive_) callback(std::forward<decltype(args)>(args)...);
        };
    }

    // Main loop: the owner is going; nothing posted or guarded runs any more.
    void retire() { alive_ = false; }
    bool alive() const { return alive_; }

    static std::shared_ptr<MainLoopHandoff> make(rl::MainLoopQueue& queue) {
        auto handoff = std::make_shared<MainLoopHandoff>(queue);
        handoff->self_ = handoff;
        return handoff;
    }

private:
    std::shared_ptr<MainLoopHandoff> shared() const { return self_.lock(); }

    rl::MainLoopQueue& queue_;
    std::weak_ptr<MainLoopHandoff> self_;
    bool alive_ = true; // read and written on the main loop only
};

} // namespace ridgeline
