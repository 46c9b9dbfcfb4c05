/*
 * Keeps the enabled routes in a registry and lets a walker claim the free one with the closest
 * point. A claimed route stays registered, but its walker_ makes later searches pass over it.
 */
#include "platform/kits/enemyai/PatrolRoute.h"

#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"

namespace rl {

RL_DEFINE_COMPONENT(PatrolRoute)

PatrolRoute::~PatrolRoute() { EnabledRegistry<PatrolRoute>::remove(*this); }
void PatrolRoute::onEnable() { EnabledRegistry<PatrolRoute>::add(*this); }
void PatrolRoute::onDisable() { EnabledRegistry<PatrolRoute>::remove(*this); }

PatrolRoute::Claim PatrolRoute::claimNearest(const World& world, const glm::vec3& from, float reach,
                                             const GameObject& walker) {
    PatrolRoute* best = nullptr;
    std::size_t bestPoint = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (PatrolRoute* route : EnabledRegistry<PatrolRoute>::all()) {
        if (!rendersIn(*route, world) || route->walker_) continue;
        const GameObject& r = route->gameObject();
        for (std::size_t i = 0; i < r.childCount(); ++i) {
            const glm::vec3 d = r.child(i)->position() - from;
            const float distance = std::sqrt(d.x * d.x + d.z * d.z);
            // The best distance is shared by all routes, and the strict comparison lets the first
            // of equally near points win. With a reach of 10, points at 12, 8 and 9 give the one
            // at 8.
            if (distance <= reach && distance < bestDistance) {
                best = route;
                bestPoint = i;
                bestDistance = distance;
            }
        }
    }
    Claim claim;
    // Nothing in reach: the claim has no points and start 0, and no route is marked.
    if (!best) return claim;
    // Marks the route as taken. The cast is there because walker comes in as const while the Ref
    // holds a mutable object.
    best->walker_ = const_cast<GameObject*>(&walker);
    for (std::size_t i = 0; i < best->gameObject().childCount(); ++i) claim.points.emplace_back(best->gameObject().child(i));
    claim.start = bestPoint;
    return claim;
}

} // namespace rl
