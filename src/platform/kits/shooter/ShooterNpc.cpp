/*
 * Keeps an enemy's hit points and takes it from alive to dead. Shots, scaled by body part, and
 * blasts, taken as they are, both end in die() once the points reach 0. That clears alive before
 * reporting to the level, so a later hit is ignored and each death is reported once.
 */
#include "platform/kits/shooter/ShooterNpc.h"
#include "platform/kits/shooter/FallOver.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/Animator.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/LevelReports.h"

namespace rl {

RL_DEFINE_COMPONENT(ShooterNpc)

void ShooterNpc::reflect(TypeBuilder<ShooterNpc>& t) {
    t.field("hitPoints", &ShooterNpc::hitPoints)
        .field("alive", &ShooterNpc::alive)
        .field("partMultipliers", &ShooterNpc::partMultipliers)
        .field("head", &ShooterNpc::head)
        .field("fallSeconds", &ShooterNpc::fallSeconds);
}

float ShooterNpc::multiplierFor(const std::string& partName) const {
    // The first entry with a matching name wins; a second one for the same part has no effect.
    for (const BodyPartDamage& p : partMultipliers) {
        if (p.part == partName) return p.multiplier;
    }
    return 1.0f;
}

glm::vec3 ShooterNpc::headPoint() const {
    if (const GameObject* h = head.get()) return h->position();
    return gameObject().position() + glm::vec3(0, 1.6f, 0);
}

glm::vec3 ShooterNpc::chestPoint() const { return gameObject().position() + glm::vec3(0, 1.2f, 0); }

void ShooterNpc::takeShot(const ShotHit& hit) {
    if (!alive) return;
    const std::string part = hit.part ? hit.part->name() : gameObject().name();
    hitPoints -= hit.damage * multiplierFor(part);
    // Reaching exactly 0 kills: 100 points less 40 damage times 2.5. A negative flown is not used
    // as a distance; the straight line from the shot's origin stands in for it.
    if (hitPoints <= 0.0f) die(part, hit.flown >= 0.0f ? hit.flown : glm::distance(hit.origin, gameObject().position()), hit.killer);
}

bool ShooterNpc::wouldKill(const ShotHit& hit) const {
    // This repeats takeShot's sum without changing anything; the two must stay in step, or the
    // forecast will differ from the result.
    const std::string part = hit.part ? hit.part->name() : gameObject().name();
    return alive && hitPoints - hit.damage * multiplierFor(part) <= 0.0f;
}

void ShooterNpc::takeBlast(float damage, const glm::vec3&, const std::optional<std::string>& killer) {
    if (!alive) return;
    hitPoints -= damage;
    if (hitPoints <= 0.0f) die("Explosion", 0.0f, killer);
}

void ShooterNpc::die(const std::string& hitBody, float distance, const std::optional<std::string>& killBy) {
    alive = false;
    levelReports::enemyDied(hitBody, distance, killBy);
    // A usable Animator plays the death; otherwise the object is tipped over in code, and an
    // inactive one simply stays as it is.
    if (auto* animator = gameObject().getComponent<Animator>(); animator && animator->isActiveAndEnabled()) {
        animator->SetTrigger("Die");
    } else if (gameObject().activeInHierarchy()) {
        startRoutine(fallOver(gameObject(), fallSeconds));
    }
}

} // namespace rl
