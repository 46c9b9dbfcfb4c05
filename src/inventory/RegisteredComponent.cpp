/*
 * Finds a live component by its registered type name and reaches its fields and operations through
 * the reflection data.
 */
#include "inventory/RegisteredComponent.h"

#include "platform/engine/World.h"

namespace ridgeline {

RegisteredComponent RegisteredComponent::firstLive(std::string_view typeName) {
    const rl::ComponentType* type = rl::TypeRegistry::instance().component(typeName);
    if (!type || !rl::World::exists()) return {};
    for (rl::Component* c : rl::world().liveComponents()) {
        // Components already marked for destruction are passed over, so a dying one is not picked.
        if (c && !c->destroyPending() && type->isInstance(*c)) return RegisteredComponent(*c, *type);
    }
    return {};
}

void* RegisteredComponent::fieldAddress(std::string_view field, const rl::ValueType& expected) const {
    rl::Component* c = component_.get();
    if (!c) return nullptr;
    const rl::FieldInfo* info = type_->fields().find(field);
    // Type descriptors are compared by address; a mismatch gives null instead of memory read as
    // the wrong type.
    if (!info || info->type != &expected) return nullptr;
    return info->address(type_->self(*c));
}

rl::GameObject* RegisteredComponent::objectField(std::string_view field) const {
    return componentField<rl::GameObject>(field);
}

bool RegisteredComponent::call(std::string_view operation) const {
    rl::Component* c = component_.get();
    // False when the component is gone.
    return c && type_->callOperation(*c, operation);
}

} // namespace ridgeline
