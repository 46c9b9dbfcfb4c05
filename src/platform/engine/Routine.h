#pragma once
// Resumable routines: C++20 coroutines owned by a component.
//
//   Routine Blink() {
//       for (;;) { co_await waitSeconds(0.5f); toggle(); co_await nextFrame(); }
//   }
//
// `co_await waitSeconds(s)` waits s seconds of scaled time (it never advances
// while the time scale is 0); `co_await nextFrame()` waits one frame;
// `co_await OtherRoutine()` runs a nested routine to its end first.
#include "platform/engine/Coroutine.h"
#include <cstdint>
#include <utility>

namespace rl {

using RoutineId = std::uint64_t;
using TimerId = std::uint64_t;

struct WaitSeconds {
    float seconds;
};
struct WaitNextFrame {};

inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }
inline WaitNextFrame nextFrame() { return {}; }

class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    enum class WaitKind { None, Seconds, NextFrame };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0.0f;
        Handle child;  // nested routine being awaited, owned by this frame
        Handle parent; // set on a nested routine

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        auto await_transform(WaitSeconds w) {
            wait = WaitKind::Seconds;
            seconds = w.seconds;
            return coro::suspend_always{};
        }
        auto await_transform(WaitNextFrame) {
            wait = WaitKind::NextFrame;
            return coro::suspend_always{};
        }
        struct NestedAwaiter {
            promise_type* self;
            Handle nested;
            bool await_ready() const noexcept { return !nested || nested.done(); }
            bool await_suspend(coro::coroutine_handle<>);
            void await_resume() const noexcept {}
        };
        NestedAwaiter await_transform(Routine&& nested) { return {this, nested.release()}; }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Destroys a routine frame together with any nested routine it awaits.
    static void destroyChain(Handle h);
    // Resumes the innermost routine of the chain rooted at `root`; finished
    // nested routines hand control back to their parent within the same call.
    static void resumeChain(Handle root);
    // The innermost routine: the one whose wait decides when the chain resumes.
    static Handle innermost(Handle root);

private:
    void destroy() {
        if (handle_) destroyChain(std::exchange(handle_, {}));
    }
    Handle handle_;
};

} // namespace rl
