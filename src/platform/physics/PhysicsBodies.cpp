// The Bullet rigid body behind a Rigidbody: its parts, settings, placement
// and the write-back of simulated poses.
#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace rl {

namespace {

// Lets a rolling ball (a grenade) come to rest instead of rolling for ever.
constexpr float kRollingFriction = 0.02f;

// The copy configure() keeps in b.settings and syncBody() compares with, so an edited field
// reaches Bullet on the next sync. A setting missing here would change unnoticed.
BodySettings settingsOf(const Rigidbody& r) {
    BodySettings s;
    s.mass = r.mass;
    s.drag = r.drag;
    s.angularDrag = r.angularDrag;
    s.restitution = r.restitution;
    s.friction = r.friction;
    s.useGravity = r.useGravity;
    s.isKinematic = r.isKinematic;
    return s;
}

// Bullet damps by (1 - d)^dt; this matches e^(-drag * dt).
float damping(float drag) { return drag <= 0.0f ? 0.0f : std::clamp(1.0f - std::exp(-drag), 0.0f, 1.0f); }

} // namespace

// Gathers the parts, then leaves shape, mass and entry into the world to rebuildCompound() and,
// through it, configure().
void PhysicsWorldImpl::buildBody(BodyProxy& b) {
    Rigidbody& r = *b.rigidbody;
    GameObject& o = r.gameObject();
    b.compound = std::make_unique<btCompoundShape>(false);
    // Solid convex colliders already placed on their own become parts.
    for (const auto& component : o.components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        ColliderProxy* p = c ? c->link_.proxy : nullptr;
        if (!p || !p->object || &c->link_.world->internals() != this) continue;
        if (!p->shape.convex || p->trigger || c->isCharacter()) continue;
        // Taken out of the world before it is destroyed, since the world keeps a raw pointer to
        // it.
        world.removeCollisionObject(p->object.get());
        p->object.reset();
        p->body = &b;
        b.parts.push_back(p);
    }
    // The mass here is provisional, as configure() sets the real one. There is no motion state, so
    // poses pass through the world transform by hand.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.compound.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(static_cast<int>(ProxyKind::Body));
    b.written = {o.position(), o.rotation()};
    const btTransform start = toBt(b.written.position, b.written.rotation);
    b.body->setWorldTransform(start);
    b.body->setInterpolationWorldTransform(start);
    // Set before the call below, which returns at once for a body not yet built.
    b.built = true;
    rebuildCompound(b);
}

void PhysicsWorldImpl::unbuildBody(BodyProxy& b) {
    if (!b.built) return;
    if (b.body->isInWorld()) world.removeRigidBody(b.body.get());
    std::vector<ColliderProxy*> parts;
    // The list is emptied and each part's link cleared before placeAlone(), so that by then the
    // part no longer belongs to this body.
    parts.swap(b.parts);
    for (ColliderProxy* p : parts) {
        p->body = nullptr;
        placeAlone(*p);
    }
    // The body goes before the compound, which it may still point at as its shape.
    b.body.reset();
    b.compound.reset();
    b.built = false;
}

// Works with the body out of the world, as its shape must not change under the broadphase;
// configure() puts it back.
void PhysicsWorldImpl::rebuildCompound(BodyProxy& b) {
    if (!b.built) return;
    if (b.body->isInWorld()) world.removeRigidBody(b.body.get());
    while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    for (const ColliderProxy* p : b.parts) {
        b.compound->addChildShape(btTransform(btQuaternion::getIdentity(), toBt(p->shape.offset)), p->shape.shape.get());
    }
    // A lone centred part is the body's shape itself (and sweeps as itself).
    const bool lone = b.parts.size() == 1 && b.parts.front()->shape.offset == glm::vec3(0.0f);
    // A bare shape cannot carry an offset: one part at (0, 0, 0) is used directly, one at (0, 0.5,
    // 0) needs the compound.
    b.body->setCollisionShape(lone ? b.parts.front()->shape.shape.get() : b.compound.get());
    configure(b);
}

