/*
 * Remembers the interaction state and puts its tint on the target graphic, which is looked up
 * again on each call.
 */
#include "platform/ui/Selectable.h"

namespace rl::ui {

Image* Selectable::target() const {
    if (Image* image = targetGraphic.get()) return image;
    return defaultTarget();
}

Image* Selectable::defaultTarget() const { return gameObject().getComponent<Image>(); }

void Selectable::applyState(SelectionState state) {
    // Stored before the image check, so state() is right even when there is nothing to tint.
    state_ = state;
    Image* image = target();
    if (!image) return;
    switch (state) {
        case SelectionState::Normal: image->stateTint = normalColor; break;
        case SelectionState::Pressed: image->stateTint = pressedColor; break;
        case SelectionState::Disabled: image->stateTint = disabledColor; break;
    }
}

} // namespace rl::ui
