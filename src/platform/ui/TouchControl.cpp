/*
 * Ties a control to one pointer from press to release and passes only that pointer's events to the
 * subclass hooks.
 */
#include "platform/ui/TouchControl.h"

#include "platform/engine/World.h"
#include "platform/ui/RectTransform.h"

namespace rl::ui {

bool TouchControl::press(int pointer, glm::vec2 screenPoint) {
    if (held_ || !isActiveAndEnabled() || !interactable || !accepts(pointer)) return false;
    held_ = true;
    pointer_ = pointer;
    onPress(screenPoint);
    return true;
}

void TouchControl::drag(int pointer, glm::vec2 screenPoint, glm::vec2 screenDelta) {
    if (!held_ || pointer != pointer_) return;
    onDrag(screenPoint, screenDelta);
}

void TouchControl::release(int pointer, glm::vec2 screenPoint) {
    if (!held_ || pointer != pointer_) return;
    // Cleared first, so onRelease() already sees a free control.
    held_ = false;
    onRelease(screenPoint);
}

void TouchControl::onDisable() {
    // onRelease() is not called here; later events from the old finger fail the held_ test.
    held_ = false;
    letGo();
}

Input& TouchControl::input() const { return gameObject().world()->input(); }

const RectTransform* TouchControl::layoutRect() const {
    const RectTransform* rt = gameObject().getComponent<RectTransform>();
    // Pass 0 means not laid out yet, so there is no rect to use.
    return rt && rt->laidOutPass != 0 ? rt : nullptr;
}

} // namespace rl::ui
