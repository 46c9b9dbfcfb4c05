/*
 * Finds objects by walking the world's roots and components by walking either its live list or one
 * object's own list. The searches return the first match in list order and null when there is
 * none. Those over the live list share one filter, which drops components that are about to go.
 */
#include "platform/console/ObjectSearch.h"

#include <charconv>

#include "platform/engine/World.h"
#include "platform/reflect/ComponentType.h"

namespace rl::search {

namespace {

// A component also counts as gone when only its object is marked for destruction.
bool usable(const Component* c) { return c && !c->destroyPending() && !c->gameObject().destroyPending(); }

} // namespace

std::optional<std::size_t> segmentIndex(std::string_view segment) {
    if (segment.size() < 2 || segment[0] != '#') return std::nullopt;
    std::size_t n = 0;
    const char* end = segment.data() + segment.size();
    auto r = std::from_chars(segment.data() + 1, end, n);
    // The number has to fill the rest of the segment: "#12" gives 12, while "#3a", "#-1" and a
    // number too large for size_t give nullopt.
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return n;
}

GameObject* rootNamed(const World& world, std::string_view name) {
    for (GameObject* root : world.roots()) {
        if (root->name() == name) return root;
    }
    return nullptr;
}

GameObject* anywhere(const World& world, std::string_view name) {
    for (GameObject* root : world.roots()) {
        if (root->name() == name) return root;
        // Each root's subtree is searched before the next root, so a deep match under the first
        // root wins over a second root of that name.
        if (GameObject* found = root->findDescendant(name)) return found;
    }
    return nullptr;
}

Component* firstLive(const World& world, const ComponentType& type) {
    for (Component* c : world.liveComponents()) {
        if (usable(c) && type.isInstance(*c)) return c;
    }
    return nullptr;
}

Component* componentOn(const GameObject& object, const ComponentType& type) {
    for (const auto& c : object.components()) {
        if (!c->destroyPending() && type.isInstance(*c)) return c.get();
    }
    return nullptr;
}

const ComponentType* typeOf(const Component& component) {
    return dynamic_cast<const ComponentType*>(&component.componentClass());
}

Component* liveComponentAt(const World& world, const void* target) {
    if (!target) return nullptr;
    for (Component* c : world.liveComponents()) {
        if (!usable(c)) continue;
        const ComponentType* type = typeOf(*c);
        // Compares the address from self(), since a Component pointer may differ from the address
        // of the concrete object.
        if (type && type->self(*c) == target) return c;
    }
    return nullptr;
}

} // namespace rl::search
