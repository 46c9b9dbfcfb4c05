// The compound Bullet objects behind ColliderGroups: parts joining and
// leaving, and the per-frame placement of the compound and its children.
#include <algorithm>
#include <optional>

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

// The part's shape placement in the group object's frame (position, rotation,
// no scale), from the local placements between them; the group's lossy scale
// stretches the offsets as its world matrix would. Null when the part no
// longer lies below the group.
std::optional<Pose> poseInGroup(const GroupProxy& g, const ColliderProxy& p) {
    const GameObject* top = &g.group->gameObject();
    glm::mat4 m(1.0f);
    glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
    const GameObject* o = &p.collider->gameObject();
    for (; o && o != top; o = o->parent()) {
        m = o->transform().localMatrix() * m;
        q = o->transform().localRotation * q;
    }
    if (o != top) return std::nullopt;
    return Pose{g.scale * glm::vec3(m[3]) + q * p.shape.offset, q};
}

// Whether the local scales from the part up to its group are the ones it was
// built at (the same objects, each with the scale recorded).
bool sameScales(const ColliderProxy& p, const GameObject& top) {
    const std::vector<PlacementLink>& chain = p.placedFrom;
    std::size_t i = 0;
    for (const GameObject* o = &p.collider->gameObject(); o && o != &top; o = o->parent(), ++i) {
        if (i >= chain.size() || chain[i].object != o || chain[i].local.localScale != o->transform().localScale) {
            return false;
        }
    }
    return i == chain.size();
}

btTransform toBt(const Pose& pose) { return rl::toBt(pose.position, pose.rotation); }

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
    object.setWorldTransform(toBt(g->pose));
    found->impl_ = this;
    found->proxy_ = g.get();
    groups.push_back(std::move(g));
    return groups.back().get();
}

void PhysicsWorldImpl::join(GroupProxy& g, ColliderProxy& p) {
    const auto pose = poseInGroup(g, p);
    if (!pose) return placeAlone(p);
    p.group = &g;
    p.pose = *pose;
    recordPlacement(p.placedFrom, p.collider->gameObject(), &g.group->gameObject());
    g.compound.addChildShape(toBt(*pose), p.shape.shape.get());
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
            g.object.setWorldTransform(toBt(pose));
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
        if (samePlacement(p.placedFrom, o, &top)) continue;
        const auto pose = sameScales(p, top) ? poseInGroup(g, p) : std::nullopt;
        if (!pose) {
            rebuild.push_back(&p);
            continue;
        }
        if (!samePose(*pose, p.pose)) {
            p.pose = *pose;
            g.compound.updateChildTransform(static_cast<int>(i), toBt(*pose), false);
            reshaped = true;
        }
        recordPlacement(p.placedFrom, o, &top);
    }
    if (reshaped) g.compound.recalculateLocalAabb();
    if (moved || reshaped) world.updateSingleAabb(&g.object);
}

} // namespace rl
