#include "platform/ui/TouchLookArea.h"

#include "platform/engine/Input.h"
#include "platform/ui/RectTransform.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(TouchLookArea)

void TouchLookArea::reflect(TypeBuilder<TouchLookArea>& t) {
    reflectTouchControl(t);
    t.field("sensitivity", &TouchLookArea::sensitivity);
}

void TouchLookArea::onDrag(glm::vec2, glm::vec2 screenDelta) {
    const RectTransform* rt = layoutRect();
    if (!rt || rt->frame.scale.x == 0.0f || rt->frame.scale.y == 0.0f) return;
    // Canvas units keep the feel the same on every screen size; both deltas run y down.
    input().addMouseDelta(screenDelta / rt->frame.scale * sensitivity);
}

} // namespace rl::ui
