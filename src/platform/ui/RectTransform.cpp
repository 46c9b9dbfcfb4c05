/*
 * Registers the layout inputs for reflection and offers two shortcuts that overwrite them. The
 * results of the layout pass are not registered, and the shortcuts leave them as they were.
 */
#include "platform/ui/RectTransform.h"

namespace rl::ui {

RL_DEFINE_COMPONENT(RectTransform)

void RectTransform::reflect(TypeBuilder<RectTransform>& t) {
    t.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

// The pivot is kept, so `position` is where the current pivot goes relative to the anchor.
void RectTransform::place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

} // namespace rl::ui
