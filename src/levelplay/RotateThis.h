#pragma once
// A constant spin about the object's own axes: Angles degrees per second
// (x, y, z as one Euler rotation in the local frame) times SpeedOfRotation,
// on game time, so it stands still while the game is paused.
#include <glm/vec3.hpp>

#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class RotateThis : public rl::Component {
    RL_COMPONENT(RotateThis)
public:
    float SpeedOfRotation = 10.0f;
    glm::vec3 Angles{0.0f};

    static void reflect(rl::TypeBuilder<RotateThis>& t) {
        t.field("SpeedOfRotation", &RotateThis::SpeedOfRotation).field("Angles", &RotateThis::Angles);
    }

protected:
    void onUpdate() override;
};

} // namespace ridgeline
