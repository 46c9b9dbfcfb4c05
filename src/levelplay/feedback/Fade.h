#pragma once
// The HUD feedback shows and fades whole objects through their CanvasGroup.
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace ridgeline {

inline void setGroupAlpha(rl::GameObject* object, float alpha) {
    if (!object) return;
    if (auto* group = object->getComponent<rl::ui::CanvasGroup>()) group->alpha = alpha;
}

// Linear fade from 1 to 0 over `seconds`.
inline float fadeStep(float alpha, float dt, float seconds) {
    return alpha <= 0.0f ? 0.0f : std::max(0.0f, alpha - dt / std::max(seconds, 1e-3f));
}

} // namespace ridgeline
