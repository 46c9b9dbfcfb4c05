#pragma once
// Bullet-side state of a PhysicsWorld: the Bullet world, and one proxy per
// registered collider and body. Internal to the physics module.
#include <memory>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/physics/BuiltShape.h"
#include "platform/physics/Collider.h"

namespace rl {

class ColliderGroup;
class Rigidbody;
struct BodyProxy;
struct GroupProxy;

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};
bool samePose(const Pose& a, const Pose& b);

// Broadphase groups: fixed geometry, objects moved by hand (characters,
// kinematic bodies), and simulated bodies (Bullet's default group).
inline constexpr int kFixedGroup = btBroadphaseProxy::StaticFilter;
inline constexpr int kMovedGroup = btBroadphaseProxy::KinematicFilter;
// Fixed and moved-by-hand objects never need pairs among themselves.
inline constexpr int kNotFixedMask = btBroadphaseProxy::AllFilter ^ (kFixedGroup | kMovedGroup);

// Tells what a Bullet object stands for (its user index).
enum class ProxyKind : int { Collider = 1, Body = 2, Group = 3 };

// One object on the way from a collider up to its root, with the local
// placement it had when the proxy's pose and scale were last derived.
struct PlacementLink {
    const GameObject* object = nullptr;
    Transform local;
};

struct ColliderProxy {
    Collider* collider = nullptr;
    bool built = false;
    BuiltShape shape;
    std::unique_ptr<btCollisionObject> object; // a placement of its own...
    BodyProxy* body = nullptr;                 // ...or a part of this body
    GroupProxy* group = nullptr;               // ...or a child of this group's compound
    ShapeKey key{};
    glm::vec3 scale{1.0f};
    bool trigger = false;
    int layer = 0; // its object's when built: the layer decides whether it joins a group
    Pose pose; // last placement given to Bullet (in a group: the child's, in the group's frame)
    // The hierarchy pose and scale were derived from (in a group: up to the
    // group's object, exclusive); empty when unknown.
    // Unchanged locals up the chain mean an unchanged pose and scale, which
    // spares the matrix walks for the many colliders that did not move.
    std::vector<PlacementLink> placedFrom;
    std::size_t slot = 0;
};

// The Rigidbody fields the Bullet body was configured with.
struct BodySettings {
    float mass = 0, drag = 0, angularDrag = 0, restitution = 0, friction = 0;
    bool useGravity = false, isKinematic = false;
    bool operator==(const BodySettings&) const = default;
};

struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    bool built = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> parts; // in compound child order
    BodySettings settings;
    Pose written; // the object's pose as last taken or written
    float sweepRadius = 0.0f;
    std::size_t slot = 0;
};

// One compound Bullet object for the colliders of a ColliderGroup, placed
// with the group's object; each part a child, in `parts` order.
struct GroupProxy {
    ColliderGroup* group = nullptr;
    btCompoundShape compound{false};
    btCollisionObject object;
    std::vector<ColliderProxy*> parts;
    int layer = 0;                         // every part's; the group's when made
    Pose pose;
    glm::vec3 scale{1.0f};                 // the group object's lossy scale
    std::vector<PlacementLink> placedFrom; // the group object up to its root
    std::size_t slot = 0;
};

struct PhysicsWorldImpl {
    PhysicsWorldImpl();
    ~PhysicsWorldImpl();

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<std::unique_ptr<GroupProxy>> groups;
    std::vector<ColliderProxy*> pendingColliders;
    std::vector<BodyProxy*> pendingBodies;
    double accumulator = 0.0;
    int maxSubSteps = 8;

    // Registration.
    void add(Collider& c, PhysicsWorld& owner);
    void remove(Collider& c);
    void refresh(Collider& c);
    void add(Rigidbody& r, PhysicsWorld& owner);
    void remove(Rigidbody& r);
    void detachAll();
    // The colliders below the group leave it and join again at the next flush.
    void regroup(ColliderGroup& g);

    // Builds what was registered or refreshed since the last flush.
    void flush();
    void sync();
    void simulate(float seconds);

    // Resolves a Bullet object (and a compound child index) to its collider.
    static Collider* colliderOf(const btCollisionObject& object, int childIndex);
    static GameObject* gameObjectOf(const btCollisionObject& object, int childIndex);
    static BodyProxy* bodyOf(const btCollisionObject& object);

private:
    void build(ColliderProxy& p);
    void unbuild(ColliderProxy& p);
    void placeAlone(ColliderProxy& p);
    void buildBody(BodyProxy& b);
    void unbuildBody(BodyProxy& b);
    void rebuildCompound(BodyProxy& b);
    void configure(BodyProxy& b);
    void syncCollider(ColliderProxy& p);
    void syncBody(BodyProxy& b);
    GroupProxy* groupFor(const ColliderProxy& p);
    void join(GroupProxy& g, ColliderProxy& p);
    void leave(ColliderProxy& p);
    void syncGroup(GroupProxy& g, std::vector<ColliderProxy*>& rebuild);
    void syncGroups();
    void writeBack();
    void sweepFastBodies(float seconds);
    BodyProxy* builtBodyFor(const Collider& c) const;
};

// Whether the hierarchy above the collider still holds what placedFrom recorded.
bool samePlacement(const ColliderProxy& p);
void recordPlacement(ColliderProxy& p);
// The same for the chain from `from` up to `stop` (exclusive; null: the root).
bool samePlacement(const std::vector<PlacementLink>& chain, const GameObject& from, const GameObject* stop);
void recordPlacement(std::vector<PlacementLink>& chain, const GameObject& from, const GameObject* stop);

// World placement of a collider's shape: object pose, shape offset rotated in.
Pose shapePose(const GameObject& object, const glm::vec3& offset);

} // namespace rl
