#include "platform/physics/ColliderGroup.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace rl {

RL_DEFINE_COMPONENT(ColliderGroup)

ColliderGroup::~ColliderGroup() { dissolve(); }

// Colliders built below before it came, alone, build again and join it.
void ColliderGroup::onEnable() {
    for (Collider* c : gameObject().getComponentsInChildren<Collider>(true)) c->refreshShape();
}

void ColliderGroup::onDisable() { dissolve(); }
void ColliderGroup::onDestroy() { dissolve(); }

void ColliderGroup::dissolve() {
    if (impl_) impl_->regroup(*this);
}

} // namespace rl
