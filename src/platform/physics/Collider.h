#pragma once
// Base of every shape objects collide with.
//
// A collider registers in the current physics world when it is enabled and
// leaves it when disabled or destroyed. Its Bullet shape is built lazily, at
// the next query or step, so fields set right after addComponent count. It
// follows its object's world transform (picked up by
// PhysicsWorld::syncTransforms, which every step runs first); the object's
// lossy scale scales the shape and its layer decides which queries see it.
// Shape fields changed while registered are noticed by the next sync too;
// list contents edited in place (mesh, height field) need refreshShape().
#include <array>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/physics/PhysicsQuery.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

class PhysicsWorld;
class Rigidbody;
struct BuiltShape;
struct ColliderProxy;
struct PhysicsWorldImpl;

// A few numbers that change whenever a collider's shape does; cheap to compare every frame.
using ShapeKey = std::array<float, 8>;

class Collider : public Component {
public:
    bool isTrigger = false; // reports no contacts to bodies; queries skip it unless asked

    ~Collider() override;

    // The world it is registered in, null while disabled.
    PhysicsWorld* physicsWorld() const { return link_.world; }
    // The body it is a part of (solid convex colliders on a Rigidbody's object).
    Rigidbody* attachedRigidbody() const;
    // Rebuilds the shape at the next query or step.
    void refreshShape();

    // The Bullet shape the fields describe at the object's lossy scale.
    virtual BuiltShape buildShape(const glm::vec3& scale) const = 0;
    virtual ShapeKey shapeKey() const = 0;
    // A character capsule places itself and never joins a body.
    virtual bool isCharacter() const { return false; }

protected:
    Collider() = default;
    Collider(const Collider&) = default;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    ColliderProxy* proxy() const { return link_.proxy; }

    template <class T>
    static void reflectTrigger(TypeBuilder<T>& t) {
        t.field("isTrigger", static_cast<bool T::*>(&T::isTrigger));
    }

private:
    friend struct PhysicsWorldImpl;

    // Registration bookkeeping; a copy starts unregistered.
    struct Link {
        PhysicsWorld* world = nullptr;
        ColliderProxy* proxy = nullptr;
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) { return *this; }
    };
    Link link_;
};

} // namespace rl
