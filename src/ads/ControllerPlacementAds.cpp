/*
 * Requests ads from the placement SDK and turns its callbacks into two loaded flags and a reward.
 * Requests pass this component as the listener, and the callbacks tell the two placements apart by
 * comparing identifiers. InitializeAds comes first, since its completion callback starts the first
 * loads. From then on OnAdLoaded raises a flag, and OnAdShowComplete lowers it and asks for the
 * next load.
 */
#include "ads/ControllerPlacementAds.h"

#include "ads/AdsManager.h"
#include "platform/adsdk/AdFormat.h"
#include "platform/adsdk/AdSystem.h"
#include "platform/adsdk/PlacementSdk.h"
#include "platform/engine/Log.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(ControllerPlacementAds)

void ControllerPlacementAds::reflect(rl::TypeBuilder<ControllerPlacementAds>& t) {
    // The strings are registered separately from the C++ identifiers, so renaming a member leaves
    // its registered name as it was.
    t.field("adsGameId", &ControllerPlacementAds::adsGameId)
        .field("placementInterstitialId", &ControllerPlacementAds::placementInterstitialId)
        .field("placementRewardedVideoId", &ControllerPlacementAds::placementRewardedVideoId)
        .field("interstitialLoaded", &ControllerPlacementAds::interstitialLoaded)
        .field("rewardedVideoLoaded", &ControllerPlacementAds::rewardedVideoLoaded)
        .op("InitializeAds", &ControllerPlacementAds::InitializeAds)
        .op("LoadInterstitialAds", &ControllerPlacementAds::LoadInterstitialAds)
        .op("LoadRewardedVideoAds", &ControllerPlacementAds::LoadRewardedVideoAds)
        .op("ShowInterstitial", &ControllerPlacementAds::ShowInterstitial)
        .op("ShowRewardedVideo", &ControllerPlacementAds::ShowRewardedVideo)
        .op("IsInterstitialAvalibal", &ControllerPlacementAds::IsInterstitialAvalibal)
        .op("IsRewardedVideoAvalibal", &ControllerPlacementAds::IsRewardedVideoAvalibal);
}

// Looked up afresh on each call and not kept, so callers must test for null; without a network
// their request ends with the log line.
rl::PlacementSdk* ControllerPlacementAds::sdk() const {
    rl::AdSystem* system = rl::AdSystem::find();
    if (!system) rl::logLine("ControllerPlacementAds: no ad network is reachable");
    return system ? &system->second() : nullptr;
}

void ControllerPlacementAds::InitializeAds() {
    if (rl::PlacementSdk* network = sdk()) network->initialize(adsGameId, /*testMode*/ false, this);
}

void ControllerPlacementAds::OnInitializationComplete() {
    rl::logLine("Initialization Complete");
    LoadInterstitialAds();
    LoadRewardedVideoAds();
}

// Loads start from the completion callback, so after a failure both flags stay as they were until
// something else asks for a load.
void ControllerPlacementAds::OnInitializationFailed(rl::PlacementInitError error, const std::string& message) {
    rl::logLine("Init Failed: [" + rl::adEnumName(error) + "]: " + message);
}

void ControllerPlacementAds::LoadInterstitialAds() {
    if (rl::PlacementSdk* network = sdk()) network->load(placementInterstitialId, this);
}

void ControllerPlacementAds::LoadRewardedVideoAds() {
    if (rl::PlacementSdk* network = sdk()) network->load(placementRewardedVideoId, this);
}

// An identifier that matches neither placement is only logged and changes no flag.
void ControllerPlacementAds::OnAdLoaded(const std::string& placementId) {
    rl::logLine("Load Success: " + placementId);
    if (placementId == placementInterstitialId) interstitialLoaded = true;
    if (placementId == placementRewardedVideoId) rewardedVideoLoaded = true;
}

// Leaves the flag alone and does not retry: after a completed interstitial the flag is already
// false and stays so until a later load succeeds.
void ControllerPlacementAds::OnAdFailedToLoad(const std::string& placementId, rl::PlacementLoadError error,
                                              const std::string& message) {
    rl::logLine("Load Failed: [" + rl::adEnumName(error) + ":" + placementId + "] " + message);
}

// Does not consult interstitialLoaded; a caller that wants only a loaded ad asks
// IsInterstitialAvalibal first.
void ControllerPlacementAds::ShowInterstitial() {
    if (rl::PlacementSdk* network = sdk()) network->show(placementInterstitialId, this);
}

void ControllerPlacementAds::ShowRewardedVideo() {
    if (rl::PlacementSdk* network = sdk()) network->show(placementRewardedVideoId, this);
}

void ControllerPlacementAds::OnAdShowFailure(const std::string& placementId, rl::PlacementShowError error,
                                             const std::string& message) {
    rl::logLine("OnAdShowFailure: [" + rl::adEnumName(error) + ":" + placementId + "] " + message);
}

void ControllerPlacementAds::OnAdShowStart(const std::string& placementId) {
    rl::logLine("OnAdShowStart: " + placementId);
}

void ControllerPlacementAds::OnAdShowClick(const std::string& placementId) {
    rl::logLine("OnAdShowClick: " + placementId);
}

void ControllerPlacementAds::OnAdShowComplete(const std::string& placementId, rl::ShowCompletionState showCompletionState) {
    rl::logLine("OnAdShowComplete: [" + rl::adEnumName(showCompletionState) + "] " + placementId);
    if (placementId == placementInterstitialId) {
        // Lowered before the load is requested, so that the OnAdLoaded answering it has the last
        // word, however soon it comes.
        interstitialLoaded = false;
        LoadInterstitialAds();
    }
    if (placementId == placementRewardedVideoId && showCompletionState == rl::ShowCompletionState::Completed) {
        rewardedVideoLoaded = false;
        LoadRewardedVideoAds();
        // The reload is already requested here, so a missing facade costs the reward but not the
        // next video.
        if (AdsManager::instance) {
            AdsManager::instance->RewardedVideoSuccess();
        } else {
            rl::logLine("ControllerPlacementAds: a completed video with no ad facade to pay it");
        }
    }
}

} // namespace ridgeline
