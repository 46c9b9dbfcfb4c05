#pragma once
// A call bound in content: "on click, call Type.Operation on this object",
// with at most one argument given as text (converted to the parameter type).
//
//   "onClick": [ { "target": "/Canvas/Menu", "call": "Menu.OpenPanel", "argument": "2" } ]
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/reflect/TypeOf.h"

namespace rl {

// Whether "Type.Operation" names a registered operation that takes the
// argument (or none): an error text, empty when it does.
std::string checkBoundCall(std::string_view call, std::string_view argument, bool hasArgument);

struct Listener {
    static constexpr const char* typeName = "Listener";
    Ref<GameObject> target;
    std::string call;     // "Type.Operation"
    std::string argument; // empty: the operation takes no parameter

    static void reflect(TypeBuilder<Listener>& t) {
        t.field("target", &Listener::target).field("call", &Listener::call).field("argument", &Listener::argument);
        // A misspelt call is a content error, not a button that does nothing.
        t.check([](const Listener& l) { return checkBoundCall(l.call, l.argument, !l.argument.empty()); });
    }
};

// Invokes every listener in order; a listener whose target, type or
// operation is missing logs a line and is skipped.
void invokeListeners(const std::vector<Listener>& listeners);
// One call: "Type.Operation" on `target` with optional argument text.
// Returns an error text, empty on success.
std::string invokeBoundCall(GameObject& target, std::string_view call, std::string_view argument, bool hasArgument);

} // namespace rl
