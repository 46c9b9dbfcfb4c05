/*
 * Each frame composes a small local rotation onto the object's current one.
 */
#include "levelplay/RotateThis.h"

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(RotateThis)

void RotateThis::onUpdate() {
    const float step = rl::world().time().deltaTime * SpeedOfRotation;
    if (step == 0.0f) return;
    rl::Transform& t = gameObject().transform();
    // Normalizing keeps rounding errors from building up over many frames.
    t.localRotation = glm::normalize(t.localRotation * rl::quatFromEulerDegrees(Angles * step));
}

} // namespace ridgeline
