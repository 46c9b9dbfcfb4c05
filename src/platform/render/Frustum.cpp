/*
 * Tests spheres against six planes taken from a view-projection matrix; a mesh's local sphere goes
 * through transformSphere first to reach the same world space.
 */
#include "platform/render/Frustum.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace rl {

Frustum::Frustum(const glm::mat4& m) {
    // Rows of the clip matrix combine into the six clip planes (w +- x, y, z).
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const glm::vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const glm::vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (glm::vec4& p : planes_) {
        const float length = glm::length(glm::vec3(p));
        // Scaling all four components leaves the plane in place and makes the dot product a real
        // distance, comparable with a radius.
        if (length > 0.0f) p /= length;
    }
}

bool Frustum::intersects(const BoundingSphere& s) const {
    for (const glm::vec4& p : planes_) {
        // A sphere of radius 2 centred 3 units outside gives -3 < -2 and is culled; at 1 unit
        // outside it stays.
        if (glm::dot(glm::vec3(p), s.center) + p.w < -s.radius) return false;
    }
    return true;
}

BoundingSphere transformSphere(const BoundingSphere& local, const glm::mat4& world) {
    const float scale = std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                                  glm::length(glm::vec3(world[2]))});
    return {glm::vec3(world * glm::vec4(local.center, 1.0f)), local.radius * scale};
}

} // namespace rl
