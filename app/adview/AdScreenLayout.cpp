/*
 * Computes where each part of an ad goes in the window and which part a point lands on.
 * AdScreenMapping derives one scale from the window's size; overlays are then anchored from the
 * reference screen with toWindow(), while full-screen ads are laid out on the window's canvas and
 * scaled with fromCanvas(). hitTest() calls the same layout and mapping code as the painter, so it
 * must be given the same mapping. Parts that do not apply to a panel are left unset, and
 * contains() rejects a rect without area, which is how a button that is not shown cannot be hit.
 */
#include "adview/AdScreenLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/ui/FontSet.h"

namespace rl::app {
namespace {

// Within half a reference pixel a rect counts as centred.
constexpr float kCentred = 0.5f;

// One axis of toWindow: `start` and `length` on a reference axis of `reference`
// units, placed on a window axis of `window` pixels.
float place(float start, float length, float reference, float window, float scale) {
    const float before = start, after = reference - start - length;
    // Centred is tested first, because the two gaps of a centred rect may differ slightly through
    // rounding and would otherwise glue it to one edge.
    if (std::abs(before - after) <= kCentred) return (window - length * scale) * 0.5f;
    if (before < after) return start * scale;
    // Keeps the gap to the far edge. A 320 wide banner at 1580 of 1920 has 20 units after it; in a
    // 2400 pixel window at scale 1 it starts at 2400 - 340 = 2060, again 20 from the edge.
    return window - (reference - start) * scale;
}

Rect scaled(const Rect& r, float s) { return {r.x * s, r.y * s, r.width * s, r.height * s}; }

// A rect in units relative to `origin` (window pixels), scaled.
Rect inside(const Rect& origin, float s, float x, float y, float w, float h) {
    return {origin.x + x * s, origin.y + y * s, w * s, h * s};
}

// Full-screen card and chrome, in canvas units.
constexpr float kCardWidth = 1240.0f, kCardHeight = 660.0f;
constexpr float kCardInset = 20.0f;
constexpr float kArtWidth = 500.0f;
constexpr float kColumnGap = 56.0f;
constexpr float kEdge = 40.0f;         // chrome's distance to the window's edges
constexpr float kChipTop = 36.0f, kChipHeight = 52.0f;
constexpr float kCloseTop = 32.0f, kCloseHeight = 76.0f;
constexpr float kBottomBarHeight = 132.0f;
constexpr float kProgressHeight = 12.0f;

} // namespace

AdScreenMapping::AdScreenMapping(glm::vec2 window)
    : window_(glm::max(window, glm::vec2(1.0f))),
      scale_(std::min(window_.y / kAdReferenceHeight, window_.x / kAdReferenceWidth)) {}

Rect AdScreenMapping::toWindow(const ReferenceRect& r) const {
    return {place(r.x, r.width, kAdReferenceWidth, window_.x, scale_),
            place(r.y, r.height, kAdReferenceHeight, window_.y, scale_), r.width * scale_, r.height * scale_};
}

Rect AdScreenMapping::fromCanvas(const Rect& r) const { return scaled(r, scale_); }

bool contains(const Rect& r, glm::vec2 p) {
    // The right and bottom edges are outside, so a point on the border between two touching rects
    // hits just one of them.
    return r.width > 0.0f && r.height > 0.0f && p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

float boldLabelWidth(std::string_view text, float size) {
    if (const Font* font = ui::FontSet::standard().bold()) return font->measure(text, size).width;
    // Assumes 0.62 of the size per byte, so text with multi-byte characters comes out wider.
    return static_cast<float>(text.size()) * size * 0.62f;
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

AdOverlayLayout layoutOverlay(const AdPanel& panel, const AdScreenMapping& mapping) {
    AdOverlayLayout l;
    l.frame = mapping.toWindow(panel.rect);
    const float s = mapping.scale();
    // Offsets below are in reference units inside the panel; inside() scales them and adds the
    // frame's position, which is already in window pixels.
    const float w = panel.rect.width, h = panel.rect.height;
    if (panel.format == AdFormat::MediumRectangle) {
        const float badgeWidth = boldLabelWidth(panel.badge, 13.0f) + 14.0f;
        // Picture strip, title, body and a full-width button.
        l.art = inside(l.frame, s, 8, 8, w - 16, 96);
        l.icon = inside(l.frame, s, w * 0.5f - 36, 20, 72, 72);
        l.badge = inside(l.frame, s, 16, 16, badgeWidth, 22);
        l.title = inside(l.frame, s, 14, 110, w - 28, 48);
        l.body = inside(l.frame, s, 14, 158, w - 28, 38);
        l.callToAction = inside(l.frame, s, 8, h - 48, w - 16, 40);
    } else {
        // One row: the picture with the topic's icon, the title and the button;
        // the badge is a small tag in the top-left corner, over the picture.
        const float buttonWidth = std::min(104.0f, w * 0.34f);
        l.art = inside(l.frame, s, 5, 5, h - 10, h - 10);
        l.icon = inside(l.frame, s, 9, 9, h - 18, h - 18);
        l.badge = inside(l.frame, s, 0, 0, boldLabelWidth(panel.badge, 10.0f) + 8.0f, 14);
        l.callToAction = inside(l.frame, s, w - 8 - buttonWidth, h * 0.5f - 16, buttonWidth, 32);
        const float titleLeft = h + 4;
        // Fills what is left between picture and button. At 320x50 it runs from 54 to 202, and the
        // button starts at 208. `body` stays unset for a banner.
        l.title = inside(l.frame, s, titleLeft, 3, w - titleLeft - buttonWidth - 14, h - 6);
    }
    return l;
}

AdFullScreenLayout layoutFullScreen(const AdPanel& panel, const AdScreenMapping& mapping) {
    AdFullScreenLayout l;
    const glm::vec2 c = mapping.canvas();
    const bool appOpen = panel.format == AdFormat::AppOpen;
    auto put = [&](float x, float y, float w, float h) { return mapping.fromCanvas({x, y, w, h}); };

    l.backdrop = {0.0f, 0.0f, mapping.window().x, mapping.window().y};
    const float freeHeight = c.y - (appOpen ? kBottomBarHeight : 0.0f);
    const float cardX = (c.x - kCardWidth) * 0.5f;
    // Centred in the height above the bottom bar, or 24 units below centre without one, and kept
    // at least 12 units below the badge row. A 1080 high canvas gives 234, or 144 for an app-open
    // ad.
    const float cardY = std::max((freeHeight - kCardHeight) * 0.5f + (appOpen ? 0.0f : 24.0f), kChipTop + kChipHeight + 12);
    l.card = put(cardX, cardY, kCardWidth, kCardHeight);

    const float artX = cardX + kCardInset, artY = cardY + kCardInset, artH = kCardHeight - 2 * kCardInset;
    l.art = put(artX, artY, kArtWidth, artH);
    // The icon's centre sits 30 units above the picture's middle, which leaves room for the topic
    // label below it.
    l.icon = put(artX + kArtWidth * 0.5f - 140, artY + artH * 0.5f - 170, 280, 280);
    l.topicLabel = put(artX + 40, artY + artH - 92, kArtWidth - 80, 52);

    const float colX = artX + kArtWidth + kColumnGap;
    const float colW = cardX + kCardWidth - kColumnGap - colX;
    l.kicker = put(colX, cardY + 60, colW, 40);
    l.title = put(colX, cardY + 120, colW, 150);
    l.body = put(colX, cardY + 290, colW, 170);
    // The button ends 60 units above the card's bottom edge, and its top is 28 units below the end
    // of the body.
    l.callToAction = put(colX, cardY + kCardHeight - 60 - 112, std::min(460.0f, colW), 112);

    l.badge = put(kEdge, kChipTop, boldLabelWidth(panel.badge, 28.0f) + 40.0f, kChipHeight);
    if (!panel.status.empty()) {
        const float iconRoom = panel.format == AdFormat::Rewarded ? 44.0f : 0.0f;
        // l.badge is already in window pixels, so its width is divided by the scale to get back to
        // canvas units before put() scales again.
        l.status = put(kEdge + l.badge.width / mapping.scale() + 16, kChipTop,
                       boldLabelWidth(panel.status, 26.0f) + 44.0f + iconRoom, kChipHeight);
    }

    if (appOpen) {
        l.bottomBar = put(0, c.y - kBottomBarHeight, c.x, kBottomBarHeight);
        if (panel.closable) {
            const float w = boldLabelWidth(upperCase(panel.closeLabel), 34.0f) + 150.0f;
            l.close = put(c.x - kEdge - w, c.y - kBottomBarHeight + 22, w, kBottomBarHeight - 44);
        }
    } else if (panel.closable) {
        // The icon disc, the label and some air.
        const float w = kCloseHeight + boldLabelWidth(panel.closeLabel, 30.0f) + 36.0f;
        l.close = put(c.x - kEdge - w, kCloseTop, w, kCloseHeight);
    } else if (panel.format == AdFormat::Interstitial) {
        // Shares the close button's top, height and right edge, so the button takes its place once
        // the ad can close. Other formats show nothing there while they wait.
        l.countdown = put(c.x - kEdge - kCloseHeight, kCloseTop, kCloseHeight, kCloseHeight);
    }
    if (panel.format == AdFormat::Rewarded) l.progress = put(0, c.y - kProgressHeight, c.x, kProgressHeight);
    return l;
}

AdHit hitTest(const AdScreen& screen, const AdScreenMapping& mapping, glm::vec2 p) {
    if (screen.fullScreen) {
        const AdFullScreenLayout l = layoutFullScreen(*screen.fullScreen, mapping);
        if (contains(l.close, p)) return {AdTarget::Close, 0};
        if (contains(l.callToAction, p)) return {AdTarget::CallToAction, 0};
        // Any other point still counts as a hit, so nothing under a full-screen ad can be reached.
        return {AdTarget::Screen, 0};
    }
    // Searched from the back because the painter draws the list front to back, which puts the last
    // overlay on top. The whole frame counts, not just its button.
    for (auto it = screen.overlays.rbegin(); it != screen.overlays.rend(); ++it) {
        if (contains(mapping.toWindow(it->rect), p)) return {AdTarget::Overlay, it->overlayId};
    }
    return {};
}

} // namespace rl::app
