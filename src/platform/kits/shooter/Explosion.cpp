/*
 * Applies a blast in two passes and then makes it heard. The first pass gathers the colliders in
 * the sphere and keeps the nearest part of each character; the second deals the damage, so nobody
 * is hurt once per hit box. The player is looked up in the world and hurt separately, and the
 * noise is recorded whether or not anyone was reached.
 */
#include "platform/kits/shooter/Explosion.h"

#include <algorithm>
#include <map>

#include <glm/geometric.hpp>

#include "platform/engine/World.h"
#include "platform/kits/shooter/DamageReceiver.h"
#include "platform/kits/shooter/GunfireNoise.h"
#include "platform/kits/shooter/KitLayers.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace rl {

namespace {

constexpr float kEdgeFraction = 0.25f;
constexpr float kPlayerShare = 0.5f;
constexpr float kHeardAcross = 8.0f; // the blast is heard this many radii away

} // namespace

float blastDamageAt(float distance, float radius, float damage) {
    if (radius <= 0.0f || distance > radius) return 0.0f;
    const float t = std::clamp(distance / radius, 0.0f, 1.0f);
    // With radius 8 and damage 100 this gives 100 at the centre, 62.5 at 4 m and 25 at the edge.
    return damage * (1.0f - (1.0f - kEdgeFraction) * t);
}

BlastResult explode(const glm::vec3& centre, float radius, float damage, const std::optional<std::string>& killer) {
    BlastResult result;
    // Nearest part per character, then one hurt each.
    struct Nearest {
        DamageReceiver* receiver = nullptr;
        float distance = 0.0f;
    };
    std::map<const void*, Nearest> hurt;
    for (Collider* c : PhysicsWorld::current().overlapSphere(centre, radius, kit::kShotMask)) {
        DamageReceiver* r = findDamageReceiver(c->gameObject());
        if (!r) continue;
        const float d = glm::distance(c->gameObject().position(), centre);
        // Parts with the same owner share a key and merge into one entry; a receiver without an
        // owner stands for itself.
        const void* key = r->owner() ? static_cast<const void*>(r->owner()) : static_cast<const void*>(r);
        auto [it, fresh] = hurt.try_emplace(key, Nearest{r, d});
        if (!fresh && d < it->second.distance) it->second = Nearest{r, d};
    }
    for (const auto& [key, nearest] : hurt) {
        if (!nearest.receiver->livingTarget()) continue;
        // The distance is to the part's object, not its surface, so a collider that reaches into
        // the sphere can have its position outside. Capping at the radius gives it the edge damage
        // instead of 0.
        nearest.receiver->takeBlast(blastDamageAt(std::min(nearest.distance, radius), radius, damage), centre, killer);
        ++result.charactersHurt;
    }
    if (World::exists()) {
        if (ShooterPlayer* p = World::current().findComponent<ShooterPlayer>()) {
            // Measured from 0.8 m below the eye, nearer the middle of the body. Unlike the
            // characters, a player beyond the radius by this measure takes nothing.
            const float d = glm::distance(p->eyePosition() - glm::vec3(0, 0.8f, 0), centre);
            if (d <= radius && !p->isDead()) {
                p->hurtFrom(kPlayerShare * blastDamageAt(d, radius, damage), centre);
                result.playerHurt = true;
            }
        }
    }
    // A radius of 7 is heard out to 56 m. The source is the centre too, so listeners learn where
    // the blast was, not where a thrower stood.
    GunfireNoise::record(centre, radius * kHeardAcross, centre);
    return result;
}

} // namespace rl
