#pragma once
// A periodic shake: from its first frame it triggers a 2-second shake after
// a random delay and then at a random interval (each 0..10 s of game time);
// while shaking the object jitters around its rest position, and it returns
// to rest exactly when the shake runs out. Others may trigger shakes too.
#include <glm/vec3.hpp>

#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class ShakeBehavior : public rl::Component {
    RL_COMPONENT(ShakeBehavior)
public:
    static constexpr float ShakeSeconds = 2.0f;
    static constexpr float MaxScheduleSeconds = 10.0f;

    rl::Ref<rl::GameObject> transform; // whose local position shakes; this object if unset
    float shakeDuration = 0.0f;         // time left, run down at dampingSpeed
    float shakeMagnitude = 1.7f;        // largest offset, local units
    float dampingSpeed = 1.0f;
    glm::vec3 initialPosition{0.0f};    // rest position, taken when enabled

    void TriggerShake() { shakeDuration = ShakeSeconds; }

    static void reflect(rl::TypeBuilder<ShakeBehavior>& t) {
        t.field("transform", &ShakeBehavior::transform)
            .field("shakeDuration", &ShakeBehavior::shakeDuration)
            .field("shakeMagnitude", &ShakeBehavior::shakeMagnitude)
            .field("dampingSpeed", &ShakeBehavior::dampingSpeed)
            .field("initialPosition", &ShakeBehavior::initialPosition)
            .op("TriggerShake", &ShakeBehavior::TriggerShake);
    }

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
};

} // namespace ridgeline
