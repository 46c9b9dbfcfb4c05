#pragma once
// {"type": "ColliderGroup", "layer": 13} on an enemy's root (kits/enemies.json)
//
// Joins the solid box, sphere and capsule colliders on `layer` at and below
// its object into one Bullet object, a compound of their shapes placed with
// this object. A crowd of characters, each with a dozen body-part boxes,
// then costs the broadphase one entry per character instead of one per box,
// and an animated limb moves a child of the compound rather than a
// broadphase entry. Queries see no difference: a ray still reports the part
// it struck, its collider and object. The nearest group above a collider
// decides; colliders on other layers, triggers, character capsules and the
// parts of a Rigidbody stand alone as before.
#include "platform/reflect/ComponentType.h"

namespace rl {

struct GroupProxy;
struct PhysicsWorldImpl;

class ColliderGroup : public Component {
    RL_COMPONENT(ColliderGroup)
public:
    int layer = 0;

    ColliderGroup() = default;
    ColliderGroup(const ColliderGroup& other) : Component(other), layer(other.layer) {}
    ~ColliderGroup() override;

    static void reflect(TypeBuilder<ColliderGroup>& t) { t.field("layer", &ColliderGroup::layer); }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend struct PhysicsWorldImpl;
    // Its parts leave the compound and build again, alone, at the next query or step.
    void dissolve();

    PhysicsWorldImpl* impl_ = nullptr; // where its compound lives, while it has one
    GroupProxy* proxy_ = nullptr;
};

} // namespace rl
