/*
 * Passes an event's value to the listeners bound in content. Both public overloads feed one
 * template, which offers the value to callWithKind() as a typed pointer and falls back to
 * invokeBoundCall() with the value printed as text. Each listener is handled on its own, so a
 * missing target or a failed call is logged and the next one still runs.
 */
#include "platform/ui/UiCallbacks.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/BasicTypes.h"
#include "platform/reflect/ComponentType.h"

namespace rl::ui {
namespace {

// Calls an operation of `call` that takes exactly one parameter of `kind`;
// false when the target has no such operation.
bool callWithKind(GameObject& target, std::string_view call, ValueKind kind, void* value) {
    // The first dot splits the type from the operation. Without one the result is false, which
    // sends the caller on to the text route.
    const auto dot = call.find('.');
    if (dot == std::string_view::npos) return false;
    const ComponentType* type = TypeRegistry::instance().component(call.substr(0, dot));
    if (!type) return false;
    Component* component = nullptr;
    for (const auto& c : target.components()) {
        // A component awaiting destruction is passed over, so a live one of the same type further
        // on gets the call.
        if (!c->destroyPending() && type->isInstance(*c)) {
            component = c.get();
            break;
        }
    }
    if (!component) return false;
    for (const Operation* op : type->findOperations(call.substr(dot + 1))) {
        // The value travels as an untyped pointer, so the kind must match exactly before it is
        // handed over.
        if (op->params.size() != 1 || op->params[0]->kind() != kind) continue;
        void* args[] = {value};
        void* self = type->self(*component);
        if (op->routine) {
            component->startRoutine(op->makeRoutine(self, args));
        } else {
            op->invoke(self, args);
        }
        return true;
    }
    return false;
}

template <class T>
void invokeWithValue(const std::vector<Listener>& listeners, T value, ValueKind kind, const std::string& text) {
    const std::vector<Listener> calls = listeners; // a listener may change the list
    for (const Listener& l : calls) {
        GameObject* target = l.target.get();
        if (!target) {
            logLine("listener skipped: its target is gone (" + l.call + ")");
            continue;
        }
        std::string error;
        if (!l.argument.empty()) {
            error = invokeBoundCall(*target, l.call, l.argument, true);
        } else if (!callWithKind(*target, l.call, kind, &value)) {
            error = invokeBoundCall(*target, l.call, text, true);
            // When both text and bare calls fail, the error from the text call is the one logged.
            if (!error.empty() && invokeBoundCall(*target, l.call, {}, false).empty()) error.clear();
        }
        if (!error.empty()) logLine("listener failed: " + error);
    }
}

} // namespace

void invokeListenersWithValue(const std::vector<Listener>& listeners, float value) {
    invokeWithValue(listeners, value, ValueKind::Float, printFloat(value));
}

void invokeListenersWithValue(const std::vector<Listener>& listeners, const std::string& value) {
    invokeWithValue(listeners, value, ValueKind::String, value);
}

} // namespace rl::ui
