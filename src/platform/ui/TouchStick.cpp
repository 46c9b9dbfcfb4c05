/*
 * Converts a finger's screen position into a deflection, writes it to the named axes and moves the
 * knob. follow() works out the numbers, show() writes them, and letGo() is show() with zeros.
 */
#include "platform/ui/TouchStick.h"

#include <glm/geometric.hpp>

#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(TouchStick)

void TouchStick::reflect(TypeBuilder<TouchStick>& t) {
    reflectTouchControl(t);
    t.field("xAxis", &TouchStick::xAxis)
        .field("yAxis", &TouchStick::yAxis)
        .field("knob", &TouchStick::knob)
        .field("radius", &TouchStick::radius)
        .field("deadZone", &TouchStick::deadZone);
}

void TouchStick::follow(glm::vec2 screenPoint) {
    const RectTransform* rt = layoutRect();
    if (!rt) return;
    // The stick's own layout space: canvas units, y up, the same units the knob is placed in.
    const Rect& r = rt->rect;
    const glm::vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // At least 1, so a zero or negative radius cannot upset the division below.
    const float reach = radius > 1.0f ? radius : 1.0f;
    glm::vec2 v = (rt->frame.toLayout(screenPoint) - centre) / reach;
    const float length = glm::length(v);
    if (length > 1.0f) v /= length;
    // The dead zone zeroes the axes but not the knob: with radius 100 and deadZone 0.1, a finger 5
    // units off centre gives value 0 and a knob offset of 5.
    show(length < deadZone ? glm::vec2(0.0f) : v, v * reach);
}

void TouchStick::letGo() { show(glm::vec2(0.0f), glm::vec2(0.0f)); }

void TouchStick::show(glm::vec2 value, glm::vec2 knobOffset) {
    value_ = value;
    if (!xAxis.empty()) input().setAxis(xAxis, value.x);
    if (!yAxis.empty()) input().setAxis(yAxis, value.y);
    GameObject* k = knob.get();
    RectTransform* kt = k ? k->getComponent<RectTransform>() : nullptr;
    if (!kt) return;
    // Captured once, before the knob is first moved; a later capture would take a displaced knob
    // for its rest position.
    if (!homeKnown_) {
        knobHome_ = kt->anchoredPosition;
        homeKnown_ = true;
    }
    kt->anchoredPosition = knobHome_ + knobOffset;
}

} // namespace rl::ui
