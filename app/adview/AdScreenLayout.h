#pragma once
// Where the ads the presenter describes go in the window: the one mapping
// from the ads' reference screen (1920x1080, y down) to window pixels, the
// layout of each ad format in window pixels, and what a tap hits. The
// painter draws from these layouts and the input routing hit-tests with
// them, so a button is always where it is drawn.
//
// The mapping scales like the UI canvas: by the window's height (a 20:9
// phone shows the reference height and more width), or by its width when
// the window is narrower than 16:9, so the reference screen always fits.
// A rect keeps its distance to the reference edge it sits nearer, on each
// axis, and one centred on an axis stays centred: a banner in the top-right
// corner stays glued to that corner, a medium rectangle in the bottom-right
// to its corner, whatever the window's shape.
//
// Full-screen ads are laid out on the window's canvas (the window in
// reference units): the backdrop covers the whole window, the card sits in
// the middle, the badge and status in the top-left corner and the close
// button in the top-right (app-open ads: a bar along the bottom edge).
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/adsdk/AdScreen.h"
#include "platform/render/RenderTypes.h"

namespace rl::app {

class AdScreenMapping {
public:
    // `window`: the drawable size in pixels (at least 1x1 is assumed).
    explicit AdScreenMapping(glm::vec2 window);

    glm::vec2 window() const { return window_; }
    // Window pixels per reference pixel.
    float scale() const { return scale_; }
    // The window in reference units: 1920x1080 on 16:9, 2400x1080 on 20:9.
    glm::vec2 canvas() const { return window_ / scale_; }

    // A rect of the reference screen, anchored to its nearer edges as above.
    Rect toWindow(const ReferenceRect& rect) const;
    // A rect in canvas units (origin top left) to window pixels.
    Rect fromCanvas(const Rect& rect) const;

private:
    glm::vec2 window_;
    float scale_;
};

// A banner (320x50) or medium rectangle (300x250), in window pixels.
// `art` and `body` are empty for a banner.
struct AdOverlayLayout {
    Rect frame;
    Rect art;
    Rect icon;
    Rect badge;
    Rect title;
    Rect body;
    Rect callToAction;
};

// A full-screen ad, in window pixels. Empty rects are not drawn.
struct AdFullScreenLayout {
    Rect backdrop;       // the whole window
    Rect card;
    Rect art;            // the card's picture, with the topic icon and label on it
    Rect icon;
    Rect topicLabel;
    Rect kicker;         // a short orange line above the title
    Rect title;
    Rect body;
    Rect callToAction;
    Rect badge;          // "Ad" / "Test ad"
    Rect status;         // "Close in 3", "Reward in 12 s": empty without a status
    Rect close;          // the close / skip / continue button: empty while it cannot close
    Rect countdown;      // the countdown disc in the close button's place (interstitial)
    Rect bottomBar;      // app-open: the game's name and the way back to it
    Rect progress;       // rewarded: how much of the video has run, along the bottom edge
};

AdOverlayLayout layoutOverlay(const AdPanel& panel, const AdScreenMapping& mapping);
AdFullScreenLayout layoutFullScreen(const AdPanel& panel, const AdScreenMapping& mapping);

// What a tap at a window point lands on.
enum class AdTarget {
    None,         // no ad there: the game's
    Close,        // the full-screen ad's close button (shown only while it can close)
    CallToAction, // the full-screen ad's button
    Screen,       // elsewhere on a full-screen ad: taken, does nothing
    Overlay,      // a banner or medium rectangle (overlayId says which)
};

struct AdHit {
    AdTarget target = AdTarget::None;
    int overlayId = 0;
    friend bool operator==(const AdHit&, const AdHit&) = default;
};

// A full-screen ad covers everything, overlays included; of overlays the
// one drawn last (on top) wins.
AdHit hitTest(const AdScreen& screen, const AdScreenMapping& mapping, glm::vec2 windowPoint);

bool contains(const Rect& rect, glm::vec2 point);

// The width of a bold label at `size` units, from the UI's bold font (a
// rough estimate when no font could be loaded). Buttons and chips size to it.
float boldLabelWidth(std::string_view text, float size);
// ASCII letters in upper case: the game's button labels.
std::string upperCase(std::string_view text);

} // namespace rl::app
