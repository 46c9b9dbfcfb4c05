#pragma once
// The second ad network's controller, over its placement SDK (PlacementSdk):
// one game identifier, an interstitial placement and a rewarded placement.
//
// After the SDK has initialized both placements load; a flag per placement
// tells the facade whether it is loaded. A show that completes loads the
// placement again (the interstitial whatever its ending; the rewarded video
// only when watched to the end, which also pays the reward through
// AdsManager.RewardedVideoSuccess). Every SDK callback writes one log line;
// failures are logged and nothing else. The component itself is the SDK's
// initialization, load and show listener; callbacks arrive on the main loop.
#include <string>

#include "platform/adsdk/PlacementTypes.h"
#include "platform/reflect/ComponentType.h"

namespace rl {
class PlacementSdk;
}

namespace ridgeline {

class ControllerPlacementAds : public rl::Component,
                               public rl::PlacementInitListener,
                               public rl::PlacementLoadListener,
                               public rl::PlacementShowListener {
    RL_COMPONENT(ControllerPlacementAds)
public:
    // Build settings (settings/ad_networks.json).
    std::string adsGameId;
    std::string placementInterstitialId;
    std::string placementRewardedVideoId;
    // Loaded, and not shown to completion since.
    bool interstitialLoaded = false;
    bool rewardedVideoLoaded = false;

    void InitializeAds();
    void LoadInterstitialAds();
    void LoadRewardedVideoAds();
    void ShowInterstitial();
    void ShowRewardedVideo();
    bool IsInterstitialAvalibal() const { return interstitialLoaded; }
    bool IsRewardedVideoAvalibal() const { return rewardedVideoLoaded; }

    // --- The SDK's callbacks.
    void OnInitializationComplete();
    void OnInitializationFailed(rl::PlacementInitError error, const std::string& message);
    void OnAdLoaded(const std::string& placementId);
    void OnAdFailedToLoad(const std::string& placementId, rl::PlacementLoadError error, const std::string& message);
    void OnAdShowFailure(const std::string& placementId, rl::PlacementShowError error, const std::string& message);
    void OnAdShowStart(const std::string& placementId);
    void OnAdShowClick(const std::string& placementId);
    void OnAdShowComplete(const std::string& placementId, rl::ShowCompletionState showCompletionState);

    static void reflect(rl::TypeBuilder<ControllerPlacementAds>& t);

private:
    // The listener interfaces, forwarding to the operations above.
    void onInitializationComplete() override { OnInitializationComplete(); }
    void onInitializationFailed(rl::PlacementInitError error, const std::string& message) override {
        OnInitializationFailed(error, message);
    }
    void onAdLoaded(const std::string& placementId) override { OnAdLoaded(placementId); }
    void onAdFailedToLoad(const std::string& placementId, rl::PlacementLoadError error,
                          const std::string& message) override {
        OnAdFailedToLoad(placementId, error, message);
    }
    void onShowFailure(const std::string& placementId, rl::PlacementShowError error, const std::string& message) override {
        OnAdShowFailure(placementId, error, message);
    }
    void onShowStart(const std::string& placementId) override { OnAdShowStart(placementId); }
    void onShowClick(const std::string& placementId) override { OnAdShowClick(placementId); }
    void onShowComplete(const std::string& placementId, rl::ShowCompletionState state) override {
        OnAdShowComplete(placementId, state);
    }

    // The SDK; null (with a log line) when no network is reachable.
    rl::PlacementSdk* sdk() const;
};

} // namespace ridgeline
