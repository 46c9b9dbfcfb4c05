/*
 * Decides whether a character's walk can do without capsule sweeps, by judging what the broadphase
 * finds in a region around it. An accepted object does no harm if it is a level box under the
 * whole walk, with its top no higher than the feet, or an upright capsule far enough aside;
 * anything else blocks. A blocked walk yields nullopt, while an open one yields the highest box
 * top, itself empty when no box lies below.
 */
#include "platform/physics/OpenGround.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorldImpl.h"

namespace rl {

namespace {

constexpr float kUpright = 1.0f - 1e-6f; // cosine: a box's up axis this close to world up lies flat

struct RegionCollector : btBroadphaseAabbCallback {
    RegionCollector(const QueryFilter& f, const btVector3& a, const btVector3& b, float c, float ft)
        : filter(f), from(a), to(b), clearance(c), feet(ft) {}

    // The broadphase cannot be stopped early; once blocked the rest is skipped.
    bool process(const btBroadphaseProxy* proxy) override {
        if (blocked || !filter.accepts(proxy)) return true;
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        blocked = !flatBoxUnder(object) && !uprightCapsuleAside(object);
        return true;
    }

    // Another character standing farther from the whole walk than both radii
    // and the room: the sweeps cannot reach it.
    bool uprightCapsuleAside(const btCollisionObject& object) const {
        const btCollisionShape& shape = *object.getCollisionShape();
        if (static_cast<ProxyKind>(object.getUserIndex()) != ProxyKind::Collider ||
            shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) {
            return false;
        }
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        const btTransform& placed = object.getWorldTransform();
        // This basis entry is the up axis's own height, which turning about the vertical leaves at
        // 1, so only a tilt fails.
        if (capsule.getUpAxis() != 1 || placed.getBasis()[1][1] < kUpright) return false;
        // Heights are dropped, so a capsule above or below the walk must still be aside when seen
        // from above.
        const btVector3 axis(placed.getOrigin().x(), 0.0f, placed.getOrigin().z());
        const btVector3 a(from.x(), 0.0f, from.z()), b(to.x(), 0.0f, to.z());
        const btVector3 walk = b - a;
        const btScalar length2 = walk.length2();
        // Finds the nearest point of the walk, or its start when it has no length. For a walk from
        // x 0 to 4 and a capsule at x 1, z 2, t is 0.25 and the distance 2.
        const btScalar t = length2 > 0.0f ? std::clamp((axis - a).dot(walk) / length2, btScalar(0), btScalar(1)) : 0.0f;
        const btScalar apart = clearance + capsule.getRadius();
        return (axis - (a + walk * t)).length2() > apart * apart;
    }

    bool flatBoxUnder(const btCollisionObject& object) {
        const btCollisionShape& shape = *object.getCollisionShape();
        if (static_cast<ProxyKind>(object.getUserIndex()) != ProxyKind::Collider ||
            shape.getShapeType() != BOX_SHAPE_PROXYTYPE) {
            return false;
        }
        const btTransform& placed = object.getWorldTransform();
        const btMatrix3x3& basis = placed.getBasis();
        if (basis[1][1] < kUpright) return false;
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        const float boxTop = placed.getOrigin().y() + half.y();
        if (boxTop > feet) return false;
        // Both ends of the walk well inside the top face (a rectangle, so the path between is too).
        for (const btVector3* p : {&from, &to}) {
            // The transpose undoes the box's rotation, so boxes turned about the vertical work
            // too. With a half extent of 5 and a clearance of 0.52, each end may lie up to 4.48
            // from the centre.
            const btVector3 local = basis.transpose() * (*p - placed.getOrigin());
            if (std::abs(local.x()) > half.x() - clearance || std::abs(local.z()) > half.z() - clearance) return false;
        }
        // The highest top is the one a descent meets first: tops at 0 and 0.2 give 0.2.
        top = top ? std::max(*top, boxTop) : boxTop;
        return true;
    }

    const QueryFilter& filter;
    btVector3 from, to;
    float clearance, feet;
    bool blocked = false;
    std::optional<float> top;
};

} // namespace

std::optional<OpenGround> openGround(btCollisionWorld& world, const QueryFilter& filter, const glm::vec3& lo,
                                     const glm::vec3& hi, const glm::vec3& from, const glm::vec3& to,
                                     float clearance, float feet) {
    RegionCollector region(filter, toBt(from), toBt(to), clearance, feet);
    // Broadphase bounds can be larger than the objects, so a near miss may block the walk, which
    // merely sends the caller to the full sweeps.
    world.getBroadphase()->aabbTest(toBt(lo), toBt(hi), region);
    if (region.blocked) return std::nullopt;
    return OpenGround{region.top};
}

} // namespace rl
