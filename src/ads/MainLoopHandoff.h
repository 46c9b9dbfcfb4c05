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

class MainLoopHandoff : public std::enable_shared_from_this<MainLoopHandoff> {
public:
    // Made with std::make_shared: posted actions keep the handoff alive.
    explicit MainLoopHandoff(rl::MainLoopQueue& queue) : queue_(queue) {}

    // Any thread.
    template <class Action>
    void post(Action action) {
        queue_.post([self = shared_from_this(), action = std::move(action)]() mutable {
            if (self->alive_) action();
        });
    }

    // A main-loop callback that does nothing once the owner has retired.
    template <class Callback>
    auto guard(Callback callback) {
        return [self = shared_from_this(), callback = std::move(callback)](auto&&... args) mutable {
            if (self->alive_) callback(std::forward<decltype(args)>(args)...);
        };
    }

    // Main loop: the owner is going; nothing posted or guarded runs any more.
    void retire() { alive_ = false; }

private:
    rl::MainLoopQueue& queue_;
    bool alive_ = true; // read and written on the main loop only
};

} // namespace ridgeline
