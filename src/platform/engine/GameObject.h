#pragma once
// A named node of a scene: ordered children, an active-self flag, a transform,
// a tag, a layer (0-31) and components.
//
// An object is active in the hierarchy only when it and every ancestor are
// active. Objects are owned by their parent (or their scene, for roots);
// everyone else holds a Ref<GameObject>, which reads null after destruction.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace rl {

class World;
struct Scene;

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer & 31; }
    const LifeTokenPtr& lifeToken() const { return life_; }

    // Activation.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Placement. The transform holds local values; world values are derived.
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    glm::mat4 worldMatrix() const;
    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 lossyScale() const;
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    void lookAt(const glm::vec3& worldTarget);

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const;
    std::size_t siblingIndex() const;
    // Direct children only, active or not.
    GameObject* findChild(std::string_view name) const;
    // "A/B/C" walks children from here (active or not).
    GameObject* findPath(std::string_view path) const;
    // First descendant with that name, depth first.
    GameObject* findDescendant(std::string_view name) const;
    bool isDescendantOf(const GameObject& ancestor) const;
    // Moves this object under `parent` (nullptr: a root of its scene).
    // keepWorld keeps its world placement, otherwise its local values.
    void setParent(GameObject* parent, bool keepWorld = false);
    // Appends a detached tree as the last child (installing it when this object is in a world).
    void appendChild(std::unique_ptr<GameObject> child);
    // Scene the object belongs to (its root's), null while detached.
    Scene* scene() const;
    World* world() const;
    bool destroyPending() const { return destroyPending_; }

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) return t;
        }
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && world()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& c : children_) {
            if (!includeInactive && !c->activeSelf_) continue;
            if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }

private:
    friend class World;

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending()) out.push_back(t);
        }
        for (const auto& c : children_) {
            if (includeInactive || c->activeSelf_) c->collectInChildren<T>(out, includeInactive);
        }
    }
    std::unique_ptr<GameObject> detach();
    void attachChild(std::unique_ptr<GameObject> child, std::size_t index);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // cached; true only while installed in a world
    bool destroyPending_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr; // set on roots only
    World* world_ = nullptr; // set while installed
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeTokenPtr life_;
};

} // namespace rl
