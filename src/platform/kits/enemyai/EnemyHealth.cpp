/*
 * Takes damage from hit boxes and blasts and turns the drop to zero or below into a single death.
 * Both damage paths stop once alive is false, and die clears it first, so the level report, the
 * awareness record and the fall happen once. A shot also leaves its origin in alarm_, which
 * takeAlarm hands out and empties; a blast leaves none.
 */
#include "platform/kits/enemyai/EnemyHealth.h"
#include "platform/kits/shooter/FallOver.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/HitBox.h"
#include "platform/kits/enemyai/awareness/AwarenessLog.h"
#include "platform/kits/shooter/LevelReports.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterMotor.h"

namespace rl {

RL_DEFINE_COMPONENT(EnemyHealth)

void EnemyHealth::reflect(TypeBuilder<EnemyHealth>& t) {
    t.field("health", &EnemyHealth::health).field("alive", &EnemyHealth::alive).field("fallSeconds", &EnemyHealth::fallSeconds);
}

void EnemyHealth::takeHit(const HitBox& box, const ShotHit& hit) {
    if (!alive) return;
    // A round of 30 on a box with multiplier 2 takes off 60.
    health -= hit.damage * box.damageMultiplier;
    alarm_ = hit.origin;
    if (health <= 0.0f) {
        // A negative flown falls back to the straight line from the shot's origin to the enemy's
        // root; zero is reported as it is.
        die(box.gameObject().name(), hit.flown >= 0.0f ? hit.flown : glm::distance(hit.origin, gameObject().position()), hit.killer);
    }
}

void EnemyHealth::takeBlastDamage(float damage, const std::optional<std::string>& killer) {
    if (!alive) return;
    health -= damage;
    if (health <= 0.0f) die("Explosion", 0.0f, killer);
}

std::optional<glm::vec3> EnemyHealth::takeAlarm() { return std::exchange(alarm_, std::nullopt); }

// Puts the collider's centre through the box's world matrix, so the point follows the box as it
// moves and turns. Without a collider it is the box's own origin, and without the box a fixed
// height above the root.
glm::vec3 EnemyHealth::boxCentre(const char* name, float fallbackHeight) const {
    if (const GameObject* box = gameObject().findDescendant(name)) {
        const auto* collider = box->getComponent<BoxCollider>();
        const glm::vec3 centre = collider ? collider->center : glm::vec3(0.0f);
        return glm::vec3(box->worldMatrix() * glm::vec4(centre, 1.0f));
    }
    return gameObject().position() + glm::vec3(0, fallbackHeight, 0);
}

glm::vec3 EnemyHealth::headPoint() const { return boxCentre(kHeadBoxName, 1.65f); }
glm::vec3 EnemyHealth::chestPoint() const { return boxCentre(kChestBoxName, 1.25f); }

void EnemyHealth::die(const std::string& hitBody, float distance, const std::optional<std::string>& killBy) {
    // Cleared before the reports go out, so damage dealt from within those calls is turned away.
    alive = false;
    ++deathReports_;
    levelReports::enemyDied(hitBody, distance, killBy);
    AwarenessLog::record({Stimulus::Kind::Body, gameObject().position(), kBodySeenFrom, glm::vec3(0.0f), Ref<GameObject>(&gameObject())});
    // The body stays where it fell; the living walk over it.
    if (auto* motor = gameObject().getComponent<CharacterMotor>()) motor->setEnabled(false);
    auto* animator = gameObject().getComponent<Animator>();
    // A trigger that no transition listens for would leave the body upright, so the animator must
    // be active and have a matching transition before the tilt is given up.
    const bool animated = animator && animator->isActiveAndEnabled() &&
                          std::any_of(animator->transitions.begin(), animator->transitions.end(),
                                      [](const AnimatorTransition& t) { return t.trigger == kDieTrigger; });
    if (animated) {
        animator->SetTrigger(kDieTrigger);
    } else if (gameObject().activeInHierarchy()) {
        startRoutine(fallOver(gameObject(), fallSeconds));
    }
}

} // namespace rl
