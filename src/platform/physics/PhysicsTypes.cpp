/*
 * Calls staticType() on the physics component types and hooks the physics step into a World's
 * frame.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/ColliderGroup.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace rl {

void registerPhysicsTypes() {
    BoxCollider::staticType();
    SphereCollider::staticType();
    CapsuleCollider::staticType();
    MeshCollider::staticType();
    TerrainCollider::staticType();
    Rigidbody::staticType();
    CharacterMotor::staticType();
    ColliderGroup::staticType();
}

void installPhysics(World& world) {
    // current() is looked up on each run, so a PhysicsWorld constructed after installation is the
    // one stepped. The World is held by reference and must outlive the hook's use.
    world.addPhaseHook(FramePhase::Events, [&world] { PhysicsWorld::current().step(world.time().deltaTime); });
}

} // namespace rl
