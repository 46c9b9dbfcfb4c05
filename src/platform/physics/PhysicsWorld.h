#pragma once
// The collision world: every enabled collider and body, ray and sphere
// queries, and the fixed-step simulation of rigid bodies (Bullet underneath).
//
// One per World. Construct one beside the World (it becomes current, like
// World does), or let PhysicsWorld::current() make a process-wide one on
// first use. Components register in the current one when enabled; destroying
// a PhysicsWorld first detaches whatever is still registered, so either may
// outlive the other.
//
// Placement: collider and kinematic transforms are copied from their objects
// by syncTransforms(), which step() runs first. installPhysics() steps once
// per frame before the per-frame entries, so those entries cast against the
// placement of the frame before. Code that moves a collider and casts against
// it in the same frame calls syncTransforms() in between.
//
// Queries ignore trigger colliders unless asked, and a ray that starts inside
// a convex collider does not hit that collider.
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/PhysicsQuery.h"

namespace rl {

class Collider;
class Rigidbody;
struct PhysicsWorldImpl;

class PhysicsWorld {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The last one constructed and still alive; made on first use when there is none.
    static PhysicsWorld& current();

    // --- Simulation ---
    // Syncs transforms, then advances bodies in fixed steps of kFixedStep
    // (time left over carries to the next call; at most maxSubSteps per call,
    // a longer backlog is dropped) and writes dynamic bodies back to their objects.
    void step(float seconds);
    void syncTransforms();
    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& gravity);
    int maxSubSteps() const;
    void setMaxSubSteps(int steps);

    // --- Queries ---
    // Nearest hit along the ray; direction need not be normalized.
    std::optional<RayHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance = kUnlimitedDistance, LayerMask layers = kAllLayers,
                                  TriggerQuery triggers = TriggerQuery::Ignore);
    // Every collider along the ray, once each at its nearest hit, nearest first.
    std::vector<RayHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                   float maxDistance = kUnlimitedDistance, LayerMask layers = kAllLayers,
                                   TriggerQuery triggers = TriggerQuery::Ignore);
    // Colliders touching or inside the sphere, each once.
    std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius, LayerMask layers = kAllLayers,
                                         TriggerQuery triggers = TriggerQuery::Ignore);

    // Whether any collider on the layers has its bounds reaching into the
    // world box `lo`..`hi`; when none does, no ray or sweep within the box
    // can strike one (a cheap look before several rays through open space).
    bool anyBoundsIn(const glm::vec3& lo, const glm::vec3& hi, LayerMask layers = kAllLayers,
                     TriggerQuery triggers = TriggerQuery::Ignore);

    // Registered colliders (enabled, built or not).
    std::size_t colliderCount() const;

    // --- Registration (the components call these) ---
    void add(Collider& collider);
    void remove(Collider& collider);
    void refresh(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);

    // Bullet-side state, for the module's own components.
    PhysicsWorldImpl& internals() { return *impl_; }

private:
    std::unique_ptr<PhysicsWorldImpl> impl_;
    PhysicsWorld* previous_ = nullptr;
};

} // namespace rl
