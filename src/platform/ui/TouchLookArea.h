#pragma once
// A stretch of screen where dragging a finger turns the view. The drag, in
// canvas units times `sensitivity`, is added to the frame's mouse delta, so
// the view turns as it does for the mouse, with the look's own sensitivity
// and a scope's slower rate. It sits behind the other controls, usually
// over the whole screen.
//
// The mouse is left alone: its motion turns the view already, and a mouse
// click on the area still reaches the game as a shot.
//
//   { "type": "TouchLookArea", "sensitivity": 1.2 }
// (with a clear Image as its raycast target)
#include "platform/ui/TouchControl.h"

namespace rl::ui {

class TouchLookArea final : public TouchControl {
    RL_COMPONENT(TouchLookArea)
public:
    float sensitivity = 1.0f; // mouse pixels per canvas unit of finger travel

    bool keepsPressFromGame() const override { return false; }

    static void reflect(TypeBuilder<TouchLookArea>& t);

protected:
    bool accepts(int pointer) const override { return pointer != kMousePointer; }
    void onPress(glm::vec2) override {}
    void onDrag(glm::vec2 screenPoint, glm::vec2 screenDelta) override;
};

} // namespace rl::ui
