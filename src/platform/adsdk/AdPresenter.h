#pragma once
// The phone's screen as far as ads go: banners and medium rectangles drawn
// over the game, and at most one full-screen ad (interstitial, rewarded video
// or app-open ad) over everything.
//
// While a full-screen ad is on screen, blocksGame() is true and the game's
// own frames stand still, as a phone does to a game under a full-screen ad:
// the app's loop then runs no World frame and only advances the ads (see
// AdSystem::stepFrame). The presenter runs on unscaled real time: advance()
// takes the frame's unscaled seconds, so a time scale of 0 does not stop it.
//
// Full-screen ads:
//   interstitial  closable after a short countdown; closing before its
//                 duration is over ends it early
//   rewarded      earned once watched for its duration (or at earn()); closing
//                 before that is a skip and pays nothing
//   app-open      closable at once
// With autoComplete (headless), an ad ends by itself once its duration is
// over, watched to the end, unless a script acts first. A request while one
// is on screen is refused: ads are never stacked.
//
// The callbacks of a FullScreenShow run inside advance()/close()/earn()/...;
// they are the SDKs' hooks, which only queue work for the main loop, and
// must not call back into the presenter.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/adsdk/AdScreen.h"
#include "platform/adsdk/HouseAdCatalog.h"
#include "platform/reflect/TypeOf.h"

namespace rl {

enum class AdEnding { WatchedToEnd, ClosedEarly, Undetermined };
RL_ENUM(AdEnding, {{"WatchedToEnd", AdEnding::WatchedToEnd},
                   {"ClosedEarly", AdEnding::ClosedEarly},
                   {"Undetermined", AdEnding::Undetermined}})

struct FullScreenTiming {
    float seconds = 5.0f;    // how long it runs
    float closeDelay = 0.0f; // the close countdown
};

struct PresenterSettings {
    bool autoComplete = true;
    FullScreenTiming interstitial{5.0f, 3.0f};
    FullScreenTiming rewarded{15.0f, 0.0f};
    FullScreenTiming appOpen{4.0f, 0.0f};

    FullScreenTiming& timing(AdFormat format);
    const FullScreenTiming& timing(AdFormat format) const;
};

struct FullScreenShow {
    AdNetwork network = AdNetwork::First;
    AdFormat format = AdFormat::Interstitial;
    std::string source; // ad unit or placement identifier
    HouseAdCard card;
    bool testAd = false;
    std::function<void()> onEarned;         // rewarded: at most once per show
    std::function<void(AdEnding)> onEnded;  // it left the screen
    std::function<void()> onClicked;
};

class AdPresenter {
public:
    explicit AdPresenter(PresenterSettings settings = {}) : settings_(settings) {}

    PresenterSettings& settings() { return settings_; }
    const PresenterSettings& settings() const { return settings_; }

    // --- Banners and medium rectangles. Every show counts as one shown ad.
    int showOverlay(AdNetwork network, AdFormat format, ReferenceRect rect, HouseAdCard card, bool testAd = false);
    void hideOverlay(int id);
    bool overlayVisible(AdNetwork network, AdFormat format) const;
    // A tap on the banner or medium rectangle with that id: counted as its
    // network's click. False when it is not on screen.
    bool clickOverlay(int id);

    // --- The full-screen slot.
    // False (and nothing changes) while another full-screen ad is on screen.
    bool present(FullScreenShow show);
    bool blocksGame() const { return current_.has_value(); }
    // The format on screen for `network`, or none.
    std::optional<AdFormat> showing(AdNetwork network) const;
    const FullScreenShow* onScreen() const { return current_ ? &current_->show : nullptr; }
    double elapsed() const { return current_ ? current_->elapsed : 0.0; }
    bool earned() const { return current_ && current_->earned; }

    void advance(float unscaledSeconds);
    // The close button: refused while the countdown runs.
    bool closable() const;
    bool close();
    // Ends the ad now, countdown or not (a script's close, the device's back key).
    bool dismiss();
    // The viewer earns the reward of the rewarded ad on screen; once per show.
    bool earn();
    // Ends the ad on screen with the given ending (a completion counts as earned).
    bool finish(AdEnding ending);
    bool click();

    int shownCount(AdNetwork network, AdFormat format) const;
    // Taps on the ad's call to action (full screen) or on the ad itself (banner, medium rectangle).
    int clickedCount(AdNetwork network, AdFormat format) const;
    AdScreen describe() const;

private:
    struct Overlay {
        int id = 0;
        AdNetwork network = AdNetwork::First;
        AdFormat format = AdFormat::Banner;
        ReferenceRect rect;
        HouseAdCard card;
        bool testAd = false;
    };
    struct Current {
        FullScreenShow show;
        double elapsed = 0.0;
        bool earned = false;
    };

    const FullScreenTiming& timingOnScreen() const { return settings_.timing(current_->show.format); }
    bool ranItsDuration() const;
    AdEnding endingNow() const;
    void earnNow();
    void end(AdEnding ending);
    AdPanel fullScreenPanel() const;

    PresenterSettings settings_;
    std::vector<Overlay> overlays_;
    int nextOverlayId_ = 1;
    std::optional<Current> current_;
    std::array<std::array<int, kAdFormatCount>, 2> shown_{};
    std::array<std::array<int, kAdFormatCount>, 2> clicked_{};
};

} // namespace rl
