/*
 * Implements the scene tree: each node owns its children and components, and world placement is
 * worked out on demand by walking the parent links. Moving a node takes its owning pointer out of
 * the old list with detach and puts it into another, so the node itself keeps its address. When a
 * world is set, changes to activation, components and parentage are passed on to it after the
 * node's own fields are updated.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

namespace rl {

GameObject::GameObject(std::string name) : name_(std::move(name)), life_(std::make_shared<LifeToken>()) {}

GameObject::~GameObject() {
    // Cleared first, so holders of this token see the object as dead while its children and
    // components are still being destroyed.
    life_->alive = false;
    // Children first, so their handles die before their parent's components.
    children_.clear();
    components_.clear();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Only the object's own flag changes here; the cached activeInHierarchy_ is left to the world.
    if (world_) world_->hierarchyActivationChanged(*this);
}

glm::mat4 GameObject::worldMatrix() const {
    glm::mat4 m = transform_.localMatrix();
    // Each ancestor multiplies from the left, so a point goes through the local matrix first and
    // the root's last.
    for (const GameObject* p = parent_; p; p = p->parent_) m = p->transform_.localMatrix() * m;
    return m;
}

glm::vec3 GameObject::position() const {
    if (!parent_) return transform_.localPosition;
    return glm::vec3(parent_->worldMatrix() * glm::vec4(transform_.localPosition, 1.0f));
}

void GameObject::setPosition(const glm::vec3& world) {
    if (!parent_) {
        transform_.localPosition = world;
        return;
    }
    // The inverse of the parent's matrix turns the world point into the parent's space, where
    // localPosition is measured.
    transform_.localPosition = glm::vec3(glm::inverse(parent_->worldMatrix()) * glm::vec4(world, 1.0f));
}

glm::quat GameObject::rotation() const {
    glm::quat q = transform_.localRotation;
    for (const GameObject* p = parent_; p; p = p->parent_) q = p->transform_.localRotation * q;
    return q;
}

void GameObject::setRotation(const glm::quat& world) {
    // World rotation is parent * local, so the local part is inverse(parent) * world.
    transform_.localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

glm::vec3 GameObject::lossyScale() const {
    glm::vec3 s = transform_.localScale;
    // Scales multiply per axis with rotations ignored, so under a rotated, unevenly scaled parent
    // the result is only approximate.
    for (const GameObject* p = parent_; p; p = p->parent_) s *= p->transform_.localScale;
    return s;
}

void GameObject::lookAt(const glm::vec3& worldTarget) {
    const glm::vec3 dir = worldTarget - position();
    // Squared length: a target within about 1e-6 units gives no usable direction, and the rotation
    // stays as it was.
    if (glm::dot(dir, dir) < 1e-12f) return;
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 up(0, 1, 0);
    // Looking almost straight up or down, f is nearly parallel to +Y and cannot define a sideways
    // axis, so +Z serves as up.
    if (std::abs(glm::dot(f, up)) > 0.9999f) up = glm::vec3(0, 0, 1);
    // quatLookAtLH keeps +Z forward, the convention of every object here.
    setRotation(glm::quatLookAtLH(f, up));
}

GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

std::size_t GameObject::siblingIndex() const {
    // Roots are listed in their scene, other objects in their parent; a detached root reports 0.
    if (!parent_) {
        if (!scene_) return 0;
        const auto& roots = scene_->roots;
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (roots[i].get() == this) return i;
        }
        return 0;
    }
    for (std::size_t i = 0; i < parent_->children_.size(); ++i) {
        if (parent_->children_[i].get() == this) return i;
    }
    return 0;
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

GameObject* GameObject::findPath(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        at = at->findChild(segment);
        // "A/B" looks up A, then continues with "B". An empty path returns this object, and "A/"
        // returns A.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::findDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        // A child's whole subtree is searched before its next sibling; the starting object is not
        // tested.
        if (GameObject* d = c->findDescendant(name)) return d;
    }
    return nullptr;
}

bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    // Starts at the object itself, so it counts as its own descendant; setParent relies on this to
    // refuse self-parenting.
    for (const GameObject* p = this; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

World* GameObject::world() const { return world_; }

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before the world is told, so gameObject() is valid by then.
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    if (world_) world_->componentAdded(c);
    return c;
}

std::unique_ptr<GameObject> GameObject::detach() {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent_) {
        list = &parent_->children_;
    } else if (scene_) {
        list = &scene_->roots;
    }
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    // The pointer is moved out before the erase, which would otherwise destroy this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    list->erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

void GameObject::attachChild(std::unique_ptr<GameObject> child, std::size_t index) {
    child->parent_ = this;
    child->scene_ = nullptr;
    // An index past the end appends.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void GameObject::appendChild(std::unique_ptr<GameObject> child) {
    if (world_) {
        // Inside a world, the world takes over the whole tree instead of a bare link being made.
        world_->adopt(std::move(child), this);
        return;
    }
    attachChild(std::move(child), children_.size());
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    // Moving under one's own descendant would form a loop cut off from the scene.
    if (parent == parent_ || (parent && parent->isDescendantOf(*this))) return;
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    World* w = world_;
    // Placement and scene are read before detach, which clears the links they are found through.
    Scene* fromScene = scene();
    std::unique_ptr<GameObject> self = detach();
    if (!self) return; // a detached root is owned by whoever holds it
    if (parent) {
        parent->attachChild(std::move(self), parent->children_.size());
    } else {
        scene_ = fromScene;
        fromScene->roots.push_back(std::move(self));
    }
    // Position and rotation are restored, but scale is not: under a parent scaled by 2 the object
    // looks twice as big.
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
    }
    // Called last, once the new parent links are in place, because the new ancestors may differ in
    // activity.
    if (w) w->hierarchyActivationChanged(*this);
}

} // namespace rl
