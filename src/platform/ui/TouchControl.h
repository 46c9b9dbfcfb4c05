#pragma once
// Base of the on-screen controls a level is played with on a touch screen:
// TouchStick, TouchHoldButton and TouchLookArea. They press Input keys and
// write Input axes by name ("touch:fire", "touch:moveX"), which the action
// map reads like any other device.
//
// A control keeps the pointer that pressed it until that pointer goes up:
// the UI system sends it that pointer's moves and its release wherever the
// finger has gone by then, while other fingers work other controls (one
// thumb moves, the other fires). A second finger on a control that is
// already held is ignored. A control that is disabled or destroyed (its
// screen hidden, the level left) lets go of whatever it holds at once.
#include <glm/vec2.hpp>

#include "platform/reflect/ComponentType.h"
#include "platform/ui/UiPart.h"

namespace rl {
class Input;
}

namespace rl::ui {

class RectTransform;

// The window layer reports the mouse as pointer 0 and fingers from 1 up.
constexpr int kMousePointer = 0;

class TouchControl : public UiPart {
public:
    TouchControl() = default;
    // A copy starts free, whoever holds the original.
    TouchControl(const TouchControl& other) : UiPart(other), interactable(other.interactable) {}

    bool interactable = true;

    // A pointer holds the control.
    bool held() const { return held_; }
    // The pointer that holds it (meaningful while held).
    int pointerId() const { return pointer_; }

    // --- Called by the UI system with screen pixels (y down)
    // False when the control does not take the press (held by another
    // pointer, disabled, or not a pointer it answers to).
    bool press(int pointer, glm::vec2 screenPoint);
    // Moves and the release of pointers other than the holder are ignored.
    void drag(int pointer, glm::vec2 screenPoint, glm::vec2 screenDelta);
    void release(int pointer, glm::vec2 screenPoint);

    // Whether a press here is the UI's alone. The look area lets a mouse
    // click through, so it still fires on a desktop.
    virtual bool keepsPressFromGame() const { return true; }

    void attach(UiParts& parts) override {
        if (!parts.touch) parts.touch = this;
    }

protected:
    template <class T>
    static void reflectTouchControl(TypeBuilder<T>& t) {
        t.template field<bool>("interactable", &TouchControl::interactable);
    }

    virtual bool accepts(int pointer) const {
        (void)pointer;
        return true;
    }
    virtual void onPress(glm::vec2 screenPoint) = 0;
    virtual void onDrag(glm::vec2 screenPoint, glm::vec2 screenDelta) {
        (void)screenPoint;
        (void)screenDelta;
    }
    virtual void onRelease(glm::vec2 screenPoint) { (void)screenPoint; }
    // Drops whatever the control holds; runs when it is disabled or destroyed.
    virtual void letGo() {}

    Input& input() const;
    // This element's layout, as of the last layout pass (null without a RectTransform).
    const RectTransform* layoutRect() const;

    void onDisable() final;

private:
    bool held_ = false;
    int pointer_ = 0;
};

} // namespace rl::ui
