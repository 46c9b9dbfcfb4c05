#pragma once
// Where a UI element sits inside its parent: anchors, pivot and offsets (see
// RectLayout.h for the model). The layout pass writes the computed rects
// each frame; objects under a canvas without one take their parent's rect.
// The object's Transform position is not used by UI; its localScale (x, y)
// scales the element and its children about the pivot.
#include "platform/reflect/ComponentType.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiPart.h"

namespace rl::ui {

class RectTransform final : public UiPart {
    RL_COMPONENT(RectTransform)
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    static void reflect(TypeBuilder<RectTransform>& t);
    void attach(UiParts& parts) override {
        if (!parts.rect) parts.rect = this;
    }

    Anchoring anchoring() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
    // Both anchors at `anchor`, the given size and position (the common fixed-size case).
    void place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // Anchors at the parent's corners, no offsets: fills the parent.
    void stretch();

    // Results of the last layout pass (valid while the element is on an active canvas).
    Rect rect;         // layout space of the parent (canvas units, y up)
    Rect screenRect;   // pixels, y down
    ScreenFrame frame; // this element's layout space to screen pixels
    glm::vec2 parentScale{1.0f}; // pixels per layout unit of `rect` before this element's own scale
    unsigned laidOutPass = 0; // 0: never laid out
};

} // namespace rl::ui