// Takes the body out and adds it again, because mass, flags and collision group are settled on
// entry. The body is in the world on return.
void PhysicsWorldImpl::configure(BodyProxy& b) {
    btRigidBody& body = *b.body;
    if (body.isInWorld()) world.removeRigidBody(&body);
    const BodySettings s = settingsOf(*b.rigidbody);
    b.settings = s;

    if (s.isKinematic) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        // A mass of zero makes Bullet flag the body static, so that flag is cleared again here.
        body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                               btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Zero would turn a dynamic body static in Bullet, hence the small floor.
        const float mass = std::max(s.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        // One part gives its own shape's inertia, while a compound estimates it from its bounding
        // box. With no parts there is no extent to measure, so a mass of 5 simply gets 0.5 about
        // each axis.
        if (b.parts.size() == 1) {
            b.parts.front()->shape.shape->calculateLocalInertia(mass, inertia);
        } else if (!b.parts.empty()) {
            b.compound->calculateLocalInertia(mass, inertia);
        } else {
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        }
        body.setMassProps(mass, inertia);
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Forced, because a plain state change cannot leave DISABLE_DEACTIVATION, which the body
        // holds if it was kinematic before.
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    body.updateInertiaTensor();
    // A drag of 1 becomes a damping of about 0.632, leaving 0.368 of the speed after one second.
    body.setDamping(damping(s.drag), damping(s.angularDrag));
    body.setRestitution(std::clamp(s.restitution, 0.0f, 1.0f));
    body.setFriction(std::max(s.friction, 0.0f));
    body.setRollingFriction(kRollingFriction);
    body.setFlags(s.useGravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);

    // How far a step may carry the body before sweepFastBodies checks its path.
    b.sweepRadius = 0.0f;
    if (!b.parts.empty()) {
        btVector3 center;
        body.getCollisionShape()->getBoundingSphere(center, b.sweepRadius);
    }
    if (s.isKinematic) {
        world.addRigidBody(&body, kMovedGroup, kNotFixedMask);
    } else {
        world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
    // With world gravity disabled, adding the body leaves its old gravity in place, so a value
    // from earlier settings has to be cleared.
    if (!s.useGravity) body.setGravity(btVector3(0, 0, 0));
}

// Compares the object with the pose last exchanged, not with Bullet's, so that the simulation's
// own movement is not taken for a move by hand.
void PhysicsWorldImpl::syncBody(BodyProxy& b) {
    if (!b.built) return;
    if (settingsOf(*b.rigidbody) != b.settings) configure(b);
    const GameObject& o = b.rigidbody->gameObject();
    const Pose now{o.position(), o.rotation()};
    if (samePose(now, b.written)) return;
    // Kinematic bodies follow; a dynamic body moved by hand is teleported.
    b.written = now;
    btRigidBody& body = *b.body;
    const btTransform t = toBt(now.position, now.rotation);
    body.setWorldTransform(t);
    // A kinematic body keeps its old interpolation transform, from which Bullet derives its
    // velocity for the step. A teleported dynamic body must not gain speed that way, and is woken
    // so that it does not hang asleep in its new place.
    if (!b.settings.isKinematic) {
        body.setInterpolationWorldTransform(t);
        body.activate(true);
    }
    world.updateSingleAabb(&body);
}

void PhysicsWorldImpl::writeBack() {
    for (auto& b : bodies) {
        // Sleeping ones too: a body that fell asleep within this call moved first.
        if (!b->built || b->settings.isKinematic) continue;
        GameObject& o = b->rigidbody->gameObject();
        const btTransform& t = b->body->getWorldTransform();
        o.setPosition(toGlm(t.getOrigin()));
        o.setRotation(glm::normalize(toGlm(t.getRotation())));
        // Read back from the object instead of kept from Bullet: rounding on the way through the
        // object would otherwise look like a teleport to the next syncBody().
        b->written = {o.position(), o.rotation()};
    }
}

} // namespace rl
