#pragma once
// Where the mouse goes. While it is captured for looking (Input's
// mouseCaptured) its buttons are the game's fire and aim, its motion turns
// the view and its wheel steps weapons (or the scope): none of it reaches a
// UI control. Otherwise the cursor moves freely, the left button clicks the
// UI under it and the wheel scrolls the list under it; the game sees no
// shots. The window layer and the console's mouse commands both route
// through one router, so a script presses exactly what a player would.
//
// A release goes to both sides: the game lets go of the button if it held
// it, the UI finishes a click only if the press was its own. So a press on
// RESUME still clicks although the mouse is captured by the time it is let go.
//
// Buttons by index as Input names them: 0 left ("mouse0"), 1 middle
// ("mouse1"), 2 right ("mouse2").
#include <glm/vec2.hpp>

namespace rl {

class Input;
class UiSystem;

class MouseRouter {
public:
    MouseRouter(Input& input, UiSystem& ui) : input_(input), ui_(ui) {}

    void button(int index, bool down);
    // Relative motion in pixels. The free cursor follows it, or jumps to
    // `cursorAt` when the window reports where it is.
    void move(glm::vec2 delta);
    void moveTo(glm::vec2 cursorAt, glm::vec2 delta);
    void wheel(float notches);
    // Once a frame before the game runs: when capture ends (a pause with the
    // trigger held) the game lets go of the buttons it was given.
    void sync();

    static constexpr int kButtons = 3;

private:
    Input& input_;
    UiSystem& ui_;
    bool wasCaptured_ = false;
};

} // namespace rl
