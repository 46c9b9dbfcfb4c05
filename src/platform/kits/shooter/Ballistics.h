#pragma once
// A round's flight, as plain rules: a direction inside the weapon's spread
// cone; the path of a rifle round under gravity and the mission's wind; the
// drop, drift and travel time a scope's marks and a marksman work from; and
// the ray that carries a round to the first thing on the shot mask, hurting
// that thing if it takes damage. Nothing here knows the weapon component:
// a round carries copies of the numbers it needs.
#include <optional>

#include <glm/vec3.hpp>

#include "platform/kits/shooter/DamageReceiver.h"
#include "platform/physics/PhysicsQuery.h"

namespace rl {

class Random;

namespace ballistics {

inline constexpr float kGravity = 9.81f; // metres a second squared
// How hard the wind pushes a round sideways: metres a second squared for each
// metre a second of wind (about 25 cm of drift at 300 m in a 5 m/s crosswind
// for an 850 m/s round).
inline constexpr float kWindCarry = 0.8f;

// The mission's wind: speed in metres a second, direction in degrees, 0
// blowing toward world +Z and turning clockwise seen from above (90: +X).
struct Wind {
    float speed = 0.0f;
    float direction = 0.0f;
    glm::vec3 velocity() const;
};

// A round's path from its muzzle: no drag, so its place at any time is
// closed-form, and a replay (the bullet camera) follows the same curve at any
// frame rate.
struct Trajectory {
    glm::vec3 origin{0.0f};
    glm::vec3 velocity{0.0f, 0.0f, 1.0f};
    glm::vec3 acceleration{0.0f, -kGravity, 0.0f}; // gravity plus the wind's push

    glm::vec3 at(float seconds) const;
    glm::vec3 velocityAt(float seconds) const;
};

Trajectory launch(const glm::vec3& origin, const glm::vec3& direction, float muzzleVelocity, const Wind& wind);

// Seconds to fly `distance` metres.
float travelTime(float distance, float muzzleVelocity);
// Metres a round falls below its line of departure over `distance`.
float dropAt(float distance, float muzzleVelocity);
// The angle below the line of sight to hold for a target at `distance`: a scope mark.
float holdoverDegrees(float distance, float muzzleVelocity);
// Metres a round is carried sideways by a crosswind of `crossWind` m/s over `distance`.
float driftAt(float distance, float muzzleVelocity, float crossWind);
// The departure direction that puts the round on `target`: what an expert
// holds, drop and wind included. Falls back to the straight line when the
// target is out of reach of the velocity.
glm::vec3 aimToHit(const glm::vec3& origin, const glm::vec3& target, float muzzleVelocity, const Wind& wind);

// Damage at a distance flown: full to falloffStart, falling to half at range.
struct DamageFalloff {
    float damage = 0.0f;
    float falloffStart = 0.0f; // 0: full damage to the end of the range
    float range = 0.0f;
    float at(float distance) const;
};

} // namespace ballistics

// A direction within `halfAngleDegrees` of `forward`, uniform over the cone's
// cross-section (right and up span it; all three unit length).
glm::vec3 spreadDirection(const glm::vec3& forward, const glm::vec3& right, const glm::vec3& up,
                          float halfAngleDegrees, Random& random);

struct RoundResult {
    std::optional<RayHit> hit;
    DamageReceiver* receiver = nullptr; // what it hurt, if anything
    bool struckLiving = false;          // the receiver was alive when hit
};

// The first thing on the shot mask along a straight piece of a round's path.
std::optional<RayHit> castRound(const glm::vec3& from, const glm::vec3& direction, float length);
// Hands a round's hit to its receiver (if it has one) with the damage for
// `flown` metres. `shot` carries the firing weapon's position and the killer.
RoundResult strikeWith(const RayHit& hit, ShotHit shot, const glm::vec3& direction, float flown,
                       const ballistics::DamageFalloff& damage);
// Whether a round striking `hit` would kill a living receiver there.
bool roundWouldKill(const RayHit& hit, const glm::vec3& direction, float flown, const ballistics::DamageFalloff& damage);
// A straight round: cast from `from` and handed to what it meets.
RoundResult fireRound(const glm::vec3& from, const glm::vec3& direction, float range, ShotHit shot,
                      const ballistics::DamageFalloff& damage);

} // namespace rl
