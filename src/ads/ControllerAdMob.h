#pragma once
// The first ad network's controller, over its mobile-ads SDK (AdUnitSdk):
// banner, medium rectangle, interstitial, rewarded video and app-open ad.
//
// InitializeAds (from the facade, once consent is given) starts the SDK and
// listens for the application coming back to the foreground. Once the SDK
// has initialized, one ad of each format is loaded. After that the facade
// shows and hides them, the app-open ad shows whenever the application
// returns to the foreground (for 4 hours after its load), and an earned
// reward goes to AdsManager.RewardedVideoSuccess. Five scene-configured
// events fire at points of an ad's life; the controller defines no listener.
//
// Nothing reloads by itself after a show: interstitials and rewarded videos
// are reloaded when the facade finds them not ready; banner, medium rectangle
// and app-open ad load once a run. A failed load is silent and leaves the
// slot as it was.
//
// Threads: the SDK's initialization and application-state callbacks arrive
// on its own thread and are handed to the main loop; every other callback
// arrives on the main loop. No callback touches a controller that is gone.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/adsdk/AdUnitTypes.h"
#include "platform/adsdk/LocalClock.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/Listener.h"

namespace rl {
class AdRequest;
class AdUnitSdk;
class AppOpenAd;
class BannerView;
class InterstitialAd;
class RewardedAd;
} // namespace rl

namespace ridgeline {

class MainLoopHandoff;

class ControllerAdMob : public rl::Component {
    RL_COMPONENT(ControllerAdMob)
public:
    // Ad unit identifiers (build settings, settings/ad_networks.json).
    std::string AdmobBanner_Key;
    std::string AdmobMediumRectangle_Key;
    std::string AdmobInterstitial_Key;
    std::string AdmobRewarded_Key;
    std::string AdmobAppOpen_Key;
    // The one targeting keyword every request carries.
    std::string requestKeyword;

    std::shared_ptr<rl::BannerView> bannerView;
    std::shared_ptr<rl::BannerView> mediumRectangle;
    std::shared_ptr<rl::InterstitialAd> interstitialAd;
    std::shared_ptr<rl::RewardedAd> rewardedAd;
    std::shared_ptr<rl::AppOpenAd> appOpenAd;

    static constexpr rl::LocalClock::Hours APPOPEN_TIMEOUT{4.0};
    std::optional<rl::LocalClock::TimePoint> appOpenExpireTime;

    std::vector<rl::Listener> InterstitialOnAdClosedEvent;
    std::vector<rl::Listener> RewardedOnAdClosedEvent;
    std::vector<rl::Listener> AppOpenOnAdClosedEvent;
    std::vector<rl::Listener> BannerOnAdLoadedEvent;
    std::vector<rl::Listener> MediumRectangleOnAdLoadedEvent;

    // Still allowed to do the one-time hide of the medium rectangle.
    bool OneTime = true;

    ControllerAdMob();
    ControllerAdMob(const ControllerAdMob& other);
    ~ControllerAdMob() override;

    void InitializeAds();
    // Main loop, once the SDK has initialized (its status is not inspected).
    void HandleInitCompleteAction(const rl::InitializationStatus& initstatus);
    rl::AdRequest CreateAdRequest() const;

    void RequestAndLoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();

    void RequestAndLoadMediumRectangleAd();
    void ShowMediumRectangleAd();
    void HideMediumRectangleAd();
    void HideMediumRectangleAdOneTime();

    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    bool IsInterstitialAvalibal() const;

    void RequestAndLoadRewardedAd();
    void ShowRewardedAd();
    bool IsRewardedVideoLoaded() const;

    bool IsAppOpenAdAvailable() const;
    // Main loop: remembers the state; a return to the foreground shows the app-open ad.
    void OnAppStateChanged(rl::ApplicationState state);
    void RequestAndLoadAppOpenAd();
    void DestroyAppOpenAd();
    void ShowAppOpenAd();

    rl::ApplicationState appState() const { return appState_; }

    static void reflect(rl::TypeBuilder<ControllerAdMob>& t);

protected:
    void onDestroy() override;

private:
    // The SDK, once InitializeAds found one; null before.
    rl::AdUnitSdk* sdk() const { return sdk_; }
    rl::LocalClock::TimePoint localNow() const;
    std::shared_ptr<rl::BannerView> createBanner(const std::string& unit, rl::AdSize size, rl::AdPosition position,
                                                 std::vector<rl::Listener>* loadedEvent);

    rl::AdUnitSdk* sdk_ = nullptr;
    rl::LocalClock* clock_ = nullptr;
    std::shared_ptr<MainLoopHandoff> handoff_;
    int appStateSubscription_ = 0;
    rl::ApplicationState appState_ = rl::ApplicationState::Foreground;
};

} // namespace ridgeline
