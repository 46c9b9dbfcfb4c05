/*
 * Casts the aim ray and sorts what it meets into living targets and things worth auto-firing at.
 */
#include "platform/kits/shooter/AimTest.h"

#include "platform/engine/GameObject.h"
#include "platform/kits/shooter/DamageReceiver.h"
#include "platform/kits/shooter/KitLayers.h"
#include "platform/physics/PhysicsWorld.h"

namespace rl {

std::optional<RayHit> castAimRay(const glm::vec3& origin, const glm::vec3& direction) {
    return PhysicsWorld::current().raycast(origin, direction, kAimRayLength, kit::kShotMask);
}

// A hit with no object, or whose object leads to no receiver, counts as not living.
bool isLivingTarget(const RayHit& hit) {
    if (!hit.object) return false;
    const DamageReceiver* r = findDamageReceiver(*hit.object);
    return r && r->livingTarget();
}

bool isAutoFireTarget(const RayHit& hit) {
    if (!hit.object || hit.distance >= kAutoFireRange) return false;
    // Metal passes on its tag alone, whatever its layer.
    if (hit.object->tag() == kit::kMetalTag) return true;
    return hit.object->layer() == kit::kHitBoxLayer && isLivingTarget(hit);
}

} // namespace rl
