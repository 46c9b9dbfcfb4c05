/*
 * Tips an object over frame by frame in a coroutine, always turning from the rotation it started
 * with so that no error builds up.
 */
#include "platform/kits/shooter/FallOver.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace rl {

Routine fallOver(GameObject& object, float seconds) {
    const glm::quat upright = object.transform().localRotation;
    float t = 0.0f;
    while (t < seconds) {
        co_await nextFrame();
        t += object.world()->time().deltaTime;
        const float k = std::clamp(t / std::max(seconds, 1e-3f), 0.0f, 1.0f);
        // Squaring k eases the fall in: halfway through the time it has tipped 22.5 of the 90
        // degrees.
        object.transform().localRotation = upright * glm::angleAxis(glm::radians(-90.0f * k * k), glm::vec3(1, 0, 0));
    }
}

} // namespace rl
