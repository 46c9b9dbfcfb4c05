#pragma once
// A registered operation: a member function callable by name from content
// (button listeners, animation events), timed calls and the console.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/reflect/ValueType.h"

namespace rl {

struct Operation {
    std::string name;
    std::vector<const ValueType*> params;
    const ValueType* result = nullptr; // null for void and for routines
    bool routine = false;
    // `args` point at values of the parameter types. The result box is empty for void.
    std::function<ValueBox(void* self, void* const* args)> invoke;
    std::function<Routine(void* self, void* const* args)> makeRoutine;
};

} // namespace rl
