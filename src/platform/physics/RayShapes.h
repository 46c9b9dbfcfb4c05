#pragma once
// Exact ray tests against the primitive shapes, in the shape's own frame.
// Bullet casts a ray at a convex shape by iterating GJK; the aim rays cross
// many level boxes and hit boxes each frame, and these closed forms are both
// faster and exact. Internal to the physics module.
#include <optional>

#include "platform/physics/BulletMath.h"

namespace rl {

struct LocalRayHit {
    btScalar fraction; // along the segment from `from` by `delta`
    btVector3 normal;  // outward, unit length
};

// Each misses when the segment starts inside the shape.
std::optional<LocalRayHit> rayBox(const btVector3& from, const btVector3& delta, const btVector3& halfExtents);
std::optional<LocalRayHit> raySphere(const btVector3& from, const btVector3& delta, const btVector3& center,
                                     btScalar radius);
// Capsule along local Y: the segment between the cap centres spans +-halfHeight.
std::optional<LocalRayHit> rayCapsule(const btVector3& from, const btVector3& delta, btScalar radius,
                                      btScalar halfHeight);

} // namespace rl
