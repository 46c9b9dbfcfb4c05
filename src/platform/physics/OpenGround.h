#pragma once
// What a character's move has around it, found from the broadphase alone:
// whether the space it could sweep through holds nothing but level boxes
// lying flat (their up axis upright) whose top faces reach well past the
// character on every side, below its feet. On such ground every sweep of a
// move has a known answer, so the motor can skip them: a crowd walking the
// open costs a box test each instead of a handful of capsule sweeps. Other
// upright characters count as open ground while they stand clear of the
// whole walk. Any other thing there (a wall, a step, a box edge, a character
// within reach) and the motor sweeps as always. Internal to the physics module.
#include <optional>

#include "platform/physics/QueryFilter.h"

namespace rl {

struct OpenGround {
    std::optional<float> top; // the highest flat top under the character; none: nothing at all
};

// `lo`..`hi` bound everything the move could sweep; `from`, `to` are the
// capsule's centre before and after the horizontal part of the move, and
// `clearance` how far past the capsule's axis a top face must reach; `feet`
// the bottom of the capsule before the move, which every top must lie below.
std::optional<OpenGround> openGround(btCollisionWorld& world, const QueryFilter& filter, const glm::vec3& lo,
                                     const glm::vec3& hi, const glm::vec3& from, const glm::vec3& to,
                                     float clearance, float feet);

} // namespace rl
