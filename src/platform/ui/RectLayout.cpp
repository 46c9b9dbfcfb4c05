/*
 * Resolves anchors into layout rects and converts between layout space and screen pixels. A
 * ScreenFrame carries the scale and the flip of the y axis; canvasFrame makes the root frame and
 * scaledAbout derives further ones from it. toScreen and toLayout undo each other, up to rounding,
 * as long as neither scale is zero.
 */
#include "platform/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace rl::ui {

Rect anchoredRect(const Rect& parent, const Anchoring& a) {
    const glm::vec2 parentMin{parent.x, parent.y};
    const glm::vec2 parentSize{parent.width, parent.height};
    const glm::vec2 low = parentMin + parentSize * a.anchorMin;
    const glm::vec2 high = parentMin + parentSize * a.anchorMax;
    // With a parent 400 wide, anchors 0 and 1, pivot 0.5 and sizeDelta -40, the width is 360, the
    // pivot point 200 and the left edge 200 - 180 = 20.
    const glm::vec2 size = glm::max(high - low + a.sizeDelta, glm::vec2(0.0f));
    // The pivot fraction picks the reference point in the anchor span as well as in the element,
    // so a change of sizeDelta grows the element about its pivot.
    const glm::vec2 pivotPoint = low + (high - low) * a.pivot + a.anchoredPosition;
    const glm::vec2 min = pivotPoint - size * a.pivot;
    return {min.x, min.y, size.x, size.y};
}

float canvasScale(glm::vec2 screenSize, glm::vec2 referenceResolution, float match) {
    const glm::vec2 screen = glm::max(screenSize, glm::vec2(1.0f));
    const glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1.0f));
    const float m = std::clamp(match, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // Twice the reference width and half its height at match 0.5 blend to 2^0 = 1, where a plain
    // average of the ratios would give 1.25.
    return std::exp2(logWidth + (logHeight - logWidth) * m);
}

Rect ScreenFrame::toScreen(const Rect& layout) const {
    const glm::vec2 a = toScreen(glm::vec2(layout.x, layout.y));
    const glm::vec2 b = toScreen(glm::vec2(layout.x + layout.width, layout.y + layout.height));
    // The y flip turns the lower-left corner into the larger screen y, and a negative scale swaps
    // corners too, so the corners are sorted again.
    const glm::vec2 lo = glm::min(a, b);
    const glm::vec2 hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 ScreenFrame::toScreen(glm::vec2 p) const { return {origin.x + scale.x * p.x, origin.y - scale.y * p.y}; }

glm::vec2 ScreenFrame::toLayout(glm::vec2 p) const {
    // A zero scale (an element scaled to nothing) maps every point to its origin.
    const float sx = scale.x != 0.0f ? scale.x : 1.0f;
    const float sy = scale.y != 0.0f ? scale.y : 1.0f;
    return {(p.x - origin.x) / sx, (origin.y - p.y) / sy};
}

Rect ScreenFrame::toLayout(const Rect& screen) const {
    const glm::vec2 a = toLayout(glm::vec2(screen.x, screen.y));
    const glm::vec2 b = toLayout(glm::vec2(screen.x + screen.width, screen.y + screen.height));
    const glm::vec2 lo = glm::min(a, b);
    const glm::vec2 hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

ScreenFrame ScreenFrame::scaledAbout(glm::vec2 pivotPoint, glm::vec2 factor) const {
    ScreenFrame f;
    f.scale = scale * factor;
    // Moves the origin so that the pivot keeps its screen position: origin 0, scale 2, pivot 50
    // and factor 0.5 give origin 50 and scale 1, and the pivot maps to 100 before and after.
    f.origin.x = origin.x + scale.x * pivotPoint.x * (1.0f - factor.x);
    f.origin.y = origin.y - scale.y * pivotPoint.y * (1.0f - factor.y);
    return f;
}

ScreenFrame canvasFrame(float scale, float screenHeight) { return {{0.0f, screenHeight}, {scale, scale}}; }

bool contains(const Rect& r, glm::vec2 p) {
    // Right and far y edges are excluded, so a point on the border of two adjoining rects hits one
    // of them, and an empty rect contains nothing.
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rects that do not overlap give a zero size, which isEmpty reports.
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

bool isEmpty(const Rect& r) { return r.width <= 0.0f || r.height <= 0.0f; }

} // namespace rl::ui
