#pragma once
// The first network's SDK, simulated: ad units of five formats, serving our
// house ads.
//
//   sdk.initialize([&](const InitializationStatus&) {            // network thread!
//       sdk.mainLoop().post([&] { loadEverything(); });            // hop to the main loop
//   });
//   sdk.appStateNotifier().subscribe([&](ApplicationState s) { ... }); // network thread too
//   auto banner = sdk.createBannerView(bannerUnit, AdSize::banner(), AdPosition::TopRight);
//   banner->addLoadedHandler([&] { ... });                          // main loop
//   banner->load(AdRequest::Builder().addKeyword("sniper").build());
//   sdk.loadRewarded(rewardedUnit, request, [&](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
//       if (ad) rewarded = ad;                                      // main loop
//   });
//
// Threads: the initialization callback and the application-state handlers run
// on the network thread, as a phone SDK's do, and must hand their work to the
// main loop through mainLoop(), the SDK's main-loop executor. Everything else
// (load completions, ad events, rewards) is delivered on the main loop by the
// SDK itself, at the queue's next drain, never inside the call that caused it.
//
// Loads complete settings().latencyFrames frames after the request; a format
// whose fill is off fails with AdErrorCode::NoFill, an empty ad unit with
// InvalidRequest. Every call is made on the main loop.
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/adsdk/AdEnvironment.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/AdUnitTypes.h"
#include "platform/adsdk/AppStateNotifier.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/FullScreenAd.h"
#include "platform/adsdk/LocalClock.h"

namespace rl {

class MainLoopQueue;

struct AdUnitSettings {
    int latencyFrames = 30;
    std::array<bool, kAdFormatCount> fill{true, true, true, true, true};
    bool bannersVisibleOnLoad = true;
    LocalClock::Hours appOpenLifetime{4.0};
    Reward reward;

    bool fills(AdFormat format) const { return fill[static_cast<int>(format)]; }
    void setFill(AdFormat format, bool on) { fill[static_cast<int>(format)] = on; }
};

class AdUnitSdk {
public:
    using InitializationDone = std::function<void(const InitializationStatus&)>;
    template <class Ad>
    using LoadDone = std::function<void(std::shared_ptr<Ad> ad, const std::optional<AdError>& error)>;

    explicit AdUnitSdk(AdEnvironment environment);
    AdUnitSdk(const AdUnitSdk&) = delete;
    AdUnitSdk& operator=(const AdUnitSdk&) = delete;

    AdUnitSettings& settings() { return settings_; }
    const AdUnitSettings& settings() const { return settings_; }
    const AdEnvironment& environment() const { return environment_; }

    // `done` runs on the network thread once initialization has completed.
    void initialize(InitializationDone done);
    bool initialized() const { return initialized_.load(); }

    AppStateNotifier& appStateNotifier() { return appState_; }
    // The executor that runs an action on the game's main loop (any thread may post).
    MainLoopQueue& mainLoop() { return environment_.mainLoop; }

    std::shared_ptr<BannerView> createBannerView(std::string adUnitId, AdSize size, AdPosition position);
    void loadInterstitial(std::string adUnitId, const AdRequest& request, LoadDone<InterstitialAd> done);
    void loadRewarded(std::string adUnitId, const AdRequest& request, LoadDone<RewardedAd> done);
    void loadAppOpen(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadDone<AppOpenAd> done);

    // The request that the last load carried, for tests and the log.
    const AdRequest& lastRequest() const { return lastRequest_; }

private:
    friend class BannerView;
    void requestBanner(std::shared_ptr<BannerView> view, const AdRequest& request);
    // Network thread: why a load of `format` for `adUnitId` fails, if it does.
    std::optional<AdError> refusal(AdFormat format, const std::string& adUnitId) const;
    template <class Ad, class Make>
    void requestFullScreen(AdFormat format, std::string adUnitId, const AdRequest& request, LoadDone<Ad> done, Make make);

    AdEnvironment environment_;
    AdUnitSettings settings_;
    AppStateNotifier appState_;
    AdRequest lastRequest_;
    std::atomic<bool> initialized_{false};
};

} // namespace rl
