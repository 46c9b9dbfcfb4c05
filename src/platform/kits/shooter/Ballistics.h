#pragma once
// A round's flight: a direction inside the weapon's spread cone, and the ray
// that carries it to the first thing on the shot mask, hurting that thing if
// it takes damage.
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/kits/shooter/DamageReceiver.h"
#include "platform/physics/PhysicsQuery.h"

namespace rl {

class Random;

// A direction within `halfAngleDegrees` of `forward`, uniform over the cone's
// cross-section (right and up span it; all three unit length).
glm::vec3 spreadDirection(const glm::vec3& forward, const glm::vec3& right, const glm::vec3& up,
                          float halfAngleDegrees, Random& random);

struct RoundResult {
    std::optional<RayHit> hit;
    DamageReceiver* receiver = nullptr; // what it hurt, if anything
    bool struckLiving = false;          // the receiver was alive when hit
};

// Casts a round from `from` and hands the hit to its receiver. `shot` carries
// the firing weapon's position and the killer; damageAt gives the round's
// damage at the distance it flew.
RoundResult fireRound(const glm::vec3& from, const glm::vec3& direction, float range, ShotHit shot,
                      const std::function<float(float distance)>& damageAt);

} // namespace rl
