/*
 * Keeps Bullet's collision objects in step with the scene's colliders and rigidbodies. Registering
 * only makes a proxy and queues it; flush then builds it, a solid convex collider going into its
 * body's compound, else into a group's compound, and the rest standing alone. sync flushes first
 * and then compares each proxy with the hierarchy it was derived from, while simulate runs fixed
 * steps and calls writeBack once after them. The vectors here own the proxies, and colliders,
 * rigidbodies and groups hold raw links to them, so those links must be cleared before a proxy is
 * destroyed.
 */
#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace rl {

namespace {

// Fixed geometry carries a neutral material: Bullet multiplies the two sides'
// friction and restitution, so the moving body's values decide.
constexpr float kFixedFriction = 1.0f;
constexpr float kFixedRestitution = 1.0f;

// Keeps the remaining entries in order, which `parts` relies on because its indices match the
// compound's children. An absent value changes nothing, so callers need not check first.
template <class T>
void eraseValue(std::vector<T*>& list, T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Removes slot `index` by moving the last entry into it.
template <class T>
void swapRemove(std::vector<std::unique_ptr<T>>& list, std::size_t index) {
    if (index + 1 != list.size()) {
        list[index] = std::move(list.back());
        // The moved proxy must learn its new index, or its own removal would later take out
        // another entry. With 4 entries, removing slot 1 puts the former slot 3 there and leaves
        // 3.
        list[index]->slot = index;
    }
    list.pop_back();
}

} // namespace

bool samePose(const Pose& a, const Pose& b) { return a.position == b.position && a.rotation == b.rotation; }

namespace {
bool sameLocal(const Transform& a, const Transform& b) {
    return a.localPosition == b.localPosition && a.localRotation == b.localRotation && a.localScale == b.localScale;
}
} // namespace

// Walks the parents and the recorded links in step. Object identity is compared as well as the
// local transform, so reparenting counts as a change, and so does reaching the root before a
// non-null `stop`.
bool samePlacement(const std::vector<PlacementLink>& chain, const GameObject& from, const GameObject* stop) {
    std::size_t i = 0;
    for (const GameObject* o = &from; o != stop; o = o->parent(), ++i) {
        if (!o || i >= chain.size() || chain[i].object != o || !sameLocal(chain[i].local, o->transform())) return false;
    }
    // The record must be used up too: 3 links do not match a walk that ended after 2. A cleared
    // record never matches a walk to the root, whereas an object that is itself `stop` matches an
    // empty one.
    return i == chain.size() && (i > 0 || stop);
}

void recordPlacement(std::vector<PlacementLink>& chain, const GameObject& from, const GameObject* stop) {
    chain.clear();
    for (const GameObject* o = &from; o && o != stop; o = o->parent()) chain.push_back({o, o->transform()});
}

bool samePlacement(const ColliderProxy& p) { return samePlacement(p.placedFrom, p.collider->gameObject(), nullptr); }

void recordPlacement(ColliderProxy& p) { recordPlacement(p.placedFrom, p.collider->gameObject(), nullptr); }

// Expects an offset that is already scaled, and only turns it. An object at (1, 0, 0) turned 90
// degrees about Y, with offset (0, 0, 2), puts the shape at (3, 0, 0).
Pose shapePose(const GameObject& object, const glm::vec3& offset) {
    const glm::quat rotation = object.rotation();
    return {object.position() + rotation * offset, rotation};
}

PhysicsWorldImpl::PhysicsWorldImpl() {
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Fixed geometry rarely moves; sync refreshes the bounds of what did.
    world.setForceUpdateAllAabbs(false);
}

// The proxy vectors are declared after `world` and so are destroyed before it; without detaching
// first, Bullet would still list freed objects and the components would keep dangling links.
PhysicsWorldImpl::~PhysicsWorldImpl() { detachAll(); }

// ------------------------------------------------------------ registration

void PhysicsWorldImpl::add(Collider& c, PhysicsWorld& owner) {
    // A second registration is ignored, even with a different owner; the collider has to be
    // removed first.
    if (c.link_.proxy) return;
    auto p = std::make_unique<ColliderProxy>();
    p->collider = &c;
    p->slot = colliders.size();
    c.link_.world = &owner;
    c.link_.proxy = p.get();
    pendingColliders.push_back(p.get());
    // Moving the unique_ptr does not move the proxy, so the raw pointers in the link and the
    // pending list stay valid, also when the vector grows.
    colliders.push_back(std::move(p));
}

void PhysicsWorldImpl::remove(Collider& c) {
    ColliderProxy* p = c.link_.proxy;
    if (!p) return;
    unbuild(*p);
    eraseValue(pendingColliders, p);
    c.link_.world = nullptr;
    c.link_.proxy = nullptr;
    // Destroys the proxy, so it comes last: unbuilding and erasing from the pending list both need
    // it alive.
    swapRemove(colliders, p->slot);
}

void PhysicsWorldImpl::refresh(Collider& c) {
    ColliderProxy* p = c.link_.proxy;
    // A freshly added proxy is still in the pending list, so only a built one is torn down and
    // queued again.
    if (!p || !p->built) return;
    unbuild(*p);
    pendingColliders.push_back(p);
}

void PhysicsWorldImpl::add(Rigidbody& r, PhysicsWorld& owner) {
    if (r.link_.proxy) return;
    auto b = std::make_unique<BodyProxy>();
    b->rigidbody = &r;
    b->slot = bodies.size();
    r.link_.world = &owner;
    r.link_.proxy = b.get();
    pendingBodies.push_back(b.get());
    bodies.push_back(std::move(b));
}

void PhysicsWorldImpl::remove(Rigidbody& r) {
    BodyProxy* b = r.link_.proxy;
    if (!b) return;
    unbuildBody(*b);
    eraseValue(pendingBodies, b);
    r.link_.world = nullptr;
    r.link_.proxy = nullptr;
    swapRemove(bodies, b->slot);
}

void PhysicsWorldImpl::detachAll() {
    for (auto& b : bodies) {
        // A body may exist without being in the world, hence the check. Compounds are not rebuilt
        // part by part as in unbuild, since all of them are about to go.
        if (b->body && b->body->isInWorld()) world.removeRigidBody(b->body.get());
        b->rigidbody->link_.world = nullptr;
        b->rigidbody->link_.proxy = nullptr;
    }
    for (auto& p : colliders) {
        if (p->object) world.removeCollisionObject(p->object.get());
        p->collider->link_.world = nullptr;
        p->collider->link_.proxy = nullptr;
    }
    for (auto& g : groups) {
        world.removeCollisionObject(&g->object);
        g->group->impl_ = nullptr;
        g->group->proxy_ = nullptr;
    }
    pendingBodies.clear();
    pendingColliders.clear();
    bodies.clear();
    colliders.clear();
    groups.clear();
}

// ------------------------------------------------------------ building

void PhysicsWorldImpl::flush() {
    // Bodies first, so colliders built after them join them at once.
    while (!pendingBodies.empty() || !pendingColliders.empty()) {
        // The list is swapped out before the loop, so anything queued while building lands in the
        // emptied member and is taken by the next round instead of invalidating this iteration.
        std::vector<BodyProxy*> newBodies;
        newBodies.swap(pendingBodies);
        for (BodyProxy* b : newBodies) {
            if (!b->built) buildBody(*b);
        }
        std::vector<ColliderProxy*> newColliders;
        newColliders.swap(pendingColliders);
        for (ColliderProxy* p : newColliders) {
            if (!p->built) build(*p);
        }
    }
}

BodyProxy* PhysicsWorldImpl::builtBodyFor(const Collider& c) const {
    const Rigidbody* r = c.gameObject().getComponent<Rigidbody>();
    // The rigidbody must be registered in this very world. If it is not, or its body is still
    // unbuilt, the collider is treated as having no body.
    if (!r || !r->link_.proxy || !r->link_.world || &r->link_.world->internals() != this) return nullptr;
    return r->link_.proxy->built ? r->link_.proxy : nullptr;
}

void PhysicsWorldImpl::build(ColliderProxy& p) {
    Collider& c = *p.collider;
    // An empty record makes the next sync compare scale and pose once in full before it records
    // the hierarchy.
    p.placedFrom.clear();
    p.scale = c.gameObject().lossyScale();
    p.key = c.shapeKey();
    p.trigger = c.isTrigger;
    p.layer = c.gameObject().layer();
    p.shape = c.buildShape(p.scale);
    // Set even when no shape came out, so an empty collider is not retried until it is refreshed
    // or its key, trigger flag, layer or scale changes.
    p.built = true;
    if (!p.shape.shape) return;
    // Collision flags apply to a whole Bullet object, so triggers and characters cannot share a
    // compound with solid parts. A trigger on a rigidbody's object therefore stands alone and is
    // moved by syncCollider.
    if (p.shape.convex && !p.trigger && !c.isCharacter()) {
        if (BodyProxy* b = builtBodyFor(c)) {
            p.body = b;
            b->parts.push_back(&p);
            rebuildCompound(*b);
            return;
        }
        if (GroupProxy* g = groupFor(p)) {
            join(*g, p);
            return;
        }
    }
    placeAlone(p);
}

void PhysicsWorldImpl::unbuild(ColliderProxy& p) {
    if (p.object) {
        world.removeCollisionObject(p.object.get());
        p.object.reset();
    }
    if (BodyProxy* b = p.body) {
        // The part leaves the list before the rebuild, so the new compound no longer refers to its
        // shape.
        eraseValue(b->parts, &p);
        p.body = nullptr;
        rebuildCompound(*b);
    }
    if (p.group) leave(p);
    // Only now is the shape free to go: until the steps above ran, the object or a compound still
    // pointed at it.
    p.shape.clear();
    p.built = false;
}

void PhysicsWorldImpl::placeAlone(ColliderProxy& p) {
    const Collider& c = *p.collider;
    const bool moved = c.isCharacter();
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(p.shape.shape.get());
    object->setUserPointer(p.collider);
    object->setUserIndex(static_cast<int>(ProxyKind::Collider));
    int flags = object->getCollisionFlags() |
                (moved ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setFriction(kFixedFriction);
    object->setRestitution(kFixedRestitution);
    // With forced bounds updates off, Bullet refreshes the bounds of active objects only.
    // Characters stay active and are covered; sleeping fixed geometry needs the explicit update in
    // syncCollider.
    object->setActivationState(moved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    p.pose = shapePose(c.gameObject(), p.shape.offset);
    object->setWorldTransform(toBt(p.pose.position, p.pose.rotation));
    // Bullet computes the broadphase bounds on insertion, so shape and transform have to be set
    // before this call.
    world.addCollisionObject(object.get(), moved ? kMovedGroup : kFixedGroup, kNotFixedMask);
    p.object = std::move(object);
}

// ------------------------------------------------------------ sync and steps

void PhysicsWorldImpl::sync() {
    flush();
    // A rebuild can move a proxy's slot only through removal, which sync never does.
    for (std::size_t i = 0; i < colliders.size(); ++i) syncCollider(*colliders[i]);
    // Rebuilding a collider can change a body's parts, so bodies are synced after the colliders
    // have settled.
    for (std::size_t i = 0; i < bodies.size(); ++i) syncBody(*bodies[i]);
    syncGroups();
}

void PhysicsWorldImpl::syncCollider(ColliderProxy& p) {
    if (p.group) return; // its group's sync
    const Collider& c = *p.collider;
    const GameObject& o = c.gameObject();
    // A part back on its group's layer joins the group again.
    if (c.shapeKey() != p.key || c.isTrigger != p.trigger || o.layer() != p.layer) {
        unbuild(p);
        build(p);
        return;
    }
    if (samePlacement(p)) return;
    // Scale is baked into the shape, so a change from (1, 1, 1) to (2, 1, 1) needs a new shape,
    // not just a new transform.
    if (o.lossyScale() != p.scale) {
        unbuild(p);
        build(p);
        return;
    }
    if (p.object) {
        const Pose pose = shapePose(o, p.shape.offset);
        // The chain can differ while the world pose does not, as when an object is reparented in
        // place; then only the record is renewed. Parts of a body have no object and get the same
        // treatment.
        if (!samePose(pose, p.pose)) {
            p.pose = pose;
            p.object->setWorldTransform(toBt(pose.position, pose.rotation));
            world.updateSingleAabb(p.object.get());
        }
    }
    recordPlacement(p);
}

void PhysicsWorldImpl::simulate(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0.0f)) return;
    accumulator += seconds;
    int steps = 0;
    const double step = PhysicsWorld::kFixedStep;
    // Time worth 2.5 steps runs two and keeps the half for the next call. The small tolerance lets
    // a step run when rounding left the accumulator just short of it, which may leave it slightly
    // negative.
    while (accumulator >= step - 1e-7 && steps < maxSubSteps) {
        sweepFastBodies(PhysicsWorld::kFixedStep);
        // With zero substeps Bullet advances exactly once by the given time and keeps no
        // remainder, so `accumulator` is the only clock.
        world.stepSimulation(PhysicsWorld::kFixedStep, 0, PhysicsWorld::kFixedStep);
        accumulator -= step;
        ++steps;
    }
    // A backlog past the step cap is dropped rather than chased.
    if (accumulator >= step) accumulator = 0.0;
    if (steps > 0) writeBack();
}

// ------------------------------------------------------------ lookups

Collider* PhysicsWorldImpl::colliderOf(const btCollisionObject& object, int childIndex) {
    // The user index tells what type the user pointer has, so it must be read before the cast: a
    // lone object points at its Collider, a compound at its proxy.
    switch (static_cast<ProxyKind>(object.getUserIndex())) {
    case ProxyKind::Collider:
        return static_cast<Collider*>(object.getUserPointer());
    case ProxyKind::Body: {
        const auto* b = static_cast<const BodyProxy*>(object.getUserPointer());
        if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < b->parts.size()) {
            return b->parts[childIndex]->collider;
        }
        // Without a usable child index a body still answers with its first part, whereas a group
        // answers null.
        return b->parts.empty() ? nullptr : b->parts.front()->collider;
    }
    case ProxyKind::Group: {
        const auto* g = static_cast<const GroupProxy*>(object.getUserPointer());
        if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < g->parts.size()) {
            return g->parts[childIndex]->collider;
        }
        return nullptr;
    }
    }
    return nullptr;
}

BodyProxy* PhysicsWorldImpl::bodyOf(const btCollisionObject& object) {
    if (static_cast<ProxyKind>(object.getUserIndex()) != ProxyKind::Body) return nullptr;
    return static_cast<BodyProxy*>(object.getUserPointer());
}

GameObject* PhysicsWorldImpl::gameObjectOf(const btCollisionObject& object, int childIndex) {
    switch (static_cast<ProxyKind>(object.getUserIndex())) {
    case ProxyKind::Collider:
        return &static_cast<Collider*>(object.getUserPointer())->gameObject();
    case ProxyKind::Body:
        return &static_cast<BodyProxy*>(object.getUserPointer())->rigidbody->gameObject();
    case ProxyKind::Group: {
        // The part struck, as if it stood alone.
        Collider* c = colliderOf(object, childIndex);
        return c ? &c->gameObject() : nullptr;
    }
    }
    return nullptr;
}

} // namespace rl
