#pragma once
// The Bullet queries a character motor is built from: capsule sweeps,
// push-out from overlaps and a probe of the surface under a point. Internal
// to the physics module.
#include <optional>

#include "platform/physics/QueryFilter.h"

namespace rl {

struct SweepHit {
    float distance;   // along the motion
    glm::vec3 normal; // away from the surface, against the motion
    glm::vec3 point;
};

class CharacterSweep {
public:
    CharacterSweep(btCollisionWorld& world, btCollisionObject& self, const glm::quat& rotation, QueryFilter filter);

    // The nearest surface the shape runs into moving from `from` by `motion`;
    // surfaces it moves along or away from do not block.
    std::optional<SweepHit> sweep(const glm::vec3& from, const glm::vec3& motion) const;
    // `position` pushed out of whatever the shape overlaps there, to `gap` clear.
    glm::vec3 pushOut(const glm::vec3& position, float gap) const;
    // Normal of the surface just below `point`, probed a little toward `outward`.
    std::optional<glm::vec3> surfaceBelow(const glm::vec3& point, const glm::vec3& outward) const;

private:
    btCollisionWorld& world_;
    btCollisionObject& self_;
    const btConvexShape& shape_;
    btQuaternion rotation_;
    QueryFilter filter_;
};

} // namespace rl
