#pragma once
// A walking character's upright capsule (player, enemies). Move() sweeps it
// through the world, sliding along walls, climbing steps up to stepOffset,
// keeping to the ground on the way down, and refusing slopes steeper than
// slopeLimit. Gravity is the caller's: add it to the motion and read
// isGrounded() after the move.
//
// It is a collider too (aim rays and explosions find it). Its own object and
// descendants (hit boxes) never block it, nor do dynamic bodies or triggers;
// collisionMask picks the layers that do.
//
// Own sweep-and-slide rather than Bullet's kinematic character controller:
// that one advances inside the simulation step, so a move would land a
// step later and depend on the frame's substep count; this one answers each
// Move() at once, the same way every time, with grounded state to match.
#include <optional>

#include "platform/physics/Collider.h"

class btCollisionWorld;

namespace rl {

class CharacterSweep;
struct OpenGround;
struct Pose;
struct QueryFilter;
struct SweepHit;

class CharacterMotor : public Collider {
    RL_COMPONENT(CharacterMotor)
public:
    static constexpr int kCollidedSides = 1;
    static constexpr int kCollidedAbove = 2;
    static constexpr int kCollidedBelow = 4;

    float radius = 0.4f;
    float height = 1.8f;
    glm::vec3 center{0.0f}; // capsule centre in the object's local frame
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f; // degrees
    float skinWidth = 0.02f;  // gap kept to surfaces
    int collisionMask = -1;   // layer bits that block it (all)

    // Moves by `motion` in world units; returns the kCollided bits of this move.
    int Move(const glm::vec3& motion);
    bool isGrounded() const { return grounded_; }
    int collisionFlags() const { return flags_; }

    BuiltShape buildShape(const glm::vec3& scale) const override;
    ShapeKey shapeKey() const override { return {radius, height, center.x, center.y, center.z, 0, 0, 0}; }
    bool isCharacter() const override { return true; }

    static void reflect(TypeBuilder<CharacterMotor>& t);

private:
    struct Outcome;
    std::optional<OpenGround> openAround(btCollisionWorld& world, const QueryFilter& filter, const Pose& before,
                                         const glm::vec3& motion, float toFeet, float capsuleRadius) const;
    Outcome attemptInOpen(const glm::vec3& start, const glm::vec3& motion, float toFeet, std::optional<float> ground,
                          bool walking) const;
    Outcome attempt(const CharacterSweep& sweep, const glm::vec3& start, const glm::vec3& motion, float feet,
                    bool stepUp) const;
    struct Slide;
    Slide slide(const CharacterSweep& sweep, glm::vec3 p, const glm::vec3& motion, bool asWalker,
                float ledgeTop) const;
    bool walkable(const glm::vec3& normal) const;
    bool groundUnder(const CharacterSweep& sweep, const glm::vec3& capsule, const SweepHit& hit,
                     float ledgeTop) const;

    bool grounded_ = false;
    int flags_ = 0;
};

} // namespace rl
