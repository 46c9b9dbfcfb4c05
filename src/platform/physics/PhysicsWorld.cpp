/*
 * Forwards simulation and registration to PhysicsWorldImpl and turns Bullet's query results into
 * colliders and RayHits. Worlds form a chain through previous_, with g_current at its newest end.
 * Every query calls flush() before it reads the collision world, then filters candidates by layer
 * and trigger setting. Rays pass through setUpRay(), castRay() and toRayHit(), while the sphere
 * and box queries collect their answers in Bullet callbacks.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/QueryFilter.h"

namespace rl {

namespace {
PhysicsWorld* g_current = nullptr;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<PhysicsWorldImpl>()) {
    previous_ = g_current;
    g_current = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Runs while impl_ still exists, since the registered components have to be let go before
    // their Bullet side is freed.
    impl_->detachAll();
    if (g_current == this) g_current = previous_;
}

PhysicsWorld& PhysicsWorld::current() {
    if (!g_current) {
        // Made on first use; its constructor makes it current.
        static PhysicsWorld fallback;
        if (!g_current) g_current = &fallback;
    }
    return *g_current;
}

void PhysicsWorld::step(float seconds) {
    impl_->sync();
    impl_->simulate(seconds);
}

void PhysicsWorld::syncTransforms() { impl_->sync(); }

glm::vec3 PhysicsWorld::gravity() const { return toGlm(impl_->world.getGravity()); }

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
    impl_->world.setGravity(toBt(gravity));
    // Bodies take the world's gravity when added; give it to those already in.
    for (auto& b : impl_->bodies) {
        // Bodies without gravity keep the zero that configure() gave them, and those not built yet
        // take the new value when they are added.
        if (!b->built || !b->settings.useGravity || b->settings.isKinematic) continue;
        b->body->setGravity(toBt(gravity));
        // A sleeping body would otherwise stay at rest under the new gravity.
        b->body->activate(true);
    }
}

int PhysicsWorld::maxSubSteps() const { return impl_->maxSubSteps; }
void PhysicsWorld::setMaxSubSteps(int steps) { impl_->maxSubSteps = std::max(1, steps); }

std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }

void PhysicsWorld::add(Collider& collider) { impl_->add(collider, *this); }
void PhysicsWorld::remove(Collider& collider) { impl_->remove(collider); }
void PhysicsWorld::refresh(Collider& collider) { impl_->refresh(collider); }
void PhysicsWorld::add(Rigidbody& body) { impl_->add(body, *this); }
void PhysicsWorld::remove(Rigidbody& body) { impl_->remove(body); }

// ------------------------------------------------------------ queries

namespace {

// The same ray in both forms. `length` is the distance between the two end points, so a hit
// fraction times `length` is the hit's distance.
struct RaySetup {
    btVector3 from, to;
    glm::vec3 origin, direction;
    float length;
};

// Rays are cut to the far corner of everything registered: Bullet works on
// segments, and a shorter one keeps the hit fraction precise.
std::optional<RaySetup> setUpRay(const btDbvtBroadphase& broadphase, const glm::vec3& origin,
                                 const glm::vec3& direction, float maxDistance) {
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN fails them too. A zero direction or a distance of
    // zero or less gives no ray.
    if (!(len > 1e-12f) || !(maxDistance > 0.0f)) return std::nullopt;
    btVector3 lo, hi;
    broadphase.getBroadphaseAabb(lo, hi);
    // Takes the farther face on each axis. From the origin in a world spanning -10 to 10 each way,
    // that is (10, 10, 10), so the reach is about 17.3 + 1 and an unlimited ray is cut to 18.3.
    const glm::vec3 far = glm::max(glm::abs(toGlm(lo) - origin), glm::abs(toGlm(hi) - origin));
    const float reach = glm::length(far) + 1.0f;
    RaySetup ray;
    ray.origin = origin;
    ray.direction = direction / len;
    ray.length = std::min(maxDistance, reach);
    ray.from = toBt(origin);
    ray.to = toBt(origin + ray.direction * ray.length);
    return ray;
}

RayHit toRayHit(const RaySetup& ray, const RayCollector::Hit& hit) {
    RayHit out;
    out.distance = hit.fraction * ray.length;
    out.point = ray.origin + ray.direction * out.distance;
    glm::vec3 n = toGlm(hit.normal);
    const float nl = glm::length(n);
    // A normal too short to normalize is replaced by one pointing back along the ray. The next
    // line turns round a normal that faces away from the origin, as when a surface is struck from
    // behind.
    n = nl > 1e-12f ? n / nl : -ray.direction;
    out.normal = glm::dot(n, ray.direction) > 0.0f ? -n : n;
    out.collider = PhysicsWorldImpl::colliderOf(*hit.object, hit.child);
    out.object = PhysicsWorldImpl::gameObjectOf(*hit.object, hit.child);
    return out;
}

// Bullet asks needsCollision() about a whole object, then reports each contact point to
// addSingleResult(). The filter is applied again there, because the parts of one compound object
// can differ in what is accepted.
struct SphereContacts : btCollisionWorld::ContactResultCallback {
    SphereContacts(const QueryFilter& f, const btCollisionObject* p) : filter(f), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet also reports pairs that are near but still apart; a positive distance is such a
        // gap.
        if (cp.getDistance() > 0.0f) return 0;
        // The probe can arrive on either side of the pair, so the other object and its child index
        // are picked to match.
        const bool probeIsA = a->getCollisionObject() == probe;
        const btCollisionObject& other = *(probeIsA ? b : a)->getCollisionObject();
        const int child = probeIsA ? indexB : indexA;
        if (!filter.acceptsPart(other, child)) return 0;
        Collider* c = PhysicsWorldImpl::colliderOf(other, child);
        // One collider can yield several contact points, hence the search before adding.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
    QueryFilter filter;
    const btCollisionObject* probe;
    std::vector<Collider*> found;
};

// Any accepted object whose own bounds (not the broadphase's padded ones) meet the box.
struct BoundsProbe : btBroadphaseAabbCallback {
    BoundsProbe(const QueryFilter& f, const btVector3& l, const btVector3& h) : filter(f), lo(l), hi(h) {}
    bool process(const btBroadphaseProxy* proxy) override {
        // Once something is found the remaining candidates are passed over, as the assignment
        // below would overwrite the result.
        if (found || !filter.accepts(proxy)) return true;
        // Touching counts: a box starting at x = 2 meets a query box ending at x = 2.
        found = proxy->m_aabbMin.x() <= hi.x() && proxy->m_aabbMax.x() >= lo.x() && proxy->m_aabbMin.y() <= hi.y() &&
                proxy->m_aabbMax.y() >= lo.y() && proxy->m_aabbMin.z() <= hi.z() && proxy->m_aabbMax.z() >= lo.z();
        return true;
    }
    QueryFilter filter;
    btVector3 lo, hi;
    bool found = false;
};

} // namespace

bool PhysicsWorld::anyBoundsIn(const glm::vec3& lo, const glm::vec3& hi, LayerMask layers, TriggerQuery triggers) {
    impl_->flush();
    BoundsProbe probe(QueryFilter{layers, triggers}, toBt(lo), toBt(hi));
    impl_->broadphase.aabbTest(probe.lo, probe.hi, probe);
    return probe.found;
}

std::optional<RayHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            LayerMask layers, TriggerQuery triggers) {
    impl_->flush();
    const auto ray = setUpRay(impl_->broadphase, origin, direction, maxDistance);
    if (!ray) return std::nullopt;
    // The false asks for the nearest hit alone, which is why front() is the answer below;
    // raycastAll() passes true.
    RayCollector collector(QueryFilter{layers, triggers}, false);
    castRay(impl_->world, ray->from, ray->to, collector);
    if (collector.hits.empty()) return std::nullopt;
    return toRayHit(*ray, collector.hits.front());
}

std::vector<RayHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                             LayerMask layers, TriggerQuery triggers) {
    impl_->flush();
    std::vector<RayHit> out;
    const auto ray = setUpRay(impl_->broadphase, origin, direction, maxDistance);
    if (!ray) return out;
    RayCollector collector(QueryFilter{layers, triggers}, true);
    castRay(impl_->world, ray->from, ray->to, collector);
    // A mesh reports every triangle it crosses; keep each collider's nearest.
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    for (const auto& hit : collector.hits) {
        RayHit h = toRayHit(*ray, hit);
        // Hits come nearest first, so the first one kept for a collider is its nearest. Fractions
        // 0.2 and 0.5 on one collider and 0.3 on another give two results, at 0.2 and 0.3.
        const bool seen = std::any_of(out.begin(), out.end(), [&](const RayHit& o) {
            return o.collider == h.collider && o.object == h.object;
        });
        if (!seen) out.push_back(h);
    }
    return out;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, LayerMask layers,
                                                   TriggerQuery triggers) {
    impl_->flush();
    // A zero or negative radius becomes a tiny sphere, close to a point test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is never added to the world; contactTest() needs only its shape and transform, and
    // both locals end with the call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    SphereContacts contacts(QueryFilter{layers, triggers}, &probe);
    impl_->world.contactTest(&probe, contacts);
    return contacts.found;
}

} // namespace rl
