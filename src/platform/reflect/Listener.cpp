/*
 * Resolves calls bound in content as text, in the form Type.Operation, against the type registry.
 * checkBoundCall tests the text without a target object, while invokeBoundCall finds a live
 * component on the target and runs the operation on it. Both go through the overloads in the
 * registry's order and take the first that fits. invokeListeners runs a whole list and logs each
 * failure, so one bad listener does not stop the next.
 */
#include "platform/reflect/Listener.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

namespace {

// Splits at the first dot, so "Menu.OpenPanel" gives the type Menu and the operation OpenPanel.
// opName is a view into the caller's text and lives no longer than it. A null result comes with an
// error text.
const ComponentType* boundType(std::string_view call, std::string_view& opName, std::string& error) {
    const auto dot = call.find('.');
    if (dot == std::string_view::npos) {
        error = "expected Type.Operation, got '" + std::string(call) + "'";
        return nullptr;
    }
    const std::string_view typeName = call.substr(0, dot);
    opName = call.substr(dot + 1);
    const ComponentType* type = TypeRegistry::instance().component(typeName);
    if (!type) error = "unknown component type '" + std::string(typeName) + "'";
    return type;
}

// Expects a call that boundType has already accepted, so the dot is there.
std::string noOperation(std::string_view call, bool hasArgument) {
    const auto dot = call.find('.');
    return std::string(call.substr(0, dot)) + " has no operation '" + std::string(call.substr(dot + 1)) + "' taking " +
           (hasArgument ? "that argument" : "no arguments");
}

} // namespace

std::string checkBoundCall(std::string_view call, std::string_view argument, bool hasArgument) {
    std::string_view opName;
    std::string error;
    const ComponentType* type = boundType(call, opName, error);
    if (!type) return error;
    for (const Operation* op : type->findOperations(opName)) {
        // Without an argument a slider's or input field's listener passes the
        // event's value, so one parameter is fine there too.
        if (!hasArgument && op->params.size() <= 1) return {};
        if (op->params.size() != 1) continue;
        // Object arguments resolve only in a running scene; everything else converts now.
        const ValueKind kind = op->params[0]->kind();
        if (kind == ValueKind::ObjectRef || kind == ValueKind::ComponentRef) return {};
        // The value is converted only to see whether it can be; the result is dropped. A failed
        // conversion moves on to the next overload.
        ValueBox arg(*op->params[0]);
        if (op->params[0]->parse(arg.get(), argument, {}).empty()) return {};
    }
    return noOperation(call, hasArgument);
}

std::string invokeBoundCall(GameObject& target, std::string_view call, std::string_view argument, bool hasArgument) {
    std::string_view opName;
    std::string error;
    const ComponentType* type = boundType(call, opName, error);
    if (!type) return error;
    const std::string_view typeName = type->name();
    Component* component = nullptr;
    // The first matching component wins; those already marked for destruction are passed over.
    for (const auto& c : target.components()) {
        if (!c->destroyPending() && type->isInstance(*c)) {
            component = c.get();
            break;
        }
    }
    if (!component) return "'" + target.name() + "' has no " + std::string(typeName);
    for (const Operation* op : type->findOperations(opName)) {
        // Stricter than checkBoundCall: without an argument, an operation with one parameter
        // passes there but is not run here.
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
        // A new box for each overload, since its type follows that overload's parameter.
        ValueBox arg(*op->params[0]);
        // Unlike the check at load time, object paths can be looked up here, provided a World
        // exists.
        const std::string parseError = op->params[0]->parse(arg.get(), argument, [&](std::string_view path) {
            return World::exists() ? World::current().find(path) : nullptr;
        });
        if (!parseError.empty()) continue; // another overload may take it
        void* args[] = {arg.get()};
        if (op->routine) {
            component->startRoutine(op->makeRoutine(self, args));
        } else {
            op->invoke(self, args);
        }
        return {};
    }
    return noOperation(call, hasArgument);
}

void invokeListeners(const std::vector<Listener>& listeners) {
    // Copy: a listener may change the list it came from (a scene load, a rebuild).
    const std::vector<Listener> calls = listeners;
    for (const Listener& l : calls) {
        // Asked for at this listener's turn, after the earlier ones have run and may have
        // destroyed the object.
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
