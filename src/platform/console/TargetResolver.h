#pragma once
// Console paths (PATH) and members (TARGET), one left-to-right walk:
//
//   /A/B        from the roots (active scene, then kept-alive objects)
//   A/B         the first object named A anywhere (depth first, inactive
//               included), then its child B
//   A//B        the first descendant of A named B, at any depth
//   #N          as a segment: the child (or root) at index N
//   @Type       the first live component of Type (as a path: its object)
//   X:Type      the component of Type on the object X
//   .member     a field of a component or record (last: an operation, for calls)
//   [i]         element i of a list
//
// A reference met on the way is followed where the next step needs an
// object: @WeaponSet.weaponOrder[25]:Weapon.ammo, @Squad.leader/Head.
#include <string>
#include <string_view>

#include "platform/reflect/ValueType.h"

namespace rl {

class World;
class GameObject;
class Component;
class ComponentType;

struct Place {
    enum class Kind { Object, Component, Field, Operation };
    Kind kind = Kind::Object;
    GameObject* object = nullptr;        // the object, or the owner of the component
    Component* component = nullptr;      // Component, Field and Operation
    const ComponentType* type = nullptr; // of `component`
    void* value = nullptr;               // Field: the value's address
    const ValueType* valueType = nullptr;
    std::string member;                  // Field and Operation: the last member name
};

enum class Want { Object, Field, Operation };

struct Lookup {
    Place place;
    std::string missing; // why nothing is there; empty when found
    bool found() const { return missing.empty(); }
};

class TargetResolver {
public:
    explicit TargetResolver(const World& world) : world_(world) {}

    // Walks `text`. Nothing being there (no such object, a null reference, an
    // index past the end) is a Lookup that is not found; text that can never
    // name anything (bad syntax, an unknown type or member, a step that does not
    // fit the value) throws CommandError.
    Lookup locate(std::string_view text, Want want) const;

    // The object at `path`, or null; what reference values parse through.
    GameObject* findObject(std::string_view path) const;
    ObjectResolver objectResolver() const;

private:
    const World& world_;
};

} // namespace rl
