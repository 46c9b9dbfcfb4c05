/*
 * Scrolls by moving the content's anchoredPosition, and translates between that offset and a
 * position from 0 to 1. The normalized position is worked out from the screen rects of the last
 * layout pass, so it needs both viewport and content to have been laid out. scrollBy changes the
 * position and the cached screen rect together, which keeps reads and further moves consistent
 * until the next pass.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(ScrollRect)

void ScrollRect::reflect(TypeBuilder<ScrollRect>& t) {
    t.field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate);
}

// Returns the correction to add to the content's position, zero on an axis that is off or already
// in range. Rects are y up: with a view from 0 to 100 and content 300 high at y -250, the lowest
// allowed y is -200, so the offset is 50.
glm::vec2 scrollClampOffset(const Rect& view, const Rect& content, bool horizontal, bool vertical) {
    glm::vec2 offset{0.0f};
    if (horizontal) {
        if (content.width <= view.width) {
            offset.x = view.x - content.x; // rests at the left edge
        } else {
            offset.x = std::clamp(content.x, view.x + view.width - content.width, view.x) - content.x;
        }
    }
    if (vertical) {
        const float contentTop = content.y + content.height, viewTop = view.y + view.height;
        if (content.height <= view.height) {
            offset.y = viewTop - contentTop; // rests at the top edge
        } else {
            offset.y = std::clamp(content.y, view.y + view.height - content.height, view.y) - content.y;
        }
    }
    return offset;
}

// `delta` is in layout units, y up. Nothing is clamped here; keeping the content in range is up to
// the caller.
void ScrollRect::scrollBy(glm::vec2 delta) {
    GameObject* c = content.get();
    RectTransform* rt = c ? c->getComponent<RectTransform>() : nullptr;
    if (!rt) return;
    // The cached screen rect follows, so position queries before the next layout agree.
    if (horizontal) {
        rt->anchoredPosition.x += delta.x;
        // The rect lies in the parent's space, so the parent's scale applies and not the content's
        // own.
        rt->screenRect.x += delta.x * rt->parentScale.x;
    }
    if (vertical) {
        rt->anchoredPosition.y += delta.y;
        rt->screenRect.y -= delta.y * rt->parentScale.y;
    }
}

namespace {

// Screen rects of the last layout, or false when either is missing.
bool lastRects(const ScrollRect& s, Rect& view, Rect& content, glm::vec2& scale) {
    const GameObject* c = s.content.get();
    const RectTransform* crt = c ? c->getComponent<RectTransform>() : nullptr;
    const RectTransform* vrt = s.viewportObject().getComponent<RectTransform>();
    // Pass 0 means the screen rect still holds no layout result.
    if (!crt || !vrt || crt->laidOutPass == 0 || vrt->laidOutPass == 0) return false;
    view = vrt->screenRect;
    content = crt->screenRect;
    scale = crt->parentScale;
    return true;
}

} // namespace

glm::vec2 ScrollRect::normalizedPosition() const {
    Rect view, content;
    glm::vec2 scale;
    // Without a layout the answer is the resting place, left and top.
    if (!lastRects(*this, view, content, scale)) return {0.0f, 1.0f};
    const float rangeX = content.width - view.width, rangeY = content.height - view.height;
    // Screen y runs down, so 1 is the top: a view at y 0, 100 high, over content at y -50, 300
    // high, gives 1 - 50 / 200 = 0.75.
    return {rangeX > 0.0f ? std::clamp((view.x - content.x) / rangeX, 0.0f, 1.0f) : 0.0f,
            rangeY > 0.0f ? std::clamp(1.0f - (view.y - content.y) / rangeY, 0.0f, 1.0f) : 1.0f};
}

// Moves by the difference to the cached rect, so repeated calls within a frame do not add up. An
// axis that is off stays put, because scrollBy skips it.
void ScrollRect::setNormalizedPosition(glm::vec2 p) {
    Rect view, content;
    glm::vec2 scale;
    if (!lastRects(*this, view, content, scale) || scale.x == 0.0f || scale.y == 0.0f) return;
    // Content that fits has range 0, so any requested value aligns it with the view's left or top
    // edge.
    const float rangeX = std::max(content.width - view.width, 0.0f), rangeY = std::max(content.height - view.height, 0.0f);
    const float wantX = view.x - std::clamp(p.x, 0.0f, 1.0f) * rangeX;
    const float wantY = view.y - (1.0f - std::clamp(p.y, 0.0f, 1.0f)) * rangeY;
    // Screen y runs down, layout y up.
    scrollBy({(wantX - content.x) / scale.x, -(wantY - content.y) / scale.y});
}

} // namespace rl::ui
