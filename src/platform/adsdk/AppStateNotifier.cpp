/*
 * Records the latest application state and passes each report to the subscribers through the
 * network schedule, with one mutex guarding the state and the handler map.
 */
#include "platform/adsdk/AppStateNotifier.h"

#include <vector>

#include "platform/adsdk/NetworkSchedule.h"

namespace rl {

int AppStateNotifier::subscribe(Handler handler) {
    std::lock_guard lock(mutex_);
    const int id = nextId_++;
    // An empty handler still uses up an id but is never stored.
    if (handler) handlers_.emplace(id, std::move(handler));
    return id;
}

void AppStateNotifier::unsubscribe(int id) {
    std::lock_guard lock(mutex_);
    handlers_.erase(id);
}

void AppStateNotifier::report(ApplicationState state) {
    {
        std::lock_guard lock(mutex_);
        state_ = state;
    }
    network_.after(0, [this, state] { notify(state); });
}

ApplicationState AppStateNotifier::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void AppStateNotifier::notify(ApplicationState state) const {
    std::vector<Handler> handlers;
    {
        // Handlers are copied so they run without the lock and may themselves subscribe or
        // unsubscribe; the mutex is not recursive.
        std::lock_guard lock(mutex_);
        for (const auto& [id, handler] : handlers_) handlers.push_back(handler);
    }
    for (const Handler& handler : handlers) handler(state);
}

} // namespace rl
