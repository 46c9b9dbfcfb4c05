#pragma once
// What the ad presenter has on screen, as plain data a renderer can draw:
// rectangles in reference pixels (1920x1080, origin top left, y down) and the
// texts of the house-ad card.
#include <optional>
#include <string>
#include <vector>

#include "platform/adsdk/AdFormat.h"
#include "platform/adsdk/HouseAdCatalog.h"

namespace rl {

inline constexpr float kAdReferenceWidth = 1920.0f;
inline constexpr float kAdReferenceHeight = 1080.0f;

struct ReferenceRect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ReferenceRect&, const ReferenceRect&) = default;
};

struct AdPanel {
    AdNetwork network = AdNetwork::First;
    AdFormat format = AdFormat::Banner;
    int overlayId = 0;        // a banner's or medium rectangle's presenter id (clickOverlay); 0 full screen
    HouseAdTopic topic = HouseAdTopic::Mode; // what the card promotes: picks its picture
    ReferenceRect rect;
    std::string badge;        // "Ad", or "Test ad" for a network in test mode
    std::string title;
    std::string body;
    std::string callToAction; // the card's button
    std::string status;       // "Close in 3", "Reward in 12 s", "Reward earned", or empty
    std::string closeLabel;   // "Close", "Skip", "Continue to game", or empty while it cannot close
    float countdown = 0.0f;   // seconds until it can close (interstitial) or pays (rewarded)
    float progress = 0.0f;    // full screen: how much of its duration has run, 0..1
    bool closable = false;
};

struct AdScreen {
    std::vector<AdPanel> overlays;    // banners and medium rectangles, drawn over the game
    std::optional<AdPanel> fullScreen; // drawn over everything
    bool blocksGame = false;
};

} // namespace rl
