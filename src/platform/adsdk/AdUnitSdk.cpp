/*
 * Answers ad requests after a simulated delay: a load waits out the configured latency on the
 * network schedule, is refused or given the next house card there, and its result is posted to the
 * main loop. Banner and full-screen loads share refusal() but differ in what comes back. A banner
 * view exists before its load and is handed a card, while a full-screen ad object is built only
 * once its load is filled. The scheduled callbacks hold a plain pointer to the SDK, so it has to
 * outlive them.
 */
#include "platform/adsdk/AdUnitSdk.h"

#include "platform/adsdk/HouseAdCatalog.h"
#include "platform/adsdk/MainLoopQueue.h"
#include "platform/adsdk/NetworkSchedule.h"

namespace rl {

AdUnitSdk::AdUnitSdk(AdEnvironment environment) : environment_(environment), appState_(environment.network) {}

void AdUnitSdk::initialize(InitializationDone done) {
    environment_.network.after(settings_.latencyFrames, [this, done = std::move(done)] {
        // Set before the callback, so initialized() already reads true inside `done`.
        initialized_ = true;
        if (done) done(InitializationStatus{true, "house ads: ready"});
    });
}

std::shared_ptr<BannerView> AdUnitSdk::createBannerView(std::string adUnitId, AdSize size, AdPosition position) {
    // Shared ownership is required, since load() calls shared_from_this(). The visibility setting
    // is read here once; changing it later leaves existing views as they are.
    return std::make_shared<BannerView>(*this, std::move(adUnitId), size, position, settings_.bannersVisibleOnLoad);
}

// Runs when the request is answered, not when it is made: with a latency of 30 frames, a fill
// turned off at frame 10 still fails a load requested at frame 0. The identifier is tested first,
// so an empty one gives InvalidRequest even when the fill is off too.
std::optional<AdError> AdUnitSdk::refusal(AdFormat format, const std::string& adUnitId) const {
    const std::string what = std::string(formatWord(format)) + " '" + adUnitId + "'";
    if (adUnitId.empty()) return AdError{AdErrorCode::InvalidRequest, "the ad unit identifier of the " + what + " is empty"};
    if (!settings_.fills(format)) return AdError{AdErrorCode::NoFill, "no ad to show for " + what};
    return std::nullopt;
}

void AdUnitSdk::requestBanner(std::shared_ptr<BannerView> view, const AdRequest& request) {
    lastRequest_ = request;
    // The callback shares ownership of the view, which keeps it alive until the result is
    // delivered even if the caller has let go of it.
    environment_.network.after(settings_.latencyFrames, [this, view = std::move(view)] {
        // Network thread: the server decides and picks the card; the view hears of it on the main loop.
        std::optional<AdError> error = refusal(view->format(), view->adUnitId());
        std::optional<HouseAdCard> card;
        // A refused load takes no card, so failures leave no gaps in the rotation.
        if (!error) card = environment_.catalog.next();
        environment_.mainLoop.post([view, error = std::move(error), card = std::move(card)] {
            // Tested at delivery because the view may be destroyed while the result is queued. Its
            // card has been taken from the rotation by then and is not put back.
            if (view->destroyed()) {
                adLog("first", "dropped the load result of " + std::string(formatWord(view->format())) + " '" +
                                   view->adUnitId() + "': the view was destroyed");
                return;
            }
            if (error) {
                view->loadFailed(*error);
            } else {
                // The card is always set here, since it was filled in exactly when there was no
                // error.
                view->loadSucceeded(*card);
            }
        });
    });
}

// Common path of the three full-screen loaders, which differ only in `make`. `make` runs on the
// network thread, `done` on the main loop.
template <class Ad, class Make>
void AdUnitSdk::requestFullScreen(AdFormat format, std::string adUnitId, const AdRequest& request, LoadDone<Ad> done,
                                  Make make) {
    lastRequest_ = request;
    environment_.network.after(settings_.latencyFrames, [this, format, adUnitId = std::move(adUnitId),
                                                         done = std::move(done), make = std::move(make)] {
        std::optional<AdError> error = refusal(format, adUnitId);
        std::shared_ptr<Ad> ad;
        // The clock is read when the load is filled, so an ad's age does not include the latency.
        if (!error) ad = make(adUnitId, environment_.catalog.next(), environment_.clock.now());
        environment_.mainLoop.post([done, ad = std::move(ad), error = std::move(error)] {
            if (done) done(ad, error);
        });
    });
}

void AdUnitSdk::loadInterstitial(std::string adUnitId, const AdRequest& request, LoadDone<InterstitialAd> done) {
    requestFullScreen<InterstitialAd>(AdFormat::Interstitial, std::move(adUnitId), request, std::move(done),
                                      [this](const std::string& unit, HouseAdCard card, LocalClock::TimePoint at) {
                                          return std::make_shared<InterstitialAd>(*this, unit, std::move(card), at);
                                      });
}

void AdUnitSdk::loadRewarded(std::string adUnitId, const AdRequest& request, LoadDone<RewardedAd> done) {
    requestFullScreen<RewardedAd>(AdFormat::Rewarded, std::move(adUnitId), request, std::move(done),
                                  [this](const std::string& unit, HouseAdCard card, LocalClock::TimePoint at) {
                                      // Each ad takes the reward configured at the time it is
                                      // made; later changes to the settings do not reach it.
                                      return std::make_shared<RewardedAd>(*this, unit, std::move(card), at,
                                                                          settings_.reward);
                                  });
}

void AdUnitSdk::loadAppOpen(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                            LoadDone<AppOpenAd> done) {
    requestFullScreen<AppOpenAd>(
        AdFormat::AppOpen, std::move(adUnitId), request, std::move(done),
        [this, orientation](const std::string& unit, HouseAdCard card, LocalClock::TimePoint at) {
            // Hours counts in double while the system clock counts whole ticks, so the conversion
            // must be explicit. With the default 4.0 hours, an ad filled at 10:00 expires at
            // 14:00.
            const auto lifetime = std::chrono::duration_cast<LocalClock::Clock::duration>(settings_.appOpenLifetime);
            return std::make_shared<AppOpenAd>(*this, unit, std::move(card), at, orientation, at + lifetime);
        });
}

} // namespace rl
