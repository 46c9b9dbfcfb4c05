#pragma once
// Fades and locks a whole subtree: alpha multiplies every graphic below,
// interactable false disables every control below, blocksRaycasts false
// lets pointers pass through the subtree.
#include "platform/reflect/ComponentType.h"
#include "platform/ui/UiPart.h"

namespace rl::ui {

class CanvasGroup final : public UiPart {
    RL_COMPONENT(CanvasGroup)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void reflect(TypeBuilder<CanvasGroup>& t) {
        t.field("alpha", &CanvasGroup::alpha)
            .field("interactable", &CanvasGroup::interactable)
            .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
    void attach(UiParts& parts) override {
        if (!parts.group) parts.group = this;
    }
};

// Clips the subtree to this element's rect, for drawing and for pointers
// (a scroll view's viewport clips the same way without one).
class RectMask final : public UiPart {
    RL_COMPONENT(RectMask)
public:
    static void reflect(TypeBuilder<RectMask>&) {}
    void attach(UiParts& parts) override {
        if (!parts.mask) parts.mask = this;
    }
};

} // namespace rl::ui
