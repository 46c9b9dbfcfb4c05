#pragma once
// An on-screen button that holds an Input key: down when a finger presses
// it, up when that same finger lifts (wherever it has slid to), so holding
// it keeps an automatic weapon firing. With `toggle` a tap holds the key
// until the next tap instead: a scope stays up while the player aims and
// fires with the other thumb. Disabling the button lets go of the key.
//
//   { "type": "TouchHoldButton", "key": "touch:fire" }
//   { "type": "TouchHoldButton", "key": "touch:aim", "toggle": true }
//
// The image is tinted normalColor, and heldColor while the key is held (a
// white image shows the tints as they are).
#include <string>

#include "platform/engine/Color.h"
#include "platform/ui/TouchControl.h"

namespace rl::ui {

class Image;

class TouchHoldButton final : public TouchControl {
    RL_COMPONENT(TouchHoldButton)
public:
    TouchHoldButton() = default;
    // A copy starts with its key up; the original's press stays the original's.
    TouchHoldButton(const TouchHoldButton& other)
        : TouchControl(other), key(other.key), toggle(other.toggle), targetGraphic(other.targetGraphic),
          normalColor(other.normalColor), heldColor(other.heldColor) {}

    std::string key = "touch:fire";
    bool toggle = false;
    Ref<Image> targetGraphic; // null: the Image on this object
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color heldColor{0.72f, 0.72f, 0.72f, 1.0f};

    // The button holds its key down.
    bool keyHeld() const { return on_; }
    // Lets go of the key now (a toggled button turns off).
    void Release();

    static void reflect(TypeBuilder<TouchHoldButton>& t);

protected:
    void onEnable() override { showState(); }
    void onPress(glm::vec2 screenPoint) override;
    void onRelease(glm::vec2 screenPoint) override;
    void letGo() override { Release(); }

private:
    void set(bool on);
    void showState() const;
    Image* target() const;

    bool on_ = false;
    std::string pressedKey_; // the key as it was pressed, in case content renames it meanwhile
};

} // namespace rl::ui
