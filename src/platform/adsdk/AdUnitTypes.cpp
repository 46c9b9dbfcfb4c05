/*
 * Turns a banner's size and anchor into a rectangle in reference pixels, flush with the edges it
 * is anchored to and with y growing downwards.
 */
#include "platform/adsdk/AdUnitTypes.h"

namespace rl {

ReferenceRect placeOnScreen(AdSize size, AdPosition position) {
    const float w = static_cast<float>(size.width);
    const float h = static_cast<float>(size.height);
    // A 320 wide banner has its right-hand x at the reference width less 320, and its centred x at
    // half that.
    const float left = 0.0f, right = kAdReferenceWidth - w, centreX = (kAdReferenceWidth - w) * 0.5f;
    const float top = 0.0f, bottom = kAdReferenceHeight - h, centreY = (kAdReferenceHeight - h) * 0.5f;
    switch (position) {
    case AdPosition::Top: return {centreX, top, w, h};
    case AdPosition::Bottom: return {centreX, bottom, w, h};
    case AdPosition::TopLeft: return {left, top, w, h};
    case AdPosition::TopRight: return {right, top, w, h};
    case AdPosition::BottomLeft: return {left, bottom, w, h};
    case AdPosition::BottomRight: return {right, bottom, w, h};
    case AdPosition::Center: return {centreX, centreY, w, h};
    }
    return {centreX, centreY, w, h};
}

} // namespace rl
