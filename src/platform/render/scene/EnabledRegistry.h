#pragma once
// The active-and-enabled components of one type, across every world, so the
// scene renderer finds what to draw without walking the hierarchy. Components
// join in their enable entry and leave in their disable entry (and their
// destructor, for paths that skip it). Insert and remove are O(1), so
// thousands of renderers can come and go with a scene; the order is not kept.
#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/scene/FreshOnCopy.h"

namespace rl {

// The component's place in its registry; -1 while not registered.
struct RegistrySlot {
    std::ptrdiff_t index = -1;
};

// A registered component that belongs to `world` and is not being destroyed
// (destruction is deferred to the end of the frame, but it no longer shows).
inline bool rendersIn(const Component& c, const World& world) {
    const GameObject& o = c.gameObject();
    return o.world() == &world && !c.destroyPending() && !o.destroyPending();
}

template <class T>
class EnabledRegistry {
public:
    // T has a member `FreshOnCopy<RegistrySlot> registrySlot_` visible to the registry.
    static void add(T& component) {
        RegistrySlot& slot = *component.registrySlot_;
        if (slot.index >= 0) return;
        slot.index = static_cast<std::ptrdiff_t>(list().size());
        list().push_back(&component);
    }
    static void remove(T& component) {
        RegistrySlot& slot = *component.registrySlot_;
        if (slot.index < 0) return;
        std::vector<T*>& l = list();
        T* last = l.back();
        l[static_cast<std::size_t>(slot.index)] = last;
        (*last->registrySlot_).index = slot.index;
        l.pop_back();
        slot.index = -1;
    }
    static const std::vector<T*>& all() { return list(); }
    // One of those in `world` (for the one-per-world kinds), null when none.
    static T* firstIn(const World& world) {
        for (T* c : list()) {
            if (rendersIn(*c, world)) return c;
        }
        return nullptr;
    }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> components;
        return components;
    }
};

} // namespace rl
