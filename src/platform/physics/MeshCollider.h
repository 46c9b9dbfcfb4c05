#pragma once
// Static level geometry as triangles: `vertices` in the object's local frame
// and `indices`, three per triangle. Triangles count from both sides. A
// body never uses it as a part; with a Rigidbody on its object it simply
// follows the object. After editing the lists in place, call refreshShape().
#include <vector>

#include "platform/physics/Collider.h"

namespace rl {

class MeshCollider : public Collider {
    RL_COMPONENT(MeshCollider)
public:
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;

    // Fills the lists with a closed box of `size` centred on the origin.
    void setBox(const glm::vec3& size);
    // Fills the lists with a flat rectangle on y = 0, centred on the origin.
    void setPlane(float width, float depth);

    BuiltShape buildShape(const glm::vec3& scale) const override;
    ShapeKey shapeKey() const override {
        return {static_cast<float>(vertices.size()), static_cast<float>(indices.size()), 0, 0, 0, 0, 0, 0};
    }

    static void reflect(TypeBuilder<MeshCollider>& t) {
        t.field("vertices", &MeshCollider::vertices).field("indices", &MeshCollider::indices);
        reflectTrigger(t);
        t.op("SetBox", &MeshCollider::setBox).op("SetPlane", &MeshCollider::setPlane);
    }
};

} // namespace rl
