/*
 * Answers a character's movement questions with Bullet queries: how far its shape can travel,
 * where it must go to stop overlapping, and which way the surface under a contact faces. The
 * queries share one filter, narrowed in the constructor to leave out the character's own object,
 * and the sweep and push-out share one fixed rotation, so that only the position varies between
 * calls. The collectors filter twice, first by broadphase entry and then by the part struck. The
 * push-out moves the real object for its tests and puts it back.
 */
#include "platform/physics/CharacterSweep.h"

namespace rl {

namespace {

struct SweepCollector : btCollisionWorld::ClosestConvexResultCallback {
    SweepCollector(const QueryFilter& f, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), filter(f), direction((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        // Returning the closest fraction so far leaves the search as it was, so a refused part
        // cannot hide an accepted one behind it.
        if (!filter.acceptsPart(*r.m_hitCollisionObject, child)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Touching a surface it moves along or away from is no obstacle.
        if (n.dot(direction) > -1e-3f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    QueryFilter filter;
    btVector3 direction;
};

// The deepest overlap of the character's own object with anything the filter accepts.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const QueryFilter& f, const btCollisionObject* s) : filter(f), self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        const bool selfIsA = a->getCollisionObject() == self;
        if (!filter.acceptsPart(*(selfIsA ? b : a)->getCollisionObject(), selfIsA ? indexB : indexA)) return 0;
        const btScalar d = cp.getDistance();
        // Overlaps have negative distances and deepest starts at 0, so mere nearness is ignored
        // and the most negative distance wins.
        if (d >= deepest) return 0;
        deepest = d;
        // Bullet's normal points from B to A.
        push = selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        return 0;
    }
    QueryFilter filter;
    const btCollisionObject* self;
    btScalar deepest = 0;
    btVector3 push{0, 0, 0};
};

} // namespace

// The object's shape must be convex. World, object and shape are held by reference and must
// outlive the sweep.
CharacterSweep::CharacterSweep(btCollisionWorld& world, btCollisionObject& self, const glm::quat& rotation,
                               QueryFilter filter)
    : world_(world), self_(self), shape_(*static_cast<const btConvexShape*>(self.getCollisionShape())),
      rotation_(toBt(rotation)), filter_(filter) {
    filter_.skipObject = &self;
}

std::optional<SweepHit> CharacterSweep::sweep(const glm::vec3& from, const glm::vec3& motion) const {
    const float length = glm::length(motion);
    // Also protects the collector, which normalizes the motion and would divide by zero length.
    if (length < 1e-6f) return std::nullopt;
    const btTransform start(rotation_, toBt(from));
    const btTransform end(rotation_, toBt(from + motion));
    SweepCollector collector(filter_, start.getOrigin(), end.getOrigin());
    world_.convexSweepTest(&shape_, start, end, collector);
    if (!collector.hasHit()) return std::nullopt;
    glm::vec3 n = toGlm(collector.m_hitNormalWorld);
    const float nl = glm::length(n);
    n = nl > 1e-6f ? n / nl : -motion / length;
    // The fraction becomes a distance: 0.25 of a motion 2 long is 0.5.
    return SweepHit{collector.m_closestHitFraction * length, n, toGlm(collector.m_hitPointWorld)};
}

glm::vec3 CharacterSweep::pushOut(const glm::vec3& position, float gap) const {
    const btTransform saved = self_.getWorldTransform();
    glm::vec3 p = position;
    // Each pass undoes only the deepest overlap, and leaving one surface can press into another.
    // After four passes some overlap may remain.
    for (int i = 0; i < 4; ++i) {
        self_.setWorldTransform(btTransform(rotation_, toBt(p)));
        OverlapCollector overlap(filter_, &self_);
        world_.contactTest(&self_, overlap);
        if (overlap.deepest > -1e-4f) break;
        // An overlap of 0.05 with a gap of 0.02 moves the position by 0.07.
        p += toGlm(overlap.push) * (-overlap.deepest + gap);
    }
    self_.setWorldTransform(saved);
    return p;
}

std::optional<glm::vec3> CharacterSweep::surfaceBelow(const glm::vec3& point, const glm::vec3& outward) const {
    // The ray runs from 0.05 above the point to 0.10 below it. The small shift outward makes it
    // meet a step's top instead of grazing its edge.
    const glm::vec3 start = point + outward * 0.01f + glm::vec3(0, 0.05f, 0);
    const btVector3 from = toBt(start);
    const btVector3 to = toBt(start - glm::vec3(0, 0.15f, 0));
    RayCollector ray(filter_, false);
    castRay(world_, from, to, ray);
    if (ray.hits.empty()) return std::nullopt;
    glm::vec3 n = toGlm(ray.hits.front().normal);
    const float nl = glm::length(n);
    if (nl < 1e-6f) return std::nullopt;
    n /= nl;
    // Flipped to face up, so a surface wound the other way still counts as ground.
    return n.y < 0.0f ? -n : n;
}

} // namespace rl
