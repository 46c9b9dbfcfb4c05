/*
 * Keeps a number inside its range, converts it to and from a fraction of the track, and shows it
 * through anchors. slideArea() names the object to measure, normalizedAt() turns a point over it
 * into a fraction, and setNormalizedValue() maps that back to the range. Nothing here redraws on a
 * change: the fill and handle follow when updateVisuals() next runs.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(Slider)

void Slider::reflect(TypeBuilder<Slider>& t) {
    reflectSelectable(t);
    t.field("value", &Slider::value)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged);
}

float Slider::constrain(float v) const {
    // std::clamp needs ordered bounds, so a range entered as 10 to 0 is handled as 0 to 10.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through std::clamp unchanged; it and both infinities become the lower bound.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValueWithoutNotify(float v) { value = constrain(v); }

void Slider::setValue(float v) {
    const float next = constrain(v);
    // Compared after constraining: with wholeNumbers, going from 2 to 2.4 rounds back to 2 and
    // notifies nobody.
    if (next == value) return;
    value = next;
    // A listener may destroy this slider, so the code callbacks are reached through a Ref that is
    // tested after the first group ran.
    const Ref<Slider> self(this);
    invokeListenersWithValue(onValueChanged, next);
    if (Slider* s = self.get()) s->valueListeners_.invoke(next);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // An inverted range works too: from 10 to 0, value 4 gives -6 / -10 = 0.6.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

GameObject& Slider::slideArea() const {
    if (GameObject* h = handleRect.get(); h && h->parent()) return *h->parent();
    if (GameObject* f = fillRect.get(); f && f->parent()) return *f->parent();
    return gameObject();
}

float Slider::normalizedAt(glm::vec2 p, const Rect& area) const {
    const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const float length = horizontal ? area.width : area.height;
    // A track without length gives no position, so the current fraction is kept instead of
    // dividing by zero.
    if (length <= 0.0f) return normalizedValue();
    // Screen y runs down, so bottom-to-top counts from the rect's lower edge.
    float t = horizontal ? (p.x - area.x) / length : (area.y + area.height - p.y) / length;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.0f - t;
    return std::clamp(t, 0.0f, 1.0f);
}

Image* Slider::defaultTarget() const {
    if (GameObject* h = handleRect.get()) {
        if (Image* image = h->getComponent<Image>()) return image;
    }
    return Selectable::defaultTarget();
}

void Slider::updateVisuals() const {
    const float t = normalizedValue();
    const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (GameObject* f = fillRect.get()) {
        if (RectTransform* rt = f->getComponent<RectTransform>()) {
            // Both axes are reset first, so no anchor survives from an earlier direction. At 0.3
            // the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
            rt->anchorMin = glm::vec2(0.0f);
            rt->anchorMax = glm::vec2(1.0f);
            if (reversed) {
                rt->anchorMin[axis] = 1.0f - t;
            } else {
                rt->anchorMax[axis] = t;
            }
        }
    }
    if (GameObject* h = handleRect.get()) {
        if (RectTransform* rt = h->getComponent<RectTransform>()) {
            rt->anchorMin = glm::vec2(0.0f);
            rt->anchorMax = glm::vec2(1.0f);
            rt->anchorMin[axis] = rt->anchorMax[axis] = reversed ? 1.0f - t : t;
        }
    }
}

} // namespace rl::ui
