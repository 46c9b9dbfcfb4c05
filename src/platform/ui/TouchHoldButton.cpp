/*
 * Turns presses into a held Input key. Press, release and Release() all go through set(), which
 * alone changes on_, sends the key and then retints the image, so key state and colour stay in
 * step.
 */
#include "platform/ui/TouchHoldButton.h"

#include "platform/engine/Input.h"
#include "platform/ui/Image.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(TouchHoldButton)

void TouchHoldButton::reflect(TypeBuilder<TouchHoldButton>& t) {
    reflectTouchControl(t);
    t.field("key", &TouchHoldButton::key)
        .field("toggle", &TouchHoldButton::toggle)
        .field("targetGraphic", &TouchHoldButton::targetGraphic)
        .field("normalColor", &TouchHoldButton::normalColor)
        .field("heldColor", &TouchHoldButton::heldColor)
        .op("Release", &TouchHoldButton::Release);
}

void TouchHoldButton::onPress(glm::vec2) { set(toggle ? !on_ : true); }

void TouchHoldButton::onRelease(glm::vec2) {
    if (!toggle) set(false);
}

void TouchHoldButton::Release() { set(false); }

void TouchHoldButton::set(bool on) {
    // A repeated state stops here, so Release() on an idle button sends no key-up.
    if (on == on_) return;
    on_ = on;
    if (on) {
        pressedKey_ = key;
        // With an empty key the button still flips on_ and its tint, and the stored empty name
        // skips the release as well.
        if (!pressedKey_.empty()) input().pressKey(pressedKey_);
    } else if (!pressedKey_.empty()) {
        input().releaseKey(pressedKey_);
    }
    showState();
}

void TouchHoldButton::showState() const {
    if (Image* image = target()) image->stateTint = on_ ? heldColor : normalColor;
}

Image* TouchHoldButton::target() const {
    if (Image* image = targetGraphic.get()) return image;
    return gameObject().getComponent<Image>();
}

} // namespace rl::ui
