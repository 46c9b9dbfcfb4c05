// Continuous collision for fast bodies, done here rather than by Bullet.
//
// Bullet's own sweep stops a fast body with a contact that is still apart,
// and the solver then takes nearly all of its speed: a thrown grenade would
// not pass through a wall, but it would not bounce off it either. Instead,
// before each step, a body about to travel more than half its size is swept
// along its path; when it would strike fixed geometry it is moved up to the
// surface and bounced there with its own restitution and friction.
#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/Rigidbody.h"

namespace rl {

namespace {

constexpr float kGap = 0.005f;            // left between the body and the surface it reaches
// Slower impacts are Bullet's: a body settling on the ground must not be
// kept hopping by bounces of the speed gravity adds in a step or two.
constexpr float kImpactSpeed = 0.5f;
constexpr float kRollingKeeps = 5.0f / 7.0f;

// Surfaces struck fast enough to bounce; resting and sliding contacts stay Bullet's (friction).
struct PathCollector : btCollisionWorld::ClosestConvexResultCallback {
    PathCollector(const QueryFilter& f, const btVector3& from, const btVector3& to, const btVector3& v)
        : ClosestConvexResultCallback(from, to), filter(f), velocity(v) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (-velocity.dot(n.normalized()) <= kImpactSpeed) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    QueryFilter filter;
    btVector3 velocity;
};

} // namespace

void PhysicsWorldImpl::sweepFastBodies(float seconds) {
    for (auto& b : bodies) {
        if (!b->built || b->settings.isKinematic || b->sweepRadius <= 0.0f || !b->body->isActive()) continue;
        btRigidBody& body = *b->body;
        // The step integrates velocity first, then position.
        const btVector3 velocity = body.getLinearVelocity() + body.getGravity() * seconds;
        const btVector3 motion = velocity * seconds;
        const btScalar length = motion.length();
        if (length <= 0.5f * b->sweepRadius) continue;

        const btTransform from = body.getWorldTransform();
        btTransform to = from;
        to.setOrigin(from.getOrigin() + motion);
        QueryFilter filter;
        filter.skipObject = &body;
        filter.skipDynamicBodies = true;
        PathCollector path(filter, from.getOrigin(), to.getOrigin(), velocity);
        const btCollisionShape* shape = body.getCollisionShape();
        btSphereShape bound(b->sweepRadius * 0.8f);
        const btConvexShape* swept = shape->isConvex() ? static_cast<const btConvexShape*>(shape) : &bound;
        world.convexSweepTest(swept, from, to, path);
        if (!path.hasHit()) continue;

        const btVector3 normal = path.m_hitNormalWorld.normalized();
        const btScalar approach = velocity.dot(normal);
        // Up to the surface (unless it is there already), then bounce.
        const btScalar reach = path.m_closestHitFraction * length - kGap;
        if (reach > 0.0f) {
            btTransform moved = from;
            moved.setOrigin(from.getOrigin() + motion * (reach / length));
            body.setWorldTransform(moved);
            body.setInterpolationWorldTransform(moved);
        }
        // Normal speed reversed and scaled by restitution; sliding speed cut
        // by friction as far as the impact's impulse allows (Coulomb), but no
        // further than a ball that starts rolling would lose (2/7).
        const float restitution = std::clamp(b->settings.restitution, 0.0f, 1.0f);
        const btVector3 normalPart = normal * approach;
        btVector3 sliding = velocity - normalPart;
        const btScalar slide = sliding.length();
        const btScalar grip = std::max(b->settings.friction, 0.0f) * (1.0f + restitution) * -approach;
        sliding *= slide > grip ? std::max((slide - grip) / slide, kRollingKeeps) : kRollingKeeps;
        const btVector3 bounced = sliding - normalPart * restitution;
        // The step adds gravity again.
        body.setLinearVelocity(bounced - body.getGravity() * seconds);
    }
}

} // namespace rl
