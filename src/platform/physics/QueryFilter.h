#pragma once
// Which Bullet objects a query considers, and the Bullet callbacks that apply
// it. Internal to the physics module.
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsQuery.h"

namespace rl {

class GameObject;

struct QueryFilter {
    LayerMask layers = kAllLayers;
    TriggerQuery triggers = TriggerQuery::Ignore;
    const GameObject* skipHierarchy = nullptr; // this object and its descendants (a character's own parts)
    bool skipDynamicBodies = false;
    const btCollisionObject* skipObject = nullptr;

    bool accepts(const btCollisionObject& object) const;
    // A child of an accepted compound: whether that part is wanted too (a
    // group's parts may lie partly inside skipHierarchy).
    bool acceptsPart(const btCollisionObject& object, int child) const;
    bool accepts(const btBroadphaseProxy* proxy) const {
        return accepts(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
};

// Ray hits that pass the filter: the nearest only, or all of them.
struct RayCollector : btCollisionWorld::RayResultCallback {
    struct Hit {
        btScalar fraction;
        btVector3 normal;
        const btCollisionObject* object;
        int child; // compound child (a body's part), -1 otherwise
    };

    RayCollector(const QueryFilter& f, bool collectAll) : filter(f), all(collectAll) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    QueryFilter filter;
    bool all;
    std::vector<Hit> hits;
};

// Casts the segment through the broadphase into `out`: boxes, spheres and
// capsules in closed form, every other shape through Bullet's own tests.
void castRay(btCollisionWorld& world, const btVector3& from, const btVector3& to, RayCollector& out);

} // namespace rl
