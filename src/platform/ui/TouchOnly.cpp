/*
 * Shows or hides touch-only subtrees by writing their CanvasGroup from the input's touchSeen()
 * flag. The same apply() runs on enable, on update and through applyAll(), so values set on that
 * group elsewhere are overwritten.
 */
#include "platform/ui/TouchOnly.h"

#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(TouchOnly)

void TouchOnly::apply() {
    CanvasGroup* group = gameObject().getComponent<CanvasGroup>();
    // An object without its own CanvasGroup is left as it is.
    if (!group) return;
    const bool shown = gameObject().world()->input().touchSeen();
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

bool TouchOnly::anyShown(const World& world) {
    if (!world.input().touchSeen()) return false;
    for (const Component* c : world.liveComponents()) {
        if (const auto* t = dynamic_cast<const TouchOnly*>(c); t && t->isActiveAndEnabled()) return true;
    }
    return false;
}

void TouchOnly::applyAll(World& world) {
    for (Component* c : world.liveComponents()) {
        if (auto* t = dynamic_cast<TouchOnly*>(c); t && t->isActiveAndEnabled()) t->apply();
    }
}

} // namespace rl::ui
