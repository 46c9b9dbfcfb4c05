/*
 * Shows a loaded ad once and reports what happens to it through the main loop. present() either
 * queues a show failure or hands the presenter callbacks that route the reward, click and close
 * back through deliver(). deliver() checks for destruction when the event runs, not when it is
 * queued, so destroy() also silences events already waiting.
 */
#include "platform/adsdk/FullScreenAd.h"

#include "platform/adsdk/AdPresenter.h"
#include "platform/adsdk/AdUnitSdk.h"
#include "platform/adsdk/MainLoopQueue.h"

namespace rl {

FullScreenAd::FullScreenAd(AdUnitSdk& sdk, AdFormat format, std::string adUnitId, HouseAdCard card,
                           LocalClock::TimePoint loadedAt)
    : sdk_(sdk), format_(format), adUnitId_(std::move(adUnitId)), card_(std::move(card)), loadedAt_(loadedAt) {}

bool FullScreenAd::canShow() const { return !shown_ && !destroyed_; }

void FullScreenAd::destroy() { destroyed_ = true; }

void FullScreenAd::present(Handler onEarned) {
    const std::string what = std::string(formatWord(format_)) + " '" + adUnitId_ + "'";
    if (destroyed_) {
        adLog("first", "show of " + what + " ignored: the ad was destroyed");
        return;
    }
    if (shown_) return deliverShowFailure(AdErrorCode::AlreadyShown, what + " was shown already");
    // Destroyed and shown ads have left by now, so only the app-open ad's time check can make
    // canShow() false here.
    if (!canShow()) return deliverShowFailure(AdErrorCode::Expired, what + " has expired");

    // The callbacks given to the presenter hold this pointer, so the ad lives as long as they do,
    // even if the game drops its own.
    auto self = shared_from_this();
    FullScreenShow show;
    show.network = AdNetwork::First;
    show.format = format_;
    show.source = adUnitId_;
    show.card = card_;
    if (onEarned) show.onEarned = [self, onEarned] { self->deliver("reward", onEarned); };
    show.onEnded = [self](AdEnding) { self->deliver("closed event", [self] { fire(self->closed_); }); };
    show.onClicked = [self] { self->deliver("clicked event", [self] { fire(self->clicked_); }); };
    if (!sdk_.environment().presenter.present(std::move(show))) {
        return deliverShowFailure(AdErrorCode::AnotherAdShowing, "another ad is on screen");
    }
    // Set only after the presenter accepts, so an ad turned away because another was on screen can
    // be shown later.
    shown_ = true;
    deliver("opened event", [self] { fire(self->opened_); });
}

void FullScreenAd::deliver(std::string_view event, Handler action) {
    auto self = shared_from_this();
    sdk_.environment().mainLoop.post([self, event = std::string(event), action = std::move(action)] {
        if (self->destroyed_) {
            adLog("first", "dropped the " + event + " of " + std::string(formatWord(self->format_)) + " '" +
                               self->adUnitId_ + "': the ad was destroyed");
            return;
        }
        action();
    });
}

void FullScreenAd::deliverShowFailure(AdErrorCode code, std::string message) {
    auto self = shared_from_this();
    deliver("show failure", [self, error = AdError{code, std::move(message)}] {
        // Copied: a handler may add handlers.
        const std::vector<ErrorHandler> handlers = self->showFailed_;
        for (const ErrorHandler& handler : handlers) handler(error);
    });
}

void FullScreenAd::fire(const std::vector<Handler>& handlers) {
    // A handler that adds another could reallocate the list being walked.
    const std::vector<Handler> copy = handlers;
    for (const Handler& handler : copy) handler();
}

void RewardedAd::show(EarnedHandler earned) {
    auto self = std::static_pointer_cast<RewardedAd>(shared_from_this());
    // Without a caller's handler a do-nothing one is passed, so the presenter gets an onEarned for
    // every rewarded ad; the other formats pass null and leave it unset.
    present(earned ? Handler([self, earned] { earned(self->reward_); }) : Handler([] {}));
}

// The expiry moment itself is too late: an ad expiring at 14:00 can be shown at 13:59:59 but not
// at 14:00.
bool AppOpenAd::canShow() const { return FullScreenAd::canShow() && sdk_.environment().clock.now() < expiresAt_; }

} // namespace rl
