#pragma once
// The second network's SDK, simulated: a game identifier and placements,
// serving our house ads.
//
//   sdk.definePlacement(interstitialId, PlacementKind::Interstitial); // the network's side
//   sdk.initialize(gameId, /*testMode*/ false, &listener);
//   sdk.load(interstitialId, &listener);  // later: listener.onAdLoaded(interstitialId)
//   sdk.show(interstitialId, &listener);  // later: onShowStart, then onShowComplete(id, state)
//
// The placements a game may use are defined on the network's side, as on a
// real network's dashboard: the app defines them from the same settings it
// gives the game. Loading a placement that is not defined fails with
// InvalidArgument.
//
// Threads: initialization and loads are answered on the network thread after
// settings().latencyFrames frames; every listener callback is delivered on the
// main loop at the queue's next drain, never inside the call that caused it.
// A load asked for while initialization is under way waits for it; one
// without a successful initialization fails with NotInitialized. Listeners
// are not owned; one that dies before its callback is skipped with a log line.
//
// Shows: the placement must be loaded, and a show consumes the load. Its
// completion state is Completed when watched to the end, Skipped when closed
// early, Unknown when the ad ended otherwise. Every call is made on the main loop.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/adsdk/AdEnvironment.h"
#include "platform/adsdk/HouseAdCatalog.h"
#include "platform/adsdk/PlacementTypes.h"

namespace rl {

struct PlacementSettings {
    int latencyFrames = 30;
    bool initSucceeds = true;
    std::array<bool, 2> fill{true, true}; // by PlacementKind
    bool showFails = false;               // the video player fails to start

    bool fills(PlacementKind kind) const { return fill[static_cast<int>(kind)]; }
    void setFill(PlacementKind kind, bool on) { fill[static_cast<int>(kind)] = on; }
};

class PlacementSdk {
public:
    explicit PlacementSdk(AdEnvironment environment) : environment_(environment) {}
    PlacementSdk(const PlacementSdk&) = delete;
    PlacementSdk& operator=(const PlacementSdk&) = delete;

    PlacementSettings& settings() { return settings_; }
    const PlacementSettings& settings() const { return settings_; }

    // --- The network's side.
    void definePlacement(std::string placementId, PlacementKind kind);
    std::optional<PlacementKind> placementKind(std::string_view placementId) const;

    // --- The game's side.
    void initialize(std::string gameId, bool testMode, PlacementInitListener* listener);
    bool initialized() const { return state_ == State::Ready; }
    bool testMode() const { return testMode_; }
    const std::string& gameId() const { return gameId_; }

    void load(std::string placementId, PlacementLoadListener* listener);
    bool loaded(std::string_view placementId) const { return loaded_.find(placementId) != loaded_.end(); }
    void show(std::string placementId, PlacementShowListener* listener);

private:
    enum class State { NotStarted, Initializing, Ready, Failed };

    void finishInitialization(PlacementInitListener* listener, std::weak_ptr<const void> alive); // network thread
    void finishLoad(std::string placementId, PlacementLoadListener* listener, std::weak_ptr<const void> alive); // network thread
    void showFailed(const std::string& placementId, PlacementShowListener* listener, PlacementShowError error,
                    std::string message);
    // Queues `call` for the main loop; skipped with a log line if the listener has died by then.
    template <class Listener, class Call>
    void deliver(Listener* listener, std::weak_ptr<const void> alive, std::string what, Call call);

    AdEnvironment environment_;
    PlacementSettings settings_;
    std::map<std::string, PlacementKind, std::less<>> placements_;
    std::map<std::string, HouseAdCard, std::less<>> loaded_; // what each loaded placement will show
    State state_ = State::NotStarted;
    std::string gameId_;
    bool testMode_ = false;
};

} // namespace rl
