#pragma once
// An upright capsule (along the object's local Y): `height` from end to end,
// never less than two radii. Y scale stretches the height, the larger of X
// and Z scale the radius.
#include "platform/physics/Collider.h"

namespace rl {

class CapsuleCollider : public Collider {
    RL_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2.0f;
    glm::vec3 center{0.0f};

    BuiltShape buildShape(const glm::vec3& scale) const override;
    ShapeKey shapeKey() const override { return {radius, height, center.x, center.y, center.z, 0, 0, 0}; }

    static void reflect(TypeBuilder<CapsuleCollider>& t) {
        t.field("radius", &CapsuleCollider::radius)
            .field("height", &CapsuleCollider::height)
            .field("center", &CapsuleCollider::center);
        reflectTrigger(t);
    }
};

} // namespace rl
