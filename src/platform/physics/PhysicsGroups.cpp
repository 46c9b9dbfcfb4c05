// The compound Bullet objects behind ColliderGroups: parts joining and
// leaving, and the per-frame placement of the compound and its children.
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/ColliderGroup.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace rl {

namespace {

// Same neutral material as fixed geometry standing alone.
constexpr float kGroupFriction = 1.0f;
constexpr float kGroupRestitution = 1.0f;

// Shapes the ray cast answers in closed form, also as a compound's child.
bool primitive(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE ||
           (type == CAPSULE_SHAPE_PROXYTYPE && static_cast<const btCapsuleShape&>(shape).getUpAxis() == 1);
}

// The part's shape placement in the group object's frame (position,
// rotation, no scale), from the local placements recorded from it up to the
// group (the part first), composed as the objects' matrices would; the
// group's lossy scale stretches the offsets as its world matrix would.
Pose poseInGroup(const GroupProxy& g, const ColliderProxy& p) {
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    for (const PlacementLink& link : p.placedFrom) {
        const Transform& t = link.local;
        position = t.localPosition + t.localRotation * (t.localScale * position);
        rotation = t.localRotation * rotation;
    }
    return {g.scale * position + rotation * p.shape.offset, rotation};
}

enum class PartChange { None, Moved, Rebuild };

// Compares the local placements from the part up to its group with those
// recorded, taking in the new ones. A new scale (the shape was built at the
// old one) or a changed hierarchy means building the part again.
PartChange follow(const GroupProxy& g, ColliderProxy& p) {
    const GameObject* top = &g.group->gameObject();
    std::vector<PlacementLink>& chain = p.placedFrom;
    std::size_t k = 0;
    bool moved = false;
    for (const GameObject* o = &p.collider->gameObject(); o != top; o = o->parent(), ++k) {
        if (!o || k >= chain.size() || chain[k].object != o) return PartChange::Rebuild;
        const Transform& now = o->transform();
        Transform& was = chain[k].local;
        if (now.localScale != was.localScale) return PartChange::Rebuild;
        if (now.localPosition != was.localPosition || now.localRotation != was.localRotation) {
            was = now;
            moved = true;
        }
    }
    if (k != chain.size()) return PartChange::Rebuild;
    return moved ? PartChange::Moved : PartChange::None;
}

btTransform placement(const Pose& pose) { return toBt(pose.position, pose.rotation); }

} // namespace

GroupProxy* PhysicsWorldImpl::groupFor(const ColliderProxy& p) {
    if (!primitive(*p.shape.shape)) return nullptr;
    const GameObject& o = p.collider->gameObject();
    ColliderGroup* found = nullptr;
    for (const GameObject* a = &o; a && !found; a = a->parent()) found = a->getComponent<ColliderGroup>();
    if (!found || !found->isActiveAndEnabled() || found->layer != o.layer()) return nullptr;
    if (found->proxy_) return found->impl_ == this ? found->proxy_ : nullptr;

    auto g = std::make_unique<GroupProxy>();
    const GameObject& top = found->gameObject();
    g->group = found;
    g->layer = found->layer;
    g->pose = {top.position(), top.rotation()};
    g->scale = top.lossyScale();
    recordPlacement(g->placedFrom, top, nullptr);
    g->slot = groups.size();
    btCollisionObject& object = g->object;
    object.setCollisionShape(&g->compound);
    object.setUserPointer(g.get());
    object.setUserIndex(static_cast<int>(ProxyKind::Group));
    // Placed by hand like the fixed colliders it stands for: contacts with
    // simulated bodies, no pairs with fixed or moved geometry.
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    object.setFriction(kGroupFriction);
    object.setRestitution(kGroupRestitution);
    object.setActivationState(ISLAND_SLEEPING);
    object.setWorldTransform(placement(g->pose));
    found->impl_ = this;
    found->proxy_ = g.get();
    groups.push_back(std::move(g));
    return groups.back().get();
}

void PhysicsWorldImpl::join(GroupProxy& g, ColliderProxy& p) {
    const GameObject& top = g.group->gameObject();
    recordPlacement(p.placedFrom, p.collider->gameObject(), &top);
    p.group = &g;
    p.pose = poseInGroup(g, p);
    g.compound.addChildShape(placement(p.pose), p.shape.shape.get());
    g.parts.push_back(&p);
    if (g.parts.size() == 1) {
        world.addCollisionObject(&g.object, kFixedGroup, kNotFixedMask);
    } else {
        world.updateSingleAabb(&g.object);
    }
}

void PhysicsWorldImpl::leave(ColliderProxy& p) {
    GroupProxy& g = *p.group;
    p.group = nullptr;
    p.placedFrom.clear();
    const auto at = std::find(g.parts.begin(), g.parts.end(), &p);
    if (at == g.parts.end()) return;
    // Bullet moves the last child into the freed index; the parts follow suit.
    const auto index = static_cast<int>(at - g.parts.begin());
    g.compound.removeChildShapeByIndex(index);
    *at = g.parts.back();
    g.parts.pop_back();
    if (!g.parts.empty()) {
        world.updateSingleAabb(&g.object);
        return;
    }
    world.removeCollisionObject(&g.object);
    g.group->impl_ = nullptr;
    g.group->proxy_ = nullptr;
    const std::size_t slot = g.slot;
    if (slot + 1 != groups.size()) {
        groups[slot] = std::move(groups.back());
        groups[slot]->slot = slot;
    }
    groups.pop_back(); // g is gone
}

void PhysicsWorldImpl::regroup(ColliderGroup& group) {
    GroupProxy* g = group.proxy_;
    if (!g || group.impl_ != this) return;
    // The last part to leave takes the group with it.
    std::vector<ColliderProxy*> parts = g->parts;
    for (ColliderProxy* p : parts) {
        unbuild(*p);
        pendingColliders.push_back(p);
    }
}

void PhysicsWorldImpl::syncGroups() {
    std::vector<ColliderProxy*> rebuild;
    for (std::size_t i = 0; i < groups.size(); ++i) syncGroup(*groups[i], rebuild);
    // Rebuilt after the walk: leaving can remove a group from the list.
    for (ColliderProxy* p : rebuild) {
        unbuild(*p);
        build(*p);
    }
}

void PhysicsWorldImpl::syncGroup(GroupProxy& g, std::vector<ColliderProxy*>& rebuild) {
    const GameObject& top = g.group->gameObject();
    bool moved = false;
    if (!samePlacement(g.placedFrom, top, nullptr)) {
        const glm::vec3 scale = top.lossyScale();
        if (scale != g.scale || g.group->layer != g.layer) {
            rebuild.insert(rebuild.end(), g.parts.begin(), g.parts.end());
            g.scale = scale; // those rebuilt join at this scale
            g.layer = g.group->layer;
            return;
        }
        const Pose pose{top.position(), top.rotation()};
        if (!samePose(pose, g.pose)) {
            g.pose = pose;
            g.object.setWorldTransform(placement(pose));
            moved = true;
        }
        recordPlacement(g.placedFrom, top, nullptr);
    }
    bool reshaped = false;
    for (std::size_t i = 0; i < g.parts.size(); ++i) {
        ColliderProxy& p = *g.parts[i];
        const Collider& c = *p.collider;
        const GameObject& o = c.gameObject();
        if (c.shapeKey() != p.key || c.isTrigger != p.trigger || o.layer() != g.layer) {
            rebuild.push_back(&p);
            continue;
        }
        const PartChange change = follow(g, p);
        if (change == PartChange::Rebuild) {
            rebuild.push_back(&p);
            continue;
        }
        if (change == PartChange::None) continue;
        const Pose pose = poseInGroup(g, p);
        if (!samePose(pose, p.pose)) {
            p.pose = pose;
            g.compound.updateChildTransform(static_cast<int>(i), placement(pose), false);
            reshaped = true;
        }
    }
    if (reshaped) g.compound.recalculateLocalAabb();
    if (moved || reshaped) world.updateSingleAabb(&g.object);
}

} // namespace rl
