// Box, sphere and capsule shapes.
#include <algorithm>
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BuiltShape.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace rl {

RL_DEFINE_COMPONENT(BoxCollider)
RL_DEFINE_COMPONENT(SphereCollider)
RL_DEFINE_COMPONENT(CapsuleCollider)

namespace {
float largest(const glm::vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }
} // namespace

BuiltShape BoxCollider::buildShape(const glm::vec3& scale) const {
    BuiltShape out;
    // Bullet takes half extents, and a mirroring scale must not make them negative: size 2 at
    // scale -3 gives 3.
    out.shape = std::make_unique<btBoxShape>(toBt(glm::abs(size * scale) * 0.5f));
    out.offset = center * scale;
    out.convex = true;
    return out;
}

BuiltShape SphereCollider::buildShape(const glm::vec3& scale) const {
    BuiltShape out;
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, -3) gives
    // 1.5. The centre still scales per axis.
    out.shape = std::make_unique<btSphereShape>(std::abs(radius) * largest(scale));
    out.offset = center * scale;
    out.convex = true;
    return out;
}

BuiltShape uprightCapsule(float radius, float height, const glm::vec3& center, const glm::vec3& scale) {
    const float r = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.z));
    // The height includes both caps, while Bullet wants only the straight part: height 2 with
    // radius 0.5 leaves 1. A height below two radii is raised to them, leaving length 0, a sphere.
    const float h = std::max(std::abs(height * scale.y), 2.0f * r);
    BuiltShape out;
    out.shape = std::make_unique<btCapsuleShape>(r, h - 2.0f * r);
    out.offset = center * scale;
    out.convex = true;
    return out;
}

BuiltShape CapsuleCollider::buildShape(const glm::vec3& scale) const {
    return uprightCapsule(radius, height, center, scale);
}

} // namespace rl
