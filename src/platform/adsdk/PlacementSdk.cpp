/*
 * Answers initialize, load and show as an ad network would, with outcomes chosen by settings_.
 * Initialization and loads are scheduled on the network clock and completed there by
 * finishInitialization and finishLoad, which move state_ and fill loaded_. show runs at once on
 * the main loop, takes a card out of loaded_ and gives it to the presenter. Results reach
 * listeners through deliver, which posts to the main-loop queue. The maps and state carry no lock,
 * because the main loop waits while network jobs run. Scheduled jobs hold a raw this, so the
 * object must outlive them.
 */
#include "platform/adsdk/PlacementSdk.h"

#include "platform/adsdk/AdPresenter.h"
#include "platform/adsdk/MainLoopQueue.h"
#include "platform/adsdk/NetworkSchedule.h"

namespace rl {

namespace {

AdFormat formatOf(PlacementKind kind) { return kind == PlacementKind::Rewarded ? AdFormat::Rewarded : AdFormat::Interstitial; }

ShowCompletionState completionOf(AdEnding ending) {
    switch (ending) {
    case AdEnding::WatchedToEnd: return ShowCompletionState::Completed;
    case AdEnding::ClosedEarly: return ShowCompletionState::Skipped;
    case AdEnding::Undetermined: return ShowCompletionState::Unknown;
    }
    return ShowCompletionState::Unknown;
}

std::string inQuotes(std::string_view text) { return "'" + std::string(text) + "'"; }

} // namespace

// Queues the callback with the raw listener pointer and its lifetime token. The token is tested
// when the queue drains, as the listener may be destroyed in between; once it has expired the
// pointer is not touched. A null listener is turned away first, because its empty token would read
// as expired and log a drop.
template <class Listener, class Call>
void PlacementSdk::deliver(Listener* listener, std::weak_ptr<const void> alive, std::string what, Call call) {
    if (!listener) return; // nobody asked to hear of it
    environment_.mainLoop.post([listener, alive = std::move(alive), what = std::move(what), call = std::move(call)] {
        if (alive.expired()) {
            adLog("second", "dropped " + what + ": its listener is gone");
            return;
        }
        call(*listener);
    });
}

void PlacementSdk::definePlacement(std::string placementId, PlacementKind kind) {
    placements_[std::move(placementId)] = kind;
}

std::optional<PlacementKind> PlacementSdk::placementKind(std::string_view placementId) const {
    auto it = placements_.find(placementId);
    if (it == placements_.end()) return std::nullopt;
    return it->second;
}

// ---------------------------------------------------------------- initialization

void PlacementSdk::initialize(std::string gameId, bool testMode, PlacementInitListener* listener) {
    gameId_ = std::move(gameId);
    testMode_ = testMode;
    // A repeated call on a ready SDK keeps it ready, so loads and shows go on working; after a
    // failure it starts a new attempt.
    if (state_ != State::Ready) state_ = State::Initializing;
    // Taken now, while the listener is known to exist, not when the answer comes.
    std::weak_ptr<const void> alive = listener ? listener->initListenerAlive() : std::weak_ptr<const void>();
    environment_.network.after(settings_.latencyFrames, [this, listener, alive] { finishInitialization(listener, alive); });
}

void PlacementSdk::finishInitialization(PlacementInitListener* listener, std::weak_ptr<const void> alive) {
    std::optional<std::pair<PlacementInitError, std::string>> failure;
    // The game id and initSucceeds are read at this point, so changes made during the latency
    // count. An SDK that is already ready skips the checks and reports completion again.
    if (state_ != State::Ready) {
        if (gameId_.empty()) {
            failure.emplace(PlacementInitError::InvalidArgument, "the game identifier is empty");
        } else if (!settings_.initSucceeds) {
            failure.emplace(PlacementInitError::NetworkUnreachable, "the ad server could not be reached");
        }
        state_ = failure ? State::Failed : State::Ready;
    }
    if (failure) {
        deliver(listener, alive, "the initialization failure",
                [f = *failure](PlacementInitListener& l) { l.onInitializationFailed(f.first, f.second); });
    } else {
        deliver(listener, alive, "the initialization", [](PlacementInitListener& l) { l.onInitializationComplete(); });
    }
}

// ---------------------------------------------------------------- loads

void PlacementSdk::load(std::string placementId, PlacementLoadListener* listener) {
    std::weak_ptr<const void> alive = listener ? listener->loadListenerAlive() : std::weak_ptr<const void>();
    environment_.network.after(settings_.latencyFrames, [this, placementId = std::move(placementId), listener, alive] {
        finishLoad(placementId, listener, alive);
    });
}

void PlacementSdk::finishLoad(std::string placementId, PlacementLoadListener* listener, std::weak_ptr<const void> alive) {
    // With a latency of 30, a load requested just before initialize in the same frame comes due
    // first, finds Initializing and is answered a frame later, at 31; requested just after, it
    // finds the outcome already settled.
    if (state_ == State::Initializing) {
        // Waits for the initialization, a frame at a time.
        environment_.network.after(1, [this, placementId, listener, alive] { finishLoad(placementId, listener, alive); });
        return;
    }
    const std::optional<PlacementKind> kind = placementKind(placementId);
    std::optional<std::pair<PlacementLoadError, std::string>> failure;
    // The order decides which error is reported: an undefined placement on an uninitialized SDK
    // gives NotInitialized.
    if (state_ != State::Ready) {
        failure.emplace(PlacementLoadError::NotInitialized, "the SDK is not initialized");
    } else if (!kind) {
        failure.emplace(PlacementLoadError::InvalidArgument, "placement " + inQuotes(placementId) + " is not defined for game " + inQuotes(gameId_));
    } else if (!settings_.fills(*kind)) {
        failure.emplace(PlacementLoadError::NoFill, "no ad to show for placement " + inQuotes(placementId));
    }
    const std::string what = "the load result of placement " + inQuotes(placementId);
    if (failure) {
        deliver(listener, alive, what, [placementId, f = *failure](PlacementLoadListener& l) {
            l.onAdFailedToLoad(placementId, f.first, f.second);
        });
        return;
    }
    // Loading a placement again replaces its card, so two loads still allow one show.
    loaded_[placementId] = environment_.catalog.next();
    deliver(listener, alive, what, [placementId](PlacementLoadListener& l) { l.onAdLoaded(placementId); });
}

// ---------------------------------------------------------------- shows

void PlacementSdk::showFailed(const std::string& placementId, PlacementShowListener* listener, PlacementShowError error,
                              std::string message) {
    // Callers check the listener for null first, as the token is read from it here.
    deliver(listener, listener->showListenerAlive(), "the show failure of placement " + inQuotes(placementId),
            [placementId, error, message = std::move(message)](PlacementShowListener& l) {
                l.onShowFailure(placementId, error, message);
            });
}

// Goes through the refusals in a fixed order and starts the ad if none applies. A refusal returns
// before the load is erased, so the same load can be shown later. Without a listener a refusal is
// silent.
void PlacementSdk::show(std::string placementId, PlacementShowListener* listener) {
    const std::optional<PlacementKind> kind = placementKind(placementId);
    auto card = loaded_.find(placementId);
    if (state_ != State::Ready) {
        if (listener) showFailed(placementId, listener, PlacementShowError::NotInitialized, "the SDK is not initialized");
        return;
    }
    if (!kind) {
        if (listener) showFailed(placementId, listener, PlacementShowError::InvalidArgument, "placement " + inQuotes(placementId) + " is not defined");
        return;
    }
    if (card == loaded_.end()) {
        if (listener) showFailed(placementId, listener, PlacementShowError::NotReady, "placement " + inQuotes(placementId) + " is not loaded");
        return;
    }
    if (environment_.presenter.blocksGame()) {
        if (listener) showFailed(placementId, listener, PlacementShowError::AlreadyShowing, "another ad is on screen");
        return;
    }
    if (settings_.showFails) {
        if (listener) showFailed(placementId, listener, PlacementShowError::VideoPlayerError, "the video player could not start");
        return;
    }

    const std::weak_ptr<const void> alive = listener ? listener->showListenerAlive() : std::weak_ptr<const void>();
    const std::string what = "a show event of placement " + inQuotes(placementId);
    FullScreenShow show;
    show.network = AdNetwork::Second;
    show.format = formatOf(*kind);
    show.source = placementId;
    show.card = card->second;
    show.testAd = testMode_;
    // Holds copies, since the arguments of show may be gone when the ad ends. The ending is
    // translated right away; the listener hears of it at a later drain.
    show.onEnded = [this, placementId, listener, alive, what](AdEnding ending) {
        deliver(listener, alive, what, [placementId, state = completionOf(ending)](PlacementShowListener& l) {
            l.onShowComplete(placementId, state);
        });
    };
    show.onClicked = [this, placementId, listener, alive, what] {
        deliver(listener, alive, what, [placementId](PlacementShowListener& l) { l.onShowClick(placementId); });
    };
    // The card was copied into the show above, so its entry can go. loaded() is then already false
    // when the listener hears of this show.
    loaded_.erase(card);
    environment_.presenter.present(std::move(show)); // the slot was checked free above
    deliver(listener, alive, what, [placementId](PlacementShowListener& l) { l.onShowStart(placementId); });
}

} // namespace rl
