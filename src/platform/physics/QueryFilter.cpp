/*
 * Decides which Bullet objects a query may hit and casts rays against them. castRay walks the
 * broadphase, and BroadphaseRay::process drops what the filter rejects, tests primitives in closed
 * form and leaves other shapes to Bullet. Both routes report through
 * RayCollector::addSingleResult, which sorts out unwanted group parts and stores the hit. When
 * only the nearest hit is wanted, the closest fraction kept there also limits the tests that
 * follow.
 */
#include "platform/physics/QueryFilter.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RayShapes.h"
#include "platform/physics/Rigidbody.h"

namespace rl {

bool QueryFilter::accepts(const btCollisionObject& object) const {
    if (&object == skipObject) return false;
    const GameObject* owner = nullptr;
    switch (static_cast<ProxyKind>(object.getUserIndex())) {
    case ProxyKind::Collider: {
        const auto* c = static_cast<const Collider*>(object.getUserPointer());
        // Needed for lone colliders only, because a trigger is never built into a body or a group.
        if (c->isTrigger && triggers == TriggerQuery::Ignore) return false;
        owner = &c->gameObject();
        break;
    }
    case ProxyKind::Body: {
        const auto* b = static_cast<const BodyProxy*>(object.getUserPointer());
        // Reads the settings the Bullet body was configured with, not the rigidbody's current
        // fields. Kinematic bodies still pass.
        if (skipDynamicBodies && !b->settings.isKinematic) return false;
        owner = &b->rigidbody->gameObject();
        break;
    }
    case ProxyKind::Group: {
        // Every part is on the group's layer; parts inside a skipped
        // hierarchy below the group are sorted out child by child.
        const auto* g = static_cast<const GroupProxy*>(object.getUserPointer());
        if ((layers & layerBit(g->layer)) == 0) return false;
        return !(skipHierarchy && g->group->gameObject().isDescendantOf(*skipHierarchy));
    }
    default:
        return false; // query probes and anything not ours
    }
    if ((layers & layerBit(owner->layer())) == 0) return false;
    return !(skipHierarchy && owner->isDescendantOf(*skipHierarchy));
}

bool QueryFilter::acceptsPart(const btCollisionObject& object, int child) const {
    // Only groups need a second look; for lone colliders and bodies, accepts has already judged
    // the hierarchy as a whole.
    if (!skipHierarchy || static_cast<ProxyKind>(object.getUserIndex()) != ProxyKind::Group) return true;
    const Collider* c = PhysicsWorldImpl::colliderOf(object, child);
    return c && !c->gameObject().isDescendantOf(*skipHierarchy);
}

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const btVector3 normal = normalInWorldSpace
                                 ? result.m_hitNormalLocal
                                 : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // For a compound this field carries the child index, but for a mesh it is a triangle number,
    // so other shapes report -1.
    const int child = result.m_localShapeInfo && result.m_collisionObject->getCollisionShape()->isCompound()
                          ? result.m_localShapeInfo->m_triangleIndex
                          : -1;
    // Returning the fraction unchanged keeps a skipped part from hiding a wanted one behind it.
    if (!filter.acceptsPart(*result.m_collisionObject, child)) return m_closestHitFraction;
    const Hit hit{result.m_hitFraction, normal, result.m_collisionObject, child};
    m_collisionObject = result.m_collisionObject;
    if (all) {
        hits.push_back(hit);
        // The fraction stays where it was, so farther hits are still reported after a near one.
        return m_closestHitFraction;
    }
    hits.assign(1, hit);
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
}

namespace {

std::optional<LocalRayHit> primitiveHit(const btCollisionShape& shape, const btVector3& from, const btVector3& delta) {
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        return rayBox(from, delta, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
    case SPHERE_SHAPE_PROXYTYPE:
        return raySphere(from, delta, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius());
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        return rayCapsule(from, delta, capsule.getRadius(), capsule.getHalfHeight());
    }
    default:
        return std::nullopt;
    }
}

bool isPrimitive(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    // rayCapsule assumes an axis along Y, so capsules lying along X or Z go through Bullet's test.
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE ||
           (type == CAPSULE_SHAPE_PROXYTYPE && static_cast<const btCapsuleShape&>(shape).getUpAxis() == 1);
}

struct BroadphaseRay : btBroadphaseRayCallback {
    BroadphaseRay(const btVector3& f, const btVector3& t, RayCollector& o) : from(f), to(t), out(o) {
        const btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to an axis gets a huge inverse instead of a division by zero.
            m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        // Since `dir` has unit length, this is the segment's length: from the origin to (3, 0, 4)
        // it is 5.
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at the very start of the ray.
        if (out.m_closestHitFraction <= 0.0f) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!out.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape& shape = *object->getCollisionShape();
        const btTransform& placed = object->getWorldTransform();
        if (static_cast<ProxyKind>(object->getUserIndex()) == ProxyKind::Group) {
            // A group's children are primitives: each in closed form, as if alone.
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                // The child index goes where addSingleResult looks for it, in the triangle field.
                btCollisionWorld::LocalShapeInfo part{-1, i};
                cast(*object, *compound.getChildShape(i), placed * compound.getChildTransform(i), &part);
            }
            return true;
        }
        if (!isPrimitive(shape)) {
            const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
            btCollisionWorld::rayTestSingle(start, end, object, &shape, placed, out);
            return true;
        }
        cast(*object, shape, placed, nullptr);
        return true;
    }

    void cast(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& placed,
              btCollisionWorld::LocalShapeInfo* part) {
        const btTransform local = placed.inverse();
        const btVector3 localFrom = local * from;
        // Subtracting two transformed points cancels the translation and leaves the direction
        // unnormalised. The placement is rigid, so a fraction along the local segment holds for
        // the world segment too.
        const auto hit = primitiveHit(shape, localFrom, local * to - localFrom);
        if (hit && (out.all || hit->fraction < out.m_closestHitFraction)) {
            // The normal is turned to world space here with the child's own placement. Passing
            // true below stops addSingleResult from applying the object's rotation on top.
            btCollisionWorld::LocalRayResult result(&object, part, placed.getBasis() * hit->normal, hit->fraction);
            out.addSingleResult(result, true);
        }
    }

    btVector3 from, to;
    RayCollector& out;
};

} // namespace

void castRay(btCollisionWorld& world, const btVector3& from, const btVector3& to, RayCollector& out) {
    BroadphaseRay ray(from, to, out);
    world.getBroadphase()->rayTest(from, to, ray);
}

} // namespace rl
