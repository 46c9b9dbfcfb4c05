#pragma once
// A component of another subsystem reached through what its type registers
// (its name, fields and operations) instead of its header. The menu's
// screen-population component UpdateUI includes the inventory and quest
// headers to forward to them, so these libraries reach back to it, and to the
// ad facade, by registered name; the console reaches every component the same way.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class RegisteredComponent {
public:
    RegisteredComponent() = default;

    // The first live component of the type registered as `typeName`, in
    // creation order: what that type's `instance` holds. Empty when the type
    // is not registered or no such component lives.
    static RegisteredComponent firstLive(std::string_view typeName);

    explicit operator bool() const { return component_.get() != nullptr; }
    rl::Component* get() const { return component_.get(); }

    // The object a Ref<GameObject> field refers to; null when the field is
    // unset, absent or of another type.
    rl::GameObject* objectField(std::string_view field) const;
    // The component a Ref<T> field refers to, under the same rules.
    template <class T>
    T* componentField(std::string_view field) const {
        auto* ref = static_cast<rl::Ref<T>*>(fieldAddress(field, rl::valueTypeOf<rl::Ref<T>>()));
        return ref ? ref->get() : nullptr;
    }
    // Calls an operation without parameters; false when there is none (or no component).
    bool call(std::string_view operation) const;

private:
    RegisteredComponent(rl::Component& component, const rl::ComponentType& type) : component_(component), type_(&type) {}
    void* fieldAddress(std::string_view field, const rl::ValueType& expected) const;

    rl::Ref<rl::Component> component_;
    const rl::ComponentType* type_ = nullptr;
};

} // namespace ridgeline
