/*
 * Defines the vocabulary a game shares with the ad SDK: placement kinds, outcomes, error codes and
 * three listener interfaces. Each listener base holds its own ListenerLifetime, whose token the
 * SDK watches through a weak pointer before it calls back. The SDK never owns a listener, and a
 * destroyed one simply stops being called.
 */
#pragma once
// Values and listeners of the second network's SDK (PlacementSdk).
//
// A listener that dies with callbacks still queued for it is not called: the
// SDK sees its lifetime token expire (copies of a listener get their own) and
// drops the callback with a log line.
#include <memory>
#include <string>

#include "platform/adsdk/AdFormat.h"

namespace rl {

// The values index PlacementSettings::fill, an array of two, so a new kind needs a larger array.
enum class PlacementKind { Interstitial, Rewarded };
RL_ENUM(PlacementKind, {{"Interstitial", PlacementKind::Interstitial}, {"Rewarded", PlacementKind::Rewarded}})

// How a show ended. Only Completed means the viewer watched to the end.
enum class ShowCompletionState { Skipped = 0, Completed = 1, Unknown = 2 };
RL_ENUM(ShowCompletionState, {{"Skipped", ShowCompletionState::Skipped},
                              {"Completed", ShowCompletionState::Completed},
                              {"Unknown", ShowCompletionState::Unknown}})

enum class PlacementInitError { Unknown, InternalError, InvalidArgument, NetworkUnreachable };
// PlacementSdk reports InvalidArgument for an empty game id and NetworkUnreachable when its
// settings make initialization fail.
RL_ENUM(PlacementInitError, {{"Unknown", PlacementInitError::Unknown},
                             {"InternalError", PlacementInitError::InternalError},
                             {"InvalidArgument", PlacementInitError::InvalidArgument},
                             {"NetworkUnreachable", PlacementInitError::NetworkUnreachable}})

enum class PlacementLoadError { Unknown, NotInitialized, InternalError, InvalidArgument, NoFill, Timeout };
// A placement that was not defined gives InvalidArgument; a defined one without an ad gives
// NoFill.
RL_ENUM(PlacementLoadError, {{"Unknown", PlacementLoadError::Unknown},
                             {"NotInitialized", PlacementLoadError::NotInitialized},
                             {"InternalError", PlacementLoadError::InternalError},
                             {"InvalidArgument", PlacementLoadError::InvalidArgument},
                             {"NoFill", PlacementLoadError::NoFill},
                             {"Timeout", PlacementLoadError::Timeout}})

enum class PlacementShowError { Unknown, NotInitialized, NotReady, VideoPlayerError, InvalidArgument, AlreadyShowing, InternalError };
// NotReady means the placement has no load to show, AlreadyShowing that the presenter is busy with
// an ad.
RL_ENUM(PlacementShowError, {{"Unknown", PlacementShowError::Unknown},
                             {"NotInitialized", PlacementShowError::NotInitialized},
                             {"NotReady", PlacementShowError::NotReady},
                             {"VideoPlayerError", PlacementShowError::VideoPlayerError},
                             {"InvalidArgument", PlacementShowError::InvalidArgument},
                             {"AlreadyShowing", PlacementShowError::AlreadyShowing},
                             {"InternalError", PlacementShowError::InternalError}})

// Names of these values: adEnumName(PlacementLoadError::NoFill) is "NoFill".

class ListenerLifetime {
public:
    ListenerLifetime() = default;
    // Leaves token_ to its default initializer, so the copy gets a new token and callbacks queued
    // for the source do not depend on it. Moves come here too.
    ListenerLifetime(const ListenerLifetime&) {}
    // Keeps the target's own token: assigning to a listener does not cancel what is queued for it.
    ListenerLifetime& operator=(const ListenerLifetime&) { return *this; }
    std::weak_ptr<const void> watch() const { return token_; }

private:
    // The number is never read; what counts is whether the token still exists.
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

class PlacementInitListener {
public:
    virtual ~PlacementInitListener() = default;
    virtual void onInitializationComplete() = 0;
    virtual void onInitializationFailed(PlacementInitError error, const std::string& message) = 0;
    // Named differently in the three interfaces, so one class can implement all of them without
    // ambiguous calls.
    std::weak_ptr<const void> initListenerAlive() const { return lifetime_.watch(); }

private:
    ListenerLifetime lifetime_;
};

class PlacementLoadListener {
public:
    virtual ~PlacementLoadListener() = default;
    // The string lives in the queued callback, so copy it to keep it after returning.
    virtual void onAdLoaded(const std::string& placementId) = 0;
    virtual void onAdFailedToLoad(const std::string& placementId, PlacementLoadError error, const std::string& message) = 0;
    std::weak_ptr<const void> loadListenerAlive() const { return lifetime_.watch(); }

private:
    ListenerLifetime lifetime_;
};

class PlacementShowListener {
public:
    virtual ~PlacementShowListener() = default;
    virtual void onShowFailure(const std::string& placementId, PlacementShowError error, const std::string& message) = 0;
    virtual void onShowStart(const std::string& placementId) = 0;
    virtual void onShowClick(const std::string& placementId) = 0;
    virtual void onShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
    std::weak_ptr<const void> showListenerAlive() const { return lifetime_.watch(); }

private:
    ListenerLifetime lifetime_;
};

} // namespace rl
