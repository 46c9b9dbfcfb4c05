/*
 * Keeps a list of overlays and a single optional full-screen show, and turns elapsed time, taps
 * and script calls into counters and callbacks. present() fills the slot, advance() adds time to
 * it, and close(), dismiss(), finish() or automatic completion empty it through end(). Earning
 * goes through earnNow(), which fires its callback once per show. The private helpers read
 * current_ unchecked, so public methods test it first. describe() copies the state into plain
 * panels.
 */
#include "platform/adsdk/AdPresenter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rl {

namespace {

// Frame times add up in steps of 1/60 s; a little slack keeps 5 s at 300 frames.
constexpr double kSlack = 1e-4;

// Rounds up, so 2.3 s left reads 3. Taking off the slack first makes 2.00005 read 2, and lets the
// count reach 0 exactly when closable() turns true for the same delay.
int secondsLeft(double remaining) { return remaining > 0.0 ? static_cast<int>(std::ceil(remaining - kSlack)) : 0; }

} // namespace

// Reuses the const overload so the format switch exists once; casting const away is valid because
// this object is itself non-const.
FullScreenTiming& PresenterSettings::timing(AdFormat format) {
    return const_cast<FullScreenTiming&>(std::as_const(*this).timing(format));
}

// Banners and medium rectangles would also get the interstitial timing, but present() refuses
// them, so timingOnScreen() never asks for one.
const FullScreenTiming& PresenterSettings::timing(AdFormat format) const {
    switch (format) {
    case AdFormat::Rewarded: return rewarded;
    case AdFormat::AppOpen: return appOpen;
    default: return interstitial;
    }
}

// ---------------------------------------------------------------- overlays

int AdPresenter::showOverlay(AdNetwork network, AdFormat format, ReferenceRect rect, HouseAdCard card, bool testAd) {
    // Ids count up from 1 and are not reused, so a stale id cannot hit a newer overlay, and 0
    // stays free for full-screen panels. Nothing replaces an earlier overlay of the same network
    // and format; both stay until hidden by id.
    const int id = nextOverlayId_++;
    overlays_.push_back({id, network, format, rect, std::move(card), testAd});
    ++shown_[static_cast<int>(network)][static_cast<int>(format)];
    return id;
}

