#pragma once
// The first network's full-screen ads: interstitial, rewarded and app-open.
//
// AdUnitSdk::load* hands one out once its load succeeded. An ad shows once.
// Its events (opened, show failed, closed, and a rewarded ad's reward) are
// queued for the main loop and run at its next drain, never inside show().
// After destroy() it cannot be shown, and events still on their way for it
// are dropped with a log line only; one destroyed while on screen stays there
// until it ends, silently.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adsdk/AdFormat.h"
#include "platform/adsdk/AdUnitTypes.h"
#include "platform/adsdk/HouseAdCatalog.h"
#include "platform/adsdk/LocalClock.h"

namespace rl {

class AdUnitSdk;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    using Handler = std::function<void()>;
    using ErrorHandler = std::function<void(const AdError&)>;

    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    const HouseAdCard& card() const { return card_; }
    LocalClock::TimePoint loadedAt() const { return loadedAt_; }

    // Not shown yet and not destroyed (an app-open ad also not past its lifetime).
    virtual bool canShow() const;
    bool shown() const { return shown_; }
    bool destroyed() const { return destroyed_; }

    void addOpenedHandler(Handler handler) { opened_.push_back(std::move(handler)); }
    void addShowFailedHandler(ErrorHandler handler) { showFailed_.push_back(std::move(handler)); }
    // The full-screen content was closed.
    void addClosedHandler(Handler handler) { closed_.push_back(std::move(handler)); }
    void addClickedHandler(Handler handler) { clicked_.push_back(std::move(handler)); }

    void destroy();

protected:
    FullScreenAd(AdUnitSdk& sdk, AdFormat format, std::string adUnitId, HouseAdCard card, LocalClock::TimePoint loadedAt);

    // Puts the ad on screen, or queues a show failure. `onEarned` runs on
    // the main loop when a rewarded viewer earns the reward.
    void present(Handler onEarned);
    // Queues `action` for the main loop; dropped with a log line if the ad is destroyed by then.
    void deliver(std::string_view event, Handler action);
    void deliverShowFailure(AdErrorCode code, std::string message);

    AdUnitSdk& sdk_;

private:
    static void fire(const std::vector<Handler>& handlers);

    AdFormat format_;
    std::string adUnitId_;
    HouseAdCard card_;
    LocalClock::TimePoint loadedAt_;
    bool shown_ = false;
    bool destroyed_ = false;
    std::vector<Handler> opened_, closed_, clicked_;
    std::vector<ErrorHandler> showFailed_;
};

class InterstitialAd final : public FullScreenAd {
public:
    InterstitialAd(AdUnitSdk& sdk, std::string adUnitId, HouseAdCard card, LocalClock::TimePoint loadedAt)
        : FullScreenAd(sdk, AdFormat::Interstitial, std::move(adUnitId), std::move(card), loadedAt) {}
    void show() { present(nullptr); }
};

class RewardedAd final : public FullScreenAd {
public:
    using EarnedHandler = std::function<void(const Reward&)>;

    RewardedAd(AdUnitSdk& sdk, std::string adUnitId, HouseAdCard card, LocalClock::TimePoint loadedAt, Reward reward)
        : FullScreenAd(sdk, AdFormat::Rewarded, std::move(adUnitId), std::move(card), loadedAt), reward_(std::move(reward)) {}

    const Reward& reward() const { return reward_; }
    // `earned` runs at most once, on the main loop, when the viewer has watched to the reward.
    void show(EarnedHandler earned);

private:
    Reward reward_;
};

class AppOpenAd final : public FullScreenAd {
public:
    AppOpenAd(AdUnitSdk& sdk, std::string adUnitId, HouseAdCard card, LocalClock::TimePoint loadedAt,
              ScreenOrientation orientation, LocalClock::TimePoint expiresAt)
        : FullScreenAd(sdk, AdFormat::AppOpen, std::move(adUnitId), std::move(card), loadedAt),
          orientation_(orientation), expiresAt_(expiresAt) {}

    ScreenOrientation orientation() const { return orientation_; }
    // The network stops honouring a loaded app-open ad at this local time.
    LocalClock::TimePoint expiresAt() const { return expiresAt_; }
    bool canShow() const override;
    void show() { present(nullptr); }

private:
    ScreenOrientation orientation_;
    LocalClock::TimePoint expiresAt_;
};

} // namespace rl
