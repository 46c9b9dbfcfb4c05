#include "platform/kits/enemyai/EnemySteering.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/GameObject.h"
#include "platform/kits/shooter/KitLayers.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/PhysicsWorld.h"

namespace rl {

namespace {

constexpr float kProbeHeight = 0.6f;     // above the feet: over anything the motor steps up
constexpr float kProbeLength = 1.6f;
constexpr float kBodyHalfWidth = 0.3f;   // side probes run this far either side
constexpr float kGravity = 20.0f;
constexpr float kGroundedFallSpeed = 1.0f;
constexpr float kStuckAfter = 0.8f;      // seconds without progress
constexpr float kSidestepSeconds = 1.0f;
constexpr float kSettleFrom = 30.0f;     // a misplaced character looks this far up for a top to stand on
constexpr float kBodyRadius = 0.3f;
constexpr float kRestCheck = 0.5f;       // seconds between the ground checks of one standing still
constexpr float kProbeAgain = 0.15f;     // seconds a clear way ahead is trusted before it is probed again
constexpr float kSameHeading = 0.995f;   // ...while the wanted heading stays this close (cosine)
// What a walking enemy steers round: level geometry and other characters,
// not the player (a zombie walks right up to him) nor anyone's hit boxes.
constexpr LayerMask kProbeMask = kit::kSightMask | layerBit(kit::kEnemyBodyLayer);

glm::vec3 flat(glm::vec3 v) {
    v.y = 0.0f;
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : glm::vec3(0.0f);
}

glm::vec3 rotateY(const glm::vec3& v, float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * v;
}

} // namespace

bool EnemySteering::clear(const GameObject& self, const glm::vec3& heading, float length) {
    PhysicsWorld& physics = PhysicsWorld::current();
    const glm::vec3 hips = self.position() + glm::vec3(0, kProbeHeight, 0);
    const glm::vec3 across(heading.z, 0.0f, -heading.x);
    // Nothing's bounds anywhere near the three probes: all of them run clear.
    const float headingLength = glm::length(heading);
    const glm::vec3 reach = headingLength > 0.0f ? heading * (length / headingLength) : glm::vec3(0.0f);
    const glm::vec3 side = glm::abs(across) * kBodyHalfWidth;
    if (!physics.anyBoundsIn(glm::min(hips, hips + reach) - side, glm::max(hips, hips + reach) + side, kProbeMask)) {
        return true;
    }
    for (float offset : {0.0f, -kBodyHalfWidth, kBodyHalfWidth}) {
        if (physics.raycast(hips + across * offset, heading, length, kProbeMask)) return false;
    }
    return true;
}

glm::vec3 EnemySteering::headingToward(const GameObject& self, const glm::vec3& target, float dt) {
    const glm::vec3 wanted = flat(target - self.position());
    if (wanted == glm::vec3(0.0f)) return wanted;
    if (sidestepSeconds_ > 0.0f) {
        sidestepSeconds_ -= dt;
        return sidestep_;
    }
    // A way found clear a moment ago, the same way, is still clear.
    probeAge_ += dt;
    if (probeAge_ < kProbeAgain && glm::dot(wanted, clearHeading_) > kSameHeading) return wanted;
    if (clear(self, wanted, kProbeLength)) {
        clearHeading_ = wanted;
        probeAge_ = 0.0f;
        return wanted;
    }
    clearHeading_ = glm::vec3(0.0f);
    // Round the obstacle on one side, the nearest clear heading on it; the side
    // stays chosen, so the character follows a wall instead of dithering at it.
    // A side closed all round (a corner) gives way to the other one.
    const auto firstClear = [&](int side) -> float {
        for (float angle = 30.0f; angle <= 150.0f; angle += 30.0f) {
            if (clear(self, rotateY(wanted, angle * static_cast<float>(side)), kProbeLength)) return angle;
        }
        return -1.0f;
    };
    if (side_ == 0) {
        const float right = firstClear(1);
        const float left = firstClear(-1);
        side_ = left >= 0.0f && (right < 0.0f || left < right) ? -1 : 1;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (const float angle = firstClear(side_); angle >= 0.0f) return rotateY(wanted, angle * static_cast<float>(side_));
        side_ = -side_;
    }
    return -wanted; // boxed in: back out
}

bool EnemySteering::settle(GameObject& self) {
    PhysicsWorld& physics = PhysicsWorld::current();
    const glm::vec3 feet = self.position();
    const auto inside = [&](const glm::vec3& at) {
        return !physics.overlapSphere(at + glm::vec3(0, 0.9f, 0), kBodyRadius, kit::kSightMask).empty();
    };
    if (!inside(feet)) return false;
    const auto top = physics.raycast(feet + glm::vec3(0, kSettleFrom, 0), {0, -1, 0}, kSettleFrom + 1.0f, kit::kSightMask);
    if (!top || inside(top->point)) return false;
    self.setPosition(top->point + glm::vec3(0, 0.02f, 0));
    return true;
}

float EnemySteering::moveToward(GameObject& self, const glm::vec3& target, float speed, float turnDegreesPerSecond,
                                float dt) {
    const glm::vec3 offset = target - self.position();
    const float remaining = std::sqrt(offset.x * offset.x + offset.z * offset.z);
    const glm::vec3 heading = headingToward(self, target, dt);
    if (heading == glm::vec3(0.0f) || dt <= 0.0f) {
        stand(self, dt);
        return remaining;
    }
    face(self, self.position() + heading, turnDegreesPerSecond, dt);
    // No faster than the distance left, so it stops on the point.
    const float step = std::min(speed, remaining / dt);
    const glm::vec3 before = self.position();
    move(self, heading * step, dt);

    // No progress for a while: sidestep, alternating sides.
    glm::vec3 moved = self.position() - before;
    moved.y = 0.0f;
    if (glm::length(moved) < step * dt * 0.2f) {
        stuckSeconds_ += dt;
    } else {
        stuckSeconds_ = 0.0f;
    }
    if (stuckSeconds_ > kStuckAfter) {
        stuckSeconds_ = 0.0f;
        side_ = side_ > 0 ? -1 : 1;
        sidestep_ = rotateY(heading, 90.0f * static_cast<float>(side_));
        sidestepSeconds_ = kSidestepSeconds;
    }
    return remaining;
}

void EnemySteering::stand(GameObject& self, float dt) {
    stuckSeconds_ = 0.0f;
    // Standing on the ground stays standing: the sweep that checks it is
    // made a few times a second, not every frame.
    const CharacterMotor* motor = motor_.of(self);
    restSeconds_ += dt;
    if (motor && motor->isActiveAndEnabled() && motor->isGrounded() && restSeconds_ < kRestCheck) return;
    move(self, glm::vec3(0.0f), restSeconds_);
    restSeconds_ = 0.0f;
}

void EnemySteering::move(GameObject& self, const glm::vec3& horizontal, float dt) {
    if (horizontal != glm::vec3(0.0f)) restSeconds_ = 0.0f;
    CharacterMotor* motor = motor_.of(self);
    if (!motor || !motor->isActiveAndEnabled()) {
        self.setPosition(self.position() + horizontal * dt);
        return;
    }
    fallSpeed_ = motor->isGrounded() ? kGroundedFallSpeed : fallSpeed_ + kGravity * dt;
    motor->Move((horizontal - glm::vec3(0, fallSpeed_, 0)) * dt);
}

float EnemySteering::face(GameObject& self, const glm::vec3& point, float turnDegreesPerSecond, float dt) {
    const glm::vec3 want = flat(point - self.position());
    if (want == glm::vec3(0.0f)) return 0.0f;
    const glm::vec3 f = flat(self.forward());
    const float current = glm::degrees(std::atan2(f.x, f.z));
    const float target = glm::degrees(std::atan2(want.x, want.z));
    float delta = std::remainder(target - current, 360.0f);
    const float maxTurn = turnDegreesPerSecond * dt;
    const float turn = std::clamp(delta, -maxTurn, maxTurn);
    self.setRotation(glm::angleAxis(glm::radians(current + turn), glm::vec3(0, 1, 0)));
    return std::abs(delta - turn);
}

} // namespace rl
