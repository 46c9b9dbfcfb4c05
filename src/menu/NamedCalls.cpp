/*
 * Reaches components through type and member names given as text, so callers need not include the
 * component's header. A live instance is looked up first, then reflection runs an operation, reads
 * a list or writes an int field on it. Every public function repeats the search through find(), so
 * nothing is cached between calls, and a missing instance yields null, false or an empty optional.
 */
#include "menu/NamedCalls.h"

#include "platform/engine/World.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/Listener.h"
#include "platform/reflect/RecordType.h"

#include <vector>

namespace ridgeline {

namespace {

struct Found {
    const rl::ComponentType* type = nullptr;
    rl::Component* component = nullptr;
};

// An unknown type name or a missing world leaves both members null, while a known type without a
// live instance returns the type alone. Components waiting for destruction are passed over, and
// among several instances the first in liveComponents() order is taken.
Found find(std::string_view typeName) {
    const rl::ComponentType* type = rl::TypeRegistry::instance().component(typeName);
    if (!type || !rl::World::exists()) return {};
    for (rl::Component* c : rl::world().liveComponents()) {
        if (c && !c->destroyPending() && type->isInstance(*c)) return {type, c};
    }
    return {type, nullptr};
}

// Joins the two names with a dot: "Menu" and "GoToMenuScreen" give "Menu.GoToMenuScreen".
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
    // The call hands back a text, and an empty one counts as success. It is addressed to the game
    // object, which is why the type name has to be part of the call text.
    return rl::invokeBoundCall(f.component->gameObject(), callText(typeName, operation), {}, false).empty();
}

bool callIfPresent(std::string_view typeName, std::string_view operation, std::string_view argument) {
    const Found f = find(typeName);
    if (!f.component) return false;
    return rl::invokeBoundCall(f.component->gameObject(), callText(typeName, operation), argument, true).empty();
}

std::optional<std::string> queryIfPresent(std::string_view typeName, std::string_view operation,
                                          std::initializer_list<std::string_view> arguments) {
    const Found f = find(typeName);
    if (!f.component) return std::nullopt;
    for (const rl::Operation* op : f.type->findOperations(operation)) {
        // Overloads are tried in order. One with another parameter count, a routine, or one
        // without a result is passed over, since there would be no value to print.
        if (op->params.size() != arguments.size() || op->routine || !op->result) continue;
        std::vector<rl::ValueBox> boxes;
        std::vector<void*> args;
        bool converted = true;
        for (std::size_t i = 0; i < arguments.size() && converted; ++i) {
            boxes.emplace_back(*op->params[i]);
            // An empty text from parse means the argument converted. A failure ends this loop, and
            // the next overload starts again with fresh boxes.
            converted = op->params[i]->parse(boxes.back().get(), arguments.begin()[i], nullptr).empty();
            args.push_back(boxes.back().get());
        }
        if (converted) return op->invoke(f.type->self(*f.component), args.data()).print();
    }
    return std::nullopt;
}

namespace {

// The list field's storage and element type, or nulls.
std::pair<void*, const rl::ValueType*> listOf(const Found& f, std::string_view listField) {
    if (!f.component) return {nullptr, nullptr};
    const rl::FieldInfo* info = f.type->fields().find(listField);
    if (!info || info->type->kind() != rl::ValueKind::List) return {nullptr, nullptr};
    return {info->address(f.type->self(*f.component)), info->type};
}

} // namespace

std::optional<std::size_t> listSizeIfPresent(std::string_view typeName, std::string_view listField) {
    const auto [list, type] = listOf(find(typeName), listField);
    if (!list) return std::nullopt;
    return type->size(list);
}

std::optional<std::string> elementFieldIfPresent(std::string_view typeName, std::string_view listField,
                                                 std::size_t index, std::string_view member) {
    const auto [list, type] = listOf(find(typeName), listField);
    // Positions count from 0, so an index equal to the size is already out of range: a list of 3
    // accepts 0 to 2.
    if (!list || index >= type->size(list)) return std::nullopt;
    const rl::RecordType* record = type->elementType()->asRecord();
    const rl::FieldInfo* info = record ? record->fields().find(member) : nullptr;
    if (!info) return std::nullopt;
    return info->type->print(info->address(type->element(list, index)));
}

bool setIntFieldIfPresent(std::string_view typeName, std::string_view field, int value) {
    const Found f = find(typeName);
    if (!f.component) return false;
    const rl::FieldInfo* info = f.type->fields().find(field);
    // The kind must be checked before the cast below, because the field's address carries no type
    // and an int written over another kind would corrupt it.
    if (!info || info->type->kind() != rl::ValueKind::Int) return false;
    *static_cast<int*>(info->address(f.type->self(*f.component))) = value;
    return true;
}

} // namespace ridgeline
