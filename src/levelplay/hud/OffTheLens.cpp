#include "levelplay/hud/OffTheLens.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/scope/LensArea.h"
#include "platform/ui/RectTransform.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(OffTheLens)

namespace {

rl::Rect moved(rl::Rect r, glm::vec2 pixels) {
    r.x += pixels.x;
    r.y += pixels.y;
    return r;
}

} // namespace

void OffTheLens::reflect(rl::TypeBuilder<OffTheLens>& t) {
    t.field("slide", &OffTheLens::slide).field("margin", &OffTheLens::margin);
}

void OffTheLens::onCreate() {
    if (const auto* rect = gameObject().getComponent<rl::ui::RectTransform>()) home_ = rect->anchoredPosition;
}

void OffTheLens::onLateUpdate() {
    auto* rect = gameObject().getComponent<rl::ui::RectTransform>();
    if (!rect) return;
    const std::optional<rl::LensCircle> lens = rl::scopeLens(*gameObject().world());
    const float length = glm::length(slide);
    if (!lens || rect->laidOutPass == 0 || length <= 0.0f) {
        // Back home once; unshifted, the element is left where anything else puts it.
        if (shift_ != glm::vec2(0.0f)) rect->anchoredPosition = home_;
        home_ = rect->anchoredPosition;
        shift_ = glm::vec2(0.0f);
        pass_ = 0;
        return;
    }
    // Its rect must show the last shift before the home place can be read from it.
    if (rect->laidOutPass == pass_) return;
    // Canvas units (y up) to screen pixels (y down) of the element's parent.
    const glm::vec2 toPixels{rect->parentScale.x, -rect->parentScale.y};
    const rl::Rect home = moved(rect->screenRect, -shift_ * toPixels);
    const rl::LensCircle clear{lens->centre, lens->radius + margin * rect->parentScale.y};
    const glm::vec2 step = slide / length * toPixels; // pixels a canvas unit of slide
    float far = 0.0f;
    if (rl::touchesLens(home, clear)) {
        // Sliding a box past a circle leaves it once: bisect for the way out.
        float near = 0.0f;
        far = 2.0f * (clear.radius + home.width + home.height) / std::max(rect->parentScale.y, 1e-3f);
        for (int i = 0; i < 24; ++i) {
            const float mid = 0.5f * (near + far);
            (rl::touchesLens(moved(home, step * mid), clear) ? near : far) = mid;
        }
    }
    const glm::vec2 shift = slide / length * far;
    if (shift == shift_) return;
    pass_ = rect->laidOutPass; // wait for the layout to show it
    shift_ = shift;
    rect->anchoredPosition = home_ + shift_;
}

} // namespace ridgeline
