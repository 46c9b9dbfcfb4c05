/*
 * Keeps a banner's overlay in step with three facts: whether it has a card, whether it is wanted
 * visible and whether it is destroyed. The public calls and load results change those facts, and
 * refreshScreen() then shows or hides the overlay to match.
 */
#include "platform/adsdk/BannerView.h"

#include "platform/adsdk/AdPresenter.h"
#include "platform/adsdk/AdUnitSdk.h"

namespace rl {

BannerView::BannerView(AdUnitSdk& sdk, std::string adUnitId, AdSize size, AdPosition position, bool visible)
    : sdk_(sdk), adUnitId_(std::move(adUnitId)), size_(size), position_(position), wantVisible_(visible) {}

AdFormat BannerView::format() const {
    return size_ == AdSize::mediumRectangle() ? AdFormat::MediumRectangle : AdFormat::Banner;
}

void BannerView::load(const AdRequest& request) {
    if (destroyed_) {
        adLog("first", "load of " + std::string(formatWord(format())) + " '" + adUnitId_ + "' ignored: the view was destroyed");
        return;
    }
    sdk_.requestBanner(shared_from_this(), request);
}

void BannerView::show() {
    if (destroyed_) return;
    wantVisible_ = true;
    refreshScreen();
}

void BannerView::hide() {
    if (destroyed_) return;
    wantVisible_ = false;
    refreshScreen();
}

void BannerView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    refreshScreen();
}

void BannerView::loadSucceeded(HouseAdCard card) {
    card_ = std::move(card);
    // A fresh card on screen is a fresh impression.
    if (overlay_ != 0) {
        // refreshScreen() leaves an overlay that is already up alone, so the old one must go first
        // or the previous card would stay on screen.
        sdk_.environment().presenter.hideOverlay(overlay_);
        overlay_ = 0;
    }
    refreshScreen();
    // The screen is updated before the handlers run, so isVisible() is current inside them. They
    // are copied because one may add another.
    const std::vector<Handler> handlers = loaded_;
    for (const Handler& handler : handlers) handler();
}

// The card and overlay are untouched, so a failed reload leaves the earlier ad showing.
void BannerView::loadFailed(const AdError& error) {
    const std::vector<ErrorHandler> handlers = loadFailed_;
    for (const ErrorHandler& handler : handlers) handler(error);
}

// Acts only when the wanted and actual state differ, so repeated show() or hide() calls have no
// further effect.
void BannerView::refreshScreen() {
    AdPresenter& presenter = sdk_.environment().presenter;
    const bool onScreen = card_ && wantVisible_ && !destroyed_;
    if (onScreen && overlay_ == 0) {
        overlay_ = presenter.showOverlay(AdNetwork::First, format(), rect(), *card_);
    } else if (!onScreen && overlay_ != 0) {
        presenter.hideOverlay(overlay_);
        overlay_ = 0;
    }
}

} // namespace rl
