#pragma once
// A simulated body made of the solid convex colliders on its own object
// (trigger, mesh and terrain colliders stay fixed placements; colliders on
// child objects are not parts of it).
//
// Dynamic bodies write their simulated position and rotation back to the
// object after every step; moving the object by hand teleports the body,
// keeping its velocity. Kinematic bodies follow their object and push dynamic
// ones. The body's own material decides contacts with fixed geometry.
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/reflect/ComponentType.h"

class btRigidBody;

namespace rl {

class PhysicsWorld;
struct BodyProxy;
struct PhysicsWorldImpl;

class Rigidbody : public Component {
    RL_COMPONENT(Rigidbody)
public:
    float mass = 1.0f;          // kilograms
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0.0f;          // linear: velocity falls as e^(-drag t)
    float angularDrag = 0.05f;
    float restitution = 0.0f;   // bounciness, 0..1
    float friction = 0.6f;

    ~Rigidbody() override;

    // World velocity in metres per second; settable before the first step.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& velocity);
    // Radians per second about each world axis.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& velocity);
    // A force (newtons) acting through the centre over the next fixed step.
    void AddForce(const glm::vec3& force);
    // An instant change of momentum: velocity changes by impulse / mass.
    void AddImpulse(const glm::vec3& impulse);
    void SetVelocity(const glm::vec3& v) { setVelocity(v); }
    // True once the simulation has put the body to rest.
    bool isSleeping() const;
    void wakeUp();

    PhysicsWorld* physicsWorld() const { return link_.world; }

    static void reflect(TypeBuilder<Rigidbody>& t);

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend struct PhysicsWorldImpl;

    // The Bullet body, built now if it is still pending; null while unregistered.
    btRigidBody* liveBody() const;

    struct Link {
        PhysicsWorld* world = nullptr;
        BodyProxy* proxy = nullptr;
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) { return *this; }
    };
    Link link_;
};

} // namespace rl
