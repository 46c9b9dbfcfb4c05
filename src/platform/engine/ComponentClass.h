#pragma once
// What the engine needs to know about a concrete component type. The
// reflection layer implements it for every registered type; the engine uses
// it to copy components, remap their references and start routines by name.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace rl {

class Component;

class ComponentClass {
public:
    virtual ~ComponentClass() = default;
    virtual std::string_view name() const = 0;
    virtual std::unique_ptr<Component> clone(const Component& original) const = 0;
    // Calls `visit` for every registered reference field (lists and records included).
    virtual void visitReferences(Component& component, const std::function<void(RefBase&)>& visit) const = 0;
    // The routine of a registered operation with no parameters that returns a
    // Routine; an invalid Routine when there is none.
    virtual Routine makeRoutine(Component& component, std::string_view operation) const = 0;
    // Calls a registered operation with no parameters; false when there is none.
    virtual bool callOperation(Component& component, std::string_view operation) const = 0;
};

} // namespace rl
