#pragma once
// The searches behind console paths. Unlike World::find, every search here
// sees inactive objects too: scripts read hidden panels as often as shown ones.
#include <cstddef>
#include <optional>
#include <string_view>

namespace rl {

class World;
class GameObject;
class Component;
class ComponentType;

namespace search {

// "#N" as a path segment: the index N; nullopt for any other text.
std::optional<std::size_t> segmentIndex(std::string_view segment);

// The first root (active scene's, then kept-alive) with that name.
GameObject* rootNamed(const World& world, std::string_view name);
// The first object with that name, depth first through the roots in order.
GameObject* anywhere(const World& world, std::string_view name);
// The object of the first live component of `type` (creation order), skipping
// ones whose destruction is pending.
Component* firstLive(const World& world, const ComponentType& type);
// The first component of `type` on the object itself.
Component* componentOn(const GameObject& object, const ComponentType& type);
// The registered type of a component; null for unregistered classes.
const ComponentType* typeOf(const Component& component);
// The live component whose concrete address is `target` (what a component
// reference holds); null when none is.
Component* liveComponentAt(const World& world, const void* target);

} // namespace search
} // namespace rl
