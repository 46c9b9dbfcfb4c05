/*
 * Casts one ray on the shot mask and judges the shot by whom it strikes or how far it gets.
 */
#include "platform/kits/shooter/ClearShot.h"

#include <glm/geometric.hpp>

#include "platform/kits/shooter/DamageReceiver.h"
#include "platform/kits/shooter/KitLayers.h"
#include "platform/physics/PhysicsWorld.h"

namespace rl {

bool clearShot(const glm::vec3& eye, const KitEnemy& enemy, const glm::vec3& point) {
    const glm::vec3 d = point - eye;
    const float distance = glm::length(d);
    if (distance < 1e-4f) return true;
    // Runs half a metre past the point, so a collider lying just behind it can still be matched to
    // the enemy.
    const auto hit = PhysicsWorld::current().raycast(eye, d, distance + 0.5f, kit::kShotMask);
    if (!hit) return true;
    if (hit->object) {
        if (const DamageReceiver* r = findDamageReceiver(*hit->object); r && r->owner() == &enemy) return true;
    }
    // Anything else struck must lie within 5 cm of the point or beyond it: for a point 10 m off,
    // 9.96 m passes and 9.9 m does not.
    return hit->distance >= distance - 0.05f;
}

} // namespace rl
