/*
 * Computes how rounds fly and delivers their hits. On the flight side, launch folds gravity and
 * wind into one constant acceleration, which aimToHit reuses to solve the path backwards, while
 * the drop and drift helpers work from a flat travel time. On the impact side, castRound finds the
 * hit and strikeWith passes it to the receiver; fireRound chains the two for a straight round.
 * strikeWith and roundWouldKill build their shot through the same shotAt, so a prediction uses the
 * same falloff damage as the real strike.
 */
#include "platform/kits/shooter/Ballistics.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/engine/Random.h"
#include "platform/kits/shooter/KitLayers.h"
#include "platform/physics/PhysicsWorld.h"

namespace rl {

namespace ballistics {

glm::vec3 Wind::velocity() const {
    const float a = glm::radians(direction);
    return glm::vec3(std::sin(a), 0.0f, std::cos(a)) * speed;
}

glm::vec3 Trajectory::at(float seconds) const { return origin + velocity * seconds + 0.5f * acceleration * seconds * seconds; }

glm::vec3 Trajectory::velocityAt(float seconds) const { return velocity + acceleration * seconds; }

Trajectory launch(const glm::vec3& origin, const glm::vec3& direction, float muzzleVelocity, const Wind& wind) {
    Trajectory t;
    t.origin = origin;
    t.velocity = glm::normalize(direction) * muzzleVelocity;
    t.acceleration = glm::vec3(0.0f, -kGravity, 0.0f) + wind.velocity() * kWindCarry;
    return t;
}

// Without a muzzle velocity the time is 0, which makes drop and drift 0 as well.
float travelTime(float distance, float muzzleVelocity) { return muzzleVelocity > 0.0f ? distance / muzzleVelocity : 0.0f; }

float dropAt(float distance, float muzzleVelocity) {
    const float t = travelTime(distance, muzzleVelocity);
    return 0.5f * kGravity * t * t;
}

float holdoverDegrees(float distance, float muzzleVelocity) {
    if (distance <= 0.0f) return 0.0f;
    return glm::degrees(std::atan2(dropAt(distance, muzzleVelocity), distance));
}

float driftAt(float distance, float muzzleVelocity, float crossWind) {
    const float t = travelTime(distance, muzzleVelocity);
    return 0.5f * kWindCarry * crossWind * t * t;
}

glm::vec3 aimToHit(const glm::vec3& origin, const glm::vec3& target, float muzzleVelocity, const Wind& wind) {
    const glm::vec3 straight = target - origin;
    const float distance = glm::length(straight);
    if (distance < 1e-4f || muzzleVelocity <= 0.0f) return distance < 1e-4f ? glm::vec3(0, 0, 1) : straight / distance;
    // Only the acceleration is taken from this launch; it doesn't depend on the direction given.
    const glm::vec3 push = launch(origin, straight, muzzleVelocity, wind).acceleration;
    // origin + v t d + a t^2 / 2 = target: the flight time is the fixed point
    // of t = |target - origin - a t^2 / 2| / v, reached in a few rounds at rifle speeds.
    float t = distance / muzzleVelocity;
    glm::vec3 lead = straight;
    for (int i = 0; i < 8; ++i) {
        // Aims off by the displacement the push causes in time t. At 300 m and 850 m/s without
        // wind, t starts near 0.353 s, so the first lead points about 0.61 m above the target.
        lead = straight - 0.5f * push * t * t;
        const float next = glm::length(lead) / muzzleVelocity;
        if (std::abs(next - t) < 1e-7f) break;
        t = next;
    }
    return glm::normalize(lead);
}

float DamageFalloff::at(float distance) const {
    // The last test also keeps the division below from meeting a zero or negative span.
    if (falloffStart <= 0.0f || distance <= falloffStart || range <= falloffStart) return damage;
    const float t = std::clamp((distance - falloffStart) / (range - falloffStart), 0.0f, 1.0f);
    // For damage 40, falloffStart 50 and range 150, a hit at 100 m has t = 0.5 and does 30; beyond
    // 150 m it stays at 20.
    return damage * (1.0f - 0.5f * t);
}

} // namespace ballistics

glm::vec3 spreadDirection(const glm::vec3& forward, const glm::vec3& right, const glm::vec3& up,
                          float halfAngleDegrees, Random& random) {
    // Returns before drawing from random, so a round without spread leaves the sequence untouched.
    if (halfAngleDegrees <= 0.0f) return forward;
    // Square root of a uniform radius: even over the disc, not bunched in the middle.
    const float radius = std::tan(glm::radians(halfAngleDegrees)) * std::sqrt(random.value());
    const float angle = random.range(0.0f, glm::two_pi<float>());
    // The offset lies in a plane one unit ahead, where the tangent is the cone's radius;
    // normalizing brings the result back to unit length.
    return glm::normalize(forward + right * (radius * std::cos(angle)) + up * (radius * std::sin(angle)));
}

std::optional<RayHit> castRound(const glm::vec3& from, const glm::vec3& direction, float length) {
    return PhysicsWorld::current().raycast(from, direction, length, kit::kShotMask);
}

namespace {

ShotHit shotAt(ShotHit shot, const RayHit& hit, const glm::vec3& direction, float flown,
               const ballistics::DamageFalloff& damage) {
    shot.damage = damage.at(flown);
    shot.point = hit.point;
    shot.direction = glm::normalize(direction);
    shot.part = hit.object;
    shot.flown = flown;
    return shot;
}

} // namespace

RoundResult strikeWith(const RayHit& hit, ShotHit shot, const glm::vec3& direction, float flown,
                       const ballistics::DamageFalloff& damage) {
    RoundResult result;
    result.hit = hit;
    // A hit that nothing can take still goes back to the caller, with a null receiver.
    if (!hit.object) return result;
    DamageReceiver* receiver = findDamageReceiver(*hit.object);
    if (!receiver) return result;
    result.receiver = receiver;
    // Read before takeShot, because the shot itself may end the receiver's life.
    result.struckLiving = receiver->livingTarget();
    receiver->takeShot(shotAt(std::move(shot), hit, direction, flown, damage));
    return result;
}

// A dry run of strikeWith: it asks the receiver about the shot without calling takeShot. The shot
// starts from an empty ShotHit, so fields that shotAt doesn't set keep their defaults.
bool roundWouldKill(const RayHit& hit, const glm::vec3& direction, float flown, const ballistics::DamageFalloff& damage) {
    if (!hit.object) return false;
    const DamageReceiver* receiver = findDamageReceiver(*hit.object);
    return receiver && receiver->livingTarget() && receiver->wouldKill(shotAt(ShotHit{}, hit, direction, flown, damage));
}

RoundResult fireRound(const glm::vec3& from, const glm::vec3& direction, float range, ShotHit shot,
                      const ballistics::DamageFalloff& damage) {
    const std::optional<RayHit> hit = castRound(from, direction, range);
    if (!hit) return {};
    // The path is straight, so the ray's hit distance is also the distance flown for the falloff.
    return strikeWith(*hit, std::move(shot), direction, hit->distance, damage);
}

} // namespace rl
