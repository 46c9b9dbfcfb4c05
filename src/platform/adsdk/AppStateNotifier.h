#pragma once
// Tells subscribers when the application leaves or returns to the foreground.
//
// The app (or the console's `app.background` / `app.foreground`) reports the
// change; subscribers hear of it on the network thread at the next frame, as
// a phone's lifecycle callbacks reach an SDK off the game's loop. A handler
// that touches the game hands its work to the main loop itself.
#include <functional>
#include <map>
#include <mutex>

#include "platform/adsdk/AdUnitTypes.h"

namespace rl {

class NetworkSchedule;

class AppStateNotifier {
public:
    using Handler = std::function<void(ApplicationState)>;

    explicit AppStateNotifier(NetworkSchedule& network) : network_(network) {}

    // Returns an id for unsubscribe().
    int subscribe(Handler handler);
    void unsubscribe(int id);

    // Main loop.
    void report(ApplicationState state);
    ApplicationState state() const;

private:
    void notify(ApplicationState state) const; // network thread

    NetworkSchedule& network_;
    mutable std::mutex mutex_;
    std::map<int, Handler> handlers_;
    int nextId_ = 1;
    ApplicationState state_ = ApplicationState::Foreground;
};

} // namespace rl
