#include "platform/engine/Routine.h"

#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace rl {

void Routine::promise_type::unhandled_exception() {
    // A throwing routine ends; the game keeps running.
    try {
        throw;
    } catch (const std::exception& e) {
        logLine(std::string("routine ended by exception: ") + e.what());
    } catch (...) {
        logLine("routine ended by unknown exception");
    }
}

bool Routine::promise_type::NestedAwaiter::await_suspend(coro::coroutine_handle<>) {
    // Unity-style nesting: the nested routine starts at once and the parent
    // waits only if it did not finish straight away.
    nested.promise().parent = Handle::from_promise(*self);
    nested.resume();
    if (nested.done()) {
        nested.destroy();
        return false;
    }
    self->child = nested;
    self->wait = WaitKind::None;
    return true;
}

void Routine::destroyChain(Handle h) {
    while (h) {
        Handle child = std::exchange(h.promise().child, {});
        h.destroy();
        h = child;
    }
}

Routine::Handle Routine::innermost(Handle root) {
    Handle h = root;
    while (h && h.promise().child) h = h.promise().child;
    return h;
}

void Routine::resumeChain(Handle root) {
    Handle h = innermost(root);
    h.promise().wait = WaitKind::None;
    h.resume();
    // Finished nested routines return control to their parents at once.
    while (h.done() && h != root) {
        Handle parent = h.promise().parent;
        parent.promise().child = {};
        h.destroy();
        h = parent;
        h.resume();
    }
}

} // namespace rl
