/*
 * Builds closures that test an already loaded value, passed as an untyped pointer, and return an
 * error text or an empty string. withinRange picks the closure once from the kind of the type, so
 * the cast inside it holds only for values of that type. existingScene asks the content folder
 * first and the running World second.
 */
#include "platform/reflect/FieldRules.h"

#include <filesystem>
#include <stdexcept>

#include <glm/glm.hpp>

#include "platform/engine/World.h"
#include "platform/reflect/BasicTypes.h"
#include "platform/reflect/LoadContext.h"
#include "platform/reflect/ValueType.h"

namespace rl {

namespace {

std::string number(double v) { return printFloat(static_cast<float>(v)); }

template <int N>
std::string vectorWithin(const float* v, double lo, double hi) {
    for (int i = 0; i < N; ++i) {
        if (v[i] < lo || v[i] > hi) return "each number from " + number(lo) + " to " + number(hi);
    }
    return {};
}

} // namespace

// Both bounds are inclusive: with 1 and 512, the values 1 and 512 pass and 513 fails.
ValueCheck withinRange(const ValueType& type, double lo, double hi) {
    const std::string range = "from " + number(lo) + " to " + number(hi);
    switch (type.kind()) {
    case ValueKind::Int:
        return [=](const void* v, const LoadContext&) {
            const int n = *static_cast<const int*>(v);
            return n < lo || n > hi ? "expected an integer " + range : std::string();
        };
    case ValueKind::Float:
        return [=](const void* v, const LoadContext&) {
            const float f = *static_cast<const float*>(v);
            return f < lo || f > hi ? "expected a number " + range : std::string();
        };
    case ValueKind::Vec2:
        return [=](const void* v, const LoadContext&) { return vectorWithin<2>(&(*static_cast<const glm::vec2*>(v))[0], lo, hi); };
    case ValueKind::Vec3:
        return [=](const void* v, const LoadContext&) { return vectorWithin<3>(&(*static_cast<const glm::vec3*>(v))[0], lo, hi); };
    case ValueKind::Vec4:
        return [=](const void* v, const LoadContext&) { return vectorWithin<4>(&(*static_cast<const glm::vec4*>(v))[0], lo, hi); };
    case ValueKind::List:
        // Keeps a reference to the type to ask it for the length, so the ValueType must outlive
        // the returned check.
        return [=, &type](const void* v, const LoadContext&) {
            const std::size_t n = type.size(v);
            return n < lo || n > hi ? "expected " + range + " elements, got " + std::to_string(n) : std::string();
        };
    default:
        // Thrown while the rule is being built, not when a value is checked.
        throw std::logic_error("within() applies to numbers, vectors and lists, not " + type.name());
    }
}

ValueCheck existingScene() {
    return [](const void* v, const LoadContext& ctx) {
        const std::string& name = *static_cast<const std::string*>(v);
        namespace fs = std::filesystem;
        std::error_code ec;
        // The name becomes part of a path, so a slash is refused and the lookup stays directly in
        // the scenes folder.
        const bool plain = !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
        // With the error code argument, a file system error counts as no such file instead of
        // throwing.
        if (plain && fs::is_regular_file(fs::path(ctx.contentRoot()) / "scenes" / (name + ".json"), ec)) return std::string();
        // Scenes may also be registered by code (tools, tests).
        if (plain && World::exists() && World::current().hasScene(name)) return std::string();
        return "expected the name of a scene in " + ctx.contentRoot() + "/scenes, got '" + name + "'";
    };
}

} // namespace rl
