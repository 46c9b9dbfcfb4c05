/*
 * Jitters an object's local position around a stored rest position while a countdown runs, with
 * shakes started by a repeating timer or by TriggerShake.
 */
#include "levelplay/ShakeBehavior.h"

#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(ShakeBehavior)

void ShakeBehavior::onCreate() {
    // The default target has to be set before onEnable reads the rest position from it.
    if (!transform) transform = &gameObject();
}

void ShakeBehavior::onEnable() {
    if (rl::GameObject* target = transform.get()) initialPosition = target->transform().localPosition;
}

void ShakeBehavior::onStart() {
    rl::Random& random = rl::Random::global();
    const float firstDelay = random.range(0.0f, MaxScheduleSeconds);
    const float interval = random.range(0.0f, MaxScheduleSeconds);
    invokeRepeating([this] { TriggerShake(); }, firstDelay, interval);
}

void ShakeBehavior::onUpdate() {
    rl::GameObject* target = transform.get();
    if (!target) return;
    if (shakeDuration > 0.0f) {
        // Offsets start from the rest position, not the last one, so the object cannot wander off.
        target->transform().localPosition = initialPosition + rl::Random::global().insideUnitSphere() * shakeMagnitude;
        shakeDuration -= rl::world().time().deltaTime * dampingSpeed;
    } else {
        shakeDuration = 0.0f;
        target->transform().localPosition = initialPosition;
    }
}

} // namespace ridgeline
