/*
 * Splits mouse events between the game's input and the UI by asking, at the moment of each press,
 * move or wheel step, whether the mouse is captured. Releases do not depend on that answer. The
 * one thing remembered between calls is the capture state seen by the last sync().
 */
#include "platform/input/MouseRouter.h"

#include <string>

#include "platform/engine/Input.h"
#include "platform/ui/UiSystem.h"

namespace rl {

namespace {

std::string buttonKey(int index) { return "mouse" + std::to_string(index); }

} // namespace

void MouseRouter::button(int index, bool down) {
    if (index < 0 || index >= kButtons) return;
    const std::string key = buttonKey(index);
    // Only the left button works UI controls, as the mouse's pointer 0.
    const bool left = index == 0;
    // Handled before capture is looked at, because capture may have changed since the press.
    if (!down) {
        input_.releaseKey(key);
        if (left) ui_.pointerUp(ui::kMousePointer, input_.cursor());
    } else if (input_.mouseCaptured()) {
        input_.pressKey(key);
    } else if (left) {
        ui_.pointerDown(ui::kMousePointer, input_.cursor());
    }
}

void MouseRouter::move(glm::vec2 delta) {
    if (input_.mouseCaptured()) {
        input_.addMouseDelta(delta);
        return;
    }
    const glm::vec2 screen(ui_.screenSize());
    // Keeps the cursor on the screen's pixels: at a width of 1280, x stops at 1279.
    moveTo(glm::clamp(input_.cursor() + delta, glm::vec2(0.0f), screen - 1.0f), delta);
}

void MouseRouter::moveTo(glm::vec2 cursorAt, glm::vec2 delta) {
    if (input_.mouseCaptured()) {
        input_.addMouseDelta(delta);
        return;
    }
    input_.setCursor(cursorAt);
    ui_.pointerMove(ui::kMousePointer, cursorAt);
}

void MouseRouter::wheel(float notches) {
    if (input_.mouseCaptured()) {
        input_.addWheel(notches);
    } else {
        ui_.wheel(input_.cursor(), notches);
    }
}

void MouseRouter::sync() {
    const bool captured = input_.mouseCaptured();
    // True only on the first sync() after capture ends; all button keys are released, held or not.
    if (wasCaptured_ && !captured) {
        for (int i = 0; i < kButtons; ++i) input_.releaseKey(buttonKey(i));
    }
    wasCaptured_ = captured;
}

} // namespace rl
