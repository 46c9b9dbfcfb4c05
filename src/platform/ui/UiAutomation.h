#pragma once
// UI actions for the automation console, done as a player would through the
// object's world's UI system (installed headless on first use; its virtual
// screen is 1920x1080 unless UiSystem::setScreenSize says otherwise). Each
// returns an error text, empty on success.
#include <string>

#include "platform/ui/RectLayout.h"

namespace rl {

class GameObject;

// The text of the Text or InputField on the object.
std::string uiText(GameObject& object, std::string& out);
// A press and release at the centre of the control's screen rect, through the
// real event path: refused when the control is inactive in the hierarchy, not
// interactable, off screen, or not the topmost control there (covered or
// clipped away). The click makes it the selected object before its listeners run.
std::string uiClick(GameObject& object);
// Where the element was laid out on screen: pixels of the window's drawable,
// y down (the window layer's finger and mouse positions map onto these).
// Refused when it is not on an active canvas.
std::string uiScreenRect(GameObject& object, Rect& out);
// Makes the object the selected UI element without pressing it (an input field gains focus).
std::string uiSelect(GameObject& object);
// Selects the slider and moves it to `value` (clamped); its listeners run when it changes.
std::string uiSlide(GameObject& object, float value);
// Focuses the input field, replaces its text by typing `text`, and submits it
// (value-changed, submit and end-edit listeners run).
std::string uiType(GameObject& object, const std::string& text);

} // namespace rl