void AdPresenter::hideOverlay(int id) {
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

bool AdPresenter::overlayVisible(AdNetwork network, AdFormat format) const {
    return std::any_of(overlays_.begin(), overlays_.end(),
                       [&](const Overlay& o) { return o.network == network && o.format == format; });
}

bool AdPresenter::clickOverlay(int id) {
    const auto it = std::find_if(overlays_.begin(), overlays_.end(), [id](const Overlay& o) { return o.id == id; });
    if (it == overlays_.end()) return false;
    ++clicked_[static_cast<int>(it->network)][static_cast<int>(it->format)];
    return true;
}

// ---------------------------------------------------------------- full screen

bool AdPresenter::present(FullScreenShow show) {
    // Refusal comes before the counter and the move into the slot, so a refused show is not
    // counted and none of its callbacks run.
    if (current_ || !isFullScreen(show.format)) return false;
    ++shown_[static_cast<int>(show.network)][static_cast<int>(show.format)];
    current_ = Current{std::move(show)};
    return true;
}

std::optional<AdFormat> AdPresenter::showing(AdNetwork network) const {
    if (!current_ || current_->show.network != network) return std::nullopt;
    return current_->show.format;
}

void AdPresenter::advance(float unscaledSeconds) {
    if (!current_) return;
    // A negative step counts as zero, so elapsed time never runs backwards.
    current_->elapsed += std::max(0.0f, unscaledSeconds);
    if (!ranItsDuration()) return;
    // Earning comes before ending, so onEarned runs ahead of onEnded. With autoComplete off the ad
    // stays up and this line is reached again on later frames, where earnNow() does nothing.
    if (current_->show.format == AdFormat::Rewarded) earnNow();
    if (settings_.autoComplete) end(AdEnding::WatchedToEnd);
}

// With the default 3 s delay an interstitial becomes closable at about 2.9999 s, so rounding in
// the summed frame times cannot cost an extra frame.
bool AdPresenter::closable() const { return current_ && current_->elapsed + kSlack >= timingOnScreen().closeDelay; }

bool AdPresenter::close() {
    if (!closable()) return false;
    end(endingNow());
    return true;
}

bool AdPresenter::dismiss() {
    if (!current_) return false;
    end(endingNow());
    return true;
}

bool AdPresenter::earn() {
    if (!current_ || current_->show.format != AdFormat::Rewarded || current_->earned) return false;
    earnNow();
    return true;
}

// Unlike dismiss(), the caller picks the ending here. A rewarded ad reported as WatchedToEnd is
// earned first, however little of it has run; the other endings do not earn it.
bool AdPresenter::finish(AdEnding ending) {
    if (!current_) return false;
    if (ending == AdEnding::WatchedToEnd && current_->show.format == AdFormat::Rewarded) earnNow();
    end(ending);
    return true;
}

bool AdPresenter::click() {
    if (!current_) return false;
    ++clicked_[static_cast<int>(current_->show.network)][static_cast<int>(current_->show.format)];
    if (current_->show.onClicked) current_->show.onClicked();
    return true;
}

bool AdPresenter::ranItsDuration() const { return current_->elapsed + kSlack >= timingOnScreen().seconds; }

// A rewarded ad is judged by its earned flag, not by time: earn() at 2 s of 15 followed by a close
// gives WatchedToEnd. Other formats go by duration, so an interstitial closed at 3 s of 5 gives
// ClosedEarly.
AdEnding AdPresenter::endingNow() const {
    if (current_->show.format == AdFormat::Rewarded) return current_->earned ? AdEnding::WatchedToEnd : AdEnding::ClosedEarly;
    return ranItsDuration() ? AdEnding::WatchedToEnd : AdEnding::ClosedEarly;
}

// Sets the flag before the callback, which keeps the reward to one per show whichever of
// advance(), earn() or finish() gets here first.
void AdPresenter::earnNow() {
    if (current_->earned) return;
    current_->earned = true;
    if (current_->show.onEarned) current_->show.onEarned();
}

void AdPresenter::end(AdEnding ending) {
    // The slot is free before anyone hears of the ending.
    Current ended = std::move(*current_);
    // The show was moved to a local first because reset() destroys the slot's contents, including
    // the onEnded still to be called.
    current_.reset();
    if (ended.show.onEnded) ended.show.onEnded(ending);
}

int AdPresenter::shownCount(AdNetwork network, AdFormat format) const {
    return shown_[static_cast<int>(network)][static_cast<int>(format)];
}

int AdPresenter::clickedCount(AdNetwork network, AdFormat format) const {
    return clicked_[static_cast<int>(network)][static_cast<int>(format)];
}

// ---------------------------------------------------------------- read-out

AdScreen AdPresenter::describe() const {
    AdScreen screen;
    for (const Overlay& o : overlays_) {
        AdPanel panel;
        panel.network = o.network;
        panel.format = o.format;
        panel.overlayId = o.id;
        panel.topic = o.card.topic;
        panel.rect = o.rect;
        panel.badge = o.testAd ? "Test ad" : "Ad";
        panel.title = o.card.title;
        panel.body = o.card.body;
        panel.callToAction = o.card.callToAction;
        screen.overlays.push_back(std::move(panel));
    }
    if (current_) screen.fullScreen = fullScreenPanel();
    screen.blocksGame = blocksGame();
    return screen;
}

AdPanel AdPresenter::fullScreenPanel() const {
    const FullScreenShow& show = current_->show;
    const FullScreenTiming& timing = timingOnScreen();
    AdPanel panel;
    panel.network = show.network;
    panel.format = show.format;
    panel.topic = show.card.topic;
    panel.rect = {0.0f, 0.0f, kAdReferenceWidth, kAdReferenceHeight};
    panel.badge = show.testAd ? "Test ad" : "Ad";
    panel.title = show.card.title;
    panel.body = show.card.body;
    panel.callToAction = show.card.callToAction;
    panel.closable = closable();
    // 2 s of a 5 s ad gives 0.4. A duration of zero counts as fully run, which also avoids
    // dividing by zero.
    panel.progress = timing.seconds > 0.0f ? static_cast<float>(std::clamp(current_->elapsed / timing.seconds, 0.0, 1.0)) : 1.0f;
    switch (show.format) {
    case AdFormat::Rewarded: {
        // Counts down to the reward, not to closing: with the default zero closeDelay the ad
        // offers "Skip" from the start, and "Close" once earned. An early earn() drops the
        // countdown to 0 at once.
        const int left = secondsLeft(timing.seconds - current_->elapsed);
        panel.countdown = current_->earned ? 0.0f : static_cast<float>(left);
        panel.status = current_->earned ? "Reward earned" : "Reward in " + std::to_string(left) + " s";
        if (panel.closable) panel.closeLabel = current_->earned ? "Close" : "Skip";
        break;
    }
    case AdFormat::AppOpen:
        if (panel.closable) panel.closeLabel = "Continue to game";
        break;
    default: {
        // Counts down to closeDelay rather than to the end of the ad: 0.5 s into a 3 s delay shows
        // "Close in 3", and at zero the status stays empty.
        const int left = secondsLeft(timing.closeDelay - current_->elapsed);
        panel.countdown = static_cast<float>(left);
        if (left > 0) panel.status = "Close in " + std::to_string(left);
        if (panel.closable) panel.closeLabel = "Close";
        break;
    }
    }
    return panel;
}

} // namespace rl
