#pragma once
// Calls into components that this library does not link against (the ad
// facade, the weapons inventory, the quest list), found by their registered
// type name among the live components of the world. When no such component
// lives, or it lacks the operation, nothing happens and nothing is logged:
// the menu works the same with or without those subsystems in the build.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace rl {
class Component;
}

namespace ridgeline {

// The first live component (creation order) of the type registered under
// `typeName`; null when the type is unknown or none lives.
rl::Component* findLiveComponent(std::string_view typeName);

// Calls operation `operation` (no parameters) of that component. False when
// there is no such component or operation.
bool callIfPresent(std::string_view typeName, std::string_view operation);
// The same with one argument given as text, converted to the parameter type
// (an enumeration member by name, a number, a text).
bool callIfPresent(std::string_view typeName, std::string_view operation, std::string_view argument);

// Calls an operation that returns a value, with arguments given as text
// (converted to the parameter types); its printed form, or nothing when there
// is no such component or operation, or an argument does not convert.
std::optional<std::string> queryIfPresent(std::string_view typeName, std::string_view operation,
                                          std::initializer_list<std::string_view> arguments = {});

// The number of elements of a list field of that component.
std::optional<std::size_t> listSizeIfPresent(std::string_view typeName, std::string_view listField);
// Field `member` of record `index` of a list field, in its printed form
// (numbers in decimal, enumerations by member name, texts as they are).
std::optional<std::string> elementFieldIfPresent(std::string_view typeName, std::string_view listField,
                                                 std::size_t index, std::string_view member);

// Sets an integer field of that component; false when there is none.
bool setIntFieldIfPresent(std::string_view typeName, std::string_view field, int value);

} // namespace ridgeline
