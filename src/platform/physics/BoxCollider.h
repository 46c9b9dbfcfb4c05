#pragma once
// A box of `size`, centred at `center` in the object's local frame.
#include "platform/physics/Collider.h"

namespace rl {

class BoxCollider : public Collider {
    RL_COMPONENT(BoxCollider)
public:
    glm::vec3 size{1.0f};
    glm::vec3 center{0.0f};

    BuiltShape buildShape(const glm::vec3& scale) const override;
    ShapeKey shapeKey() const override { return {size.x, size.y, size.z, center.x, center.y, center.z, 0, 0}; }

    static void reflect(TypeBuilder<BoxCollider>& t) {
        t.field("size", &BoxCollider::size).field("center", &BoxCollider::center);
        reflectTrigger(t);
    }
};

} // namespace rl
