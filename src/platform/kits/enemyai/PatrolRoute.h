#pragma once
// A patrol route in level content: its children, in order, are the points a
// soldier walks round and round. A soldier with no patrolPoints of its own
// takes, when it first looks about, the nearest route no other soldier has
// taken whose nearest point lies within its routeReach, and starts at that
// point.
//
//   {"name": "Market Round", "components": [{"type": "PatrolRoute"}],
//    "children": [{"name": "1", "position": [10, 0, 40]}, {"name": "2", "position": [22, 0, 40]}]}
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/reflect/ComponentType.h"
#include "platform/render/scene/EnabledRegistry.h"

namespace rl {

class PatrolRoute : public Component {
    RL_COMPONENT(PatrolRoute)
public:
    struct Claim {
        std::vector<Ref<GameObject>> points;
        std::size_t start = 0; // the point nearest to the one who took it
    };

    // Takes the nearest free route of `world` within `reach` of `from`
    // (across the ground) for `walker`; an empty claim when there is none.
    static Claim claimNearest(const World& world, const glm::vec3& from, float reach, const GameObject& walker);

    PatrolRoute() = default;
    PatrolRoute(const PatrolRoute& other) : Component(other) {}
    ~PatrolRoute() override;

    static void reflect(TypeBuilder<PatrolRoute>&) {}

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class EnabledRegistry<PatrolRoute>;
    FreshOnCopy<RegistrySlot> registrySlot_;
    Ref<GameObject> walker_; // who took it
};

} // namespace rl
