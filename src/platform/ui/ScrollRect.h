#pragma once
// A scroll view: `content` (a child of `viewport`, default this object)
// moves under drags and the mouse wheel, clamped so it never leaves a gap
// while it is larger than the viewport (a smaller one rests at its top or
// left edge); after a drag it glides on and slows down when `inertia` is set.
// The viewport clips what is drawn and what pointers reach.
#include "platform/reflect/ComponentType.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiPart.h"

namespace rl::ui {

class ScrollRect final : public UiPart {
    RL_COMPONENT(ScrollRect)
public:
    Ref<GameObject> content;
    Ref<GameObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 60.0f; // canvas units per wheel notch
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second

    GameObject& viewportObject() const { return viewport ? *viewport.get() : gameObject(); }
    // Moves the content by a layout-space delta (y up) on the enabled axes.
    void scrollBy(glm::vec2 delta);
    // 0..1 along each axis: x 0 = left edge shown, y 1 = top edge shown (from the last layout).
    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);

    // Drag and glide state, kept by the UI system.
    glm::vec2 velocity{0.0f}; // layout units per second
    bool dragging = false;

    static void reflect(TypeBuilder<ScrollRect>& t);
    void attach(UiParts& parts) override {
        if (!parts.scroll) parts.scroll = this;
    }
};

// How far (layout units, y up) the content must move to stay clamped in the view.
glm::vec2 scrollClampOffset(const Rect& view, const Rect& content, bool horizontal, bool vertical);

} // namespace rl::ui
