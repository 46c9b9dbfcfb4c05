#pragma once
// A ball of `radius` at `center`; the largest axis of the object's scale scales it.
#include "platform/physics/Collider.h"

namespace rl {

class SphereCollider : public Collider {
    RL_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;
    glm::vec3 center{0.0f};

    BuiltShape buildShape(const glm::vec3& scale) const override;
    ShapeKey shapeKey() const override { return {radius, center.x, center.y, center.z, 0, 0, 0, 0}; }

    static void reflect(TypeBuilder<SphereCollider>& t) {
        t.field("radius", &SphereCollider::radius).field("center", &SphereCollider::center);
        reflectTrigger(t);
    }
};

} // namespace rl
