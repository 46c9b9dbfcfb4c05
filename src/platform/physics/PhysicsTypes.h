#pragma once
// Registration of the physics components, and the frame hook that steps the world.
namespace rl {

class World;

// BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider,
// Rigidbody, CharacterMotor.
void registerPhysicsTypes();

// Steps PhysicsWorld::current() once per frame by the scaled frame time
// (bodies stand still while the time scale is 0), in the world's Events
// phase: after first-frame entries, before per-frame entries. Those entries
// then see this frame's bodies and cast against the placement synced at the
// start of the frame. Install once per World.
void installPhysics(World& world);

} // namespace rl
