#include "platform/reflect/Listener.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

std::string invokeBoundCall(GameObject& target, std::string_view call, std::string_view argument, bool hasArgument) {
    const auto dot = call.find('.');
    if (dot == std::string_view::npos) return "expected Type.Operation, got '" + std::string(call) + "'";
    const std::string_view typeName = call.substr(0, dot);
    const std::string_view opName = call.substr(dot + 1);
    const ComponentType* type = TypeRegistry::instance().component(typeName);
    if (!type) return "unknown component type '" + std::string(typeName) + "'";
    Component* component = nullptr;
    for (const auto& c : target.components()) {
        if (!c->destroyPending() && type->isInstance(*c)) {
            component = c.get();
            break;
        }
    }
    if (!component) return "'" + target.name() + "' has no " + std::string(typeName);
    for (const Operation* op : type->findOperations(opName)) {
        if (op->params.size() != (hasArgument ? 1u : 0u)) continue;
        void* self = type->self(*component);
        if (!hasArgument) {
            if (op->routine) {
                component->startRoutine(op->makeRoutine(self, nullptr));
            } else {
                op->invoke(self, nullptr);
            }
            return {};
        }
        ValueBox arg(*op->params[0]);
        const std::string error = op->params[0]->parse(arg.get(), argument, [&](std::string_view path) {
            return World::exists() ? World::current().find(path) : nullptr;
        });
        if (!error.empty()) continue; // another overload may take it
        void* args[] = {arg.get()};
        if (op->routine) {
            component->startRoutine(op->makeRoutine(self, args));
        } else {
            op->invoke(self, args);
        }
        return {};
    }
    return std::string(typeName) + " has no operation '" + std::string(opName) + "' taking " +
           (hasArgument ? "that argument" : "no arguments");
}

void invokeListeners(const std::vector<Listener>& listeners) {
    // Copy: a listener may change the list it came from (a scene load, a rebuild).
    const std::vector<Listener> calls = listeners;
    for (const Listener& l : calls) {
        GameObject* target = l.target.get();
        if (!target) {
            logLine("listener skipped: its target is gone (" + l.call + ")");
            continue;
        }
        const std::string error = invokeBoundCall(*target, l.call, l.argument, !l.argument.empty());
        if (!error.empty()) logLine("listener failed: " + error);
    }
}

} // namespace rl
