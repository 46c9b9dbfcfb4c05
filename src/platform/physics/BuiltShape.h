#pragma once
// A collider's Bullet shape and the arrays it points into. Internal to the physics module.
#include <memory>

#include <glm/glm.hpp>

#include "platform/physics/BulletMath.h"

namespace rl {

// Arrays a shape points into (triangles, heights); must outlive the shape.
struct ShapeStorage {
    virtual ~ShapeStorage() = default;
};

struct BuiltShape {
    std::unique_ptr<ShapeStorage> storage;
    std::unique_ptr<btCollisionShape> shape; // null when the fields describe nothing usable
    glm::vec3 offset{0.0f};                  // shape origin in the object's frame, scaled
    bool convex = false;                     // may be a part of a body

    // The shape goes before the arrays it reads.
    void clear() {
        shape.reset();
        storage.reset();
        offset = glm::vec3(0.0f);
        convex = false;
    }
};

// An upright capsule (along local Y) of the given radius and total height,
// scaled by the object's lossy scale; used by capsule colliders and motors.
BuiltShape uprightCapsule(float radius, float height, const glm::vec3& center, const glm::vec3& scale);

} // namespace rl
