#pragma once
// A virtual thumb stick. A press anywhere inside it takes hold; the knob
// child follows the finger, kept within `radius` of the stick's centre, and
// the deflection goes to two Input axes while held: -1..1 each, at most 1
// long, x to the right, y up (forward). Short deflections inside deadZone
// read 0, so a resting thumb does not creep. Letting go (or disabling the
// stick) puts the knob back and writes 0.
//
//   { "type": "TouchStick", "xAxis": "touch:moveX", "yAxis": "touch:moveY",
//     "knob": "Knob", "radius": 100 }
#include <string>

#include "platform/ui/TouchControl.h"

namespace rl::ui {

class TouchStick final : public TouchControl {
    RL_COMPONENT(TouchStick)
public:
    std::string xAxis = "touch:moveX";
    std::string yAxis = "touch:moveY";
    Ref<GameObject> knob;  // moved with the finger; null: nothing moves
    float radius = 100.0f; // canvas units from the centre to a full deflection
    float deadZone = 0.1f; // a fraction of the radius

    // The deflection written to the axes (zero when not held).
    glm::vec2 value() const { return value_; }

    static void reflect(TypeBuilder<TouchStick>& t);

protected:
    void onPress(glm::vec2 screenPoint) override { follow(screenPoint); }
    void onDrag(glm::vec2 screenPoint, glm::vec2) override { follow(screenPoint); }
    void onRelease(glm::vec2) override { letGo(); }
    void letGo() override;

private:
    void follow(glm::vec2 screenPoint);
    void show(glm::vec2 value, glm::vec2 knobOffset);

    glm::vec2 value_{0.0f};
    glm::vec2 knobHome_{0.0f}; // the knob's position at rest
    bool homeKnown_ = false;
};

} // namespace rl::ui
