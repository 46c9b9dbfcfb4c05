/*
 * Looks up operations and component types by name with linear searches. Calls by name consider
 * operations without parameters; those with parameters are found through findOperations().
 */
#include "platform/reflect/ComponentType.h"

#include "platform/engine/Log.h"

namespace rl {

// Overloads share a name, so several may match. The pointers lead into operations_ and hold while
// that list is unchanged.
std::vector<const Operation*> ComponentType::findOperations(std::string_view name) const {
    std::vector<const Operation*> out;
    for (const auto& op : operations_) {
        if (op.name == name) out.push_back(&op);
    }
    return out;
}

Routine ComponentType::makeRoutine(Component& c, std::string_view operation) const {
    for (const auto& op : operations_) {
        if (op.name == operation && op.routine && op.params.empty()) return op.makeRoutine(self(c), nullptr);
    }
    // No match gives a default-constructed Routine.
    return Routine();
}

bool ComponentType::callOperation(Component& c, std::string_view operation) const {
    for (const auto& op : operations_) {
        if (op.name != operation || !op.params.empty()) continue;
        if (op.routine) {
            // A routine is handed to the component to run, while a plain operation runs to its end
            // here.
            c.startRoutine(op.makeRoutine(self(c), nullptr));
        } else {
            op.invoke(self(c), nullptr);
        }
        return true;
    }
    return false;
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::add(const ComponentType& type) {
    // The first registration of a name wins; a later one is logged and dropped.
    if (component(type.name())) {
        logLine("component type registered twice: " + std::string(type.name()));
        return;
    }
    components_.push_back(&type);
}

const ComponentType* TypeRegistry::component(std::string_view name) const {
    for (const ComponentType* t : components_) {
        if (t->name() == name) return t;
    }
    return nullptr;
}

} // namespace rl
