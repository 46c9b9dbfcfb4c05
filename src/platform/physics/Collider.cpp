/*
 * Ties a collider to the physics world: enabling registers it with the current world, while
 * disabling, destroying or destructing removes it from whichever world its link names.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"

namespace rl {

Collider::~Collider() {
    // Normally gone already (onDisable); never leave the world a dangling proxy.
    if (link_.world) link_.world->remove(*this);
}

void Collider::onEnable() { PhysicsWorld::current().add(*this); }

void Collider::onDisable() {
    if (link_.world) link_.world->remove(*this);
}

void Collider::onDestroy() {
    if (link_.world) link_.world->remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!link_.world) return nullptr;
    // Shapes are built lazily, so pending work is flushed before the proxy's body is read.
    link_.world->internals().flush();
    return link_.proxy && link_.proxy->body ? link_.proxy->body->rigidbody : nullptr;
}

void Collider::refreshShape() {
    if (link_.world) link_.world->refresh(*this);
}

} // namespace rl
