/*
 * Carries motion calls from a component to the Bullet body that stands for it. Enabling adds the
 * component to the current physics world; disabling, destruction and the destructor take it out
 * again through the link. Velocity, force and sleep calls fetch the body through liveBody() first,
 * so without a body the getters give zero or false and the setters do nothing.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace rl {

RL_DEFINE_COMPONENT(Rigidbody)

void Rigidbody::reflect(TypeBuilder<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("restitution", &Rigidbody::restitution)
        .field("friction", &Rigidbody::friction)
        .op("AddForce", &Rigidbody::AddForce)
        .op("AddImpulse", &Rigidbody::AddImpulse)
        .op("SetVelocity", &Rigidbody::SetVelocity);
}

// The removal paths test the link first, so a component that was never added passes through.
Rigidbody::~Rigidbody() {
    if (link_.world) link_.world->remove(*this);
}

void Rigidbody::onEnable() { PhysicsWorld::current().add(*this); }

void Rigidbody::onDisable() {
    if (link_.world) link_.world->remove(*this);
}

void Rigidbody::onDestroy() {
    if (link_.world) link_.world->remove(*this);
}

btRigidBody* Rigidbody::liveBody() const {
    if (!link_.world) return nullptr;
    // Calls right after creation (a thrown grenade's velocity) act on the real body.
    link_.world->internals().flush();
    // Tested after the flush, since the flush is what may build the body. The proxy keeps
    // ownership, so callers use the pointer at once and don't store it.
    return link_.proxy && link_.proxy->built ? link_.proxy->body.get() : nullptr;
}

glm::vec3 Rigidbody::velocity() const {
    const btRigidBody* b = liveBody();
    return b ? toGlm(b->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    if (btRigidBody* b = liveBody()) {
        b->setLinearVelocity(toBt(v));
        // Bullet doesn't move a sleeping body, so without the wake-up a resting one would ignore
        // its new velocity.
        b->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* b = liveBody();
    return b ? toGlm(b->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::setAngularVelocity(const glm::vec3& v) {
    if (btRigidBody* b = liveBody()) {
        b->setAngularVelocity(toBt(v));
        b->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force) {
    if (btRigidBody* b = liveBody()) {
        b->applyCentralForce(toBt(force));
        b->activate(true);
    }
}

void Rigidbody::AddImpulse(const glm::vec3& impulse) {
    if (btRigidBody* b = liveBody()) {
        b->applyCentralImpulse(toBt(impulse));
        b->activate(true);
    }
}

bool Rigidbody::isSleeping() const {
    const btRigidBody* b = liveBody();
    // A kinematic body follows its object, so its inactivity doesn't count as rest.
    return b && !b->isKinematicObject() && !b->isActive();
}

void Rigidbody::wakeUp() {
    if (btRigidBody* b = liveBody()) b->activate(true);
}

} // namespace rl
