#include "menu/NamedCalls.h"

#include "platform/engine/World.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/Listener.h"

namespace ridgeline {

namespace {

struct Found {
    const rl::ComponentType* type = nullptr;
    rl::Component* component = nullptr;
};

Found find(std::string_view typeName) {
    const rl::ComponentType* type = rl::TypeRegistry::instance().component(typeName);
    if (!type || !rl::World::exists()) return {};
    for (rl::Component* c : rl::world().liveComponents()) {
        if (c && !c->destroyPending() && type->isInstance(*c)) return {type, c};
    }
    return {type, nullptr};
}

std::string callText(std::string_view typeName, std::string_view operation) {
    std::string call(typeName);
    call += '.';
    call += operation;
    return call;
}

} // namespace

rl::Component* findLiveComponent(std::string_view typeName) { return find(typeName).component; }

bool callIfPresent(std::string_view typeName, std::string_view operation) {
    const Found f = find(typeName);
    if (!f.component) return false;
    return rl::invokeBoundCall(f.component->gameObject(), callText(typeName, operation), {}, false).empty();
}

bool callIfPresent(std::string_view typeName, std::string_view operation, std::string_view argument) {
    const Found f = find(typeName);
    if (!f.component) return false;
    return rl::invokeBoundCall(f.component->gameObject(), callText(typeName, operation), argument, true).empty();
}

std::optional<std::string> queryIfPresent(std::string_view typeName, std::string_view operation) {
    const Found f = find(typeName);
    if (!f.component) return std::nullopt;
    for (const rl::Operation* op : f.type->findOperations(operation)) {
        if (!op->params.empty() || op->routine || !op->result) continue;
        return op->invoke(f.type->self(*f.component), nullptr).print();
    }
    return std::nullopt;
}

bool setIntFieldIfPresent(std::string_view typeName, std::string_view field, int value) {
    const Found f = find(typeName);
    if (!f.component) return false;
    const rl::FieldInfo* info = f.type->fields().find(field);
    if (!info || info->type->kind() != rl::ValueKind::Int) return false;
    *static_cast<int*>(info->address(f.type->self(*f.component))) = value;
    return true;
}

} // namespace ridgeline
