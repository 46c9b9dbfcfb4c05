#include "platform/kits/shooter/Ballistics.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/engine/Random.h"
#include "platform/kits/shooter/KitLayers.h"
#include "platform/physics/PhysicsWorld.h"

namespace rl {

glm::vec3 spreadDirection(const glm::vec3& forward, const glm::vec3& right, const glm::vec3& up,
                          float halfAngleDegrees, Random& random) {
    if (halfAngleDegrees <= 0.0f) return forward;
    // Square root of a uniform radius: even over the disc, not bunched in the middle.
    const float radius = std::tan(glm::radians(halfAngleDegrees)) * std::sqrt(random.value());
    const float angle = random.range(0.0f, glm::two_pi<float>());
    return glm::normalize(forward + right * (radius * std::cos(angle)) + up * (radius * std::sin(angle)));
}

RoundResult fireRound(const glm::vec3& from, const glm::vec3& direction, float range, ShotHit shot,
                      const std::function<float(float distance)>& damageAt) {
    RoundResult result;
    result.hit = PhysicsWorld::current().raycast(from, direction, range, kit::kShotMask);
    if (!result.hit || !result.hit->object) return result;
    DamageReceiver* receiver = findDamageReceiver(*result.hit->object);
    if (!receiver) return result;
    result.receiver = receiver;
    result.struckLiving = receiver->livingTarget();
    shot.damage = damageAt(result.hit->distance);
    shot.point = result.hit->point;
    shot.direction = glm::normalize(direction);
    shot.part = result.hit->object;
    receiver->takeShot(shot);
    return result;
}

} // namespace rl
