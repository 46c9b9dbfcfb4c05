#pragma once
// The scene's sun: one directional light shining along its object's forward
// (+Z). With several active lights the one created first is used; without
// one the renderer's default sun and ambient apply.
//
//   { "name": "Sun", "rotation": [50, -30, 0],
//     "components": [ { "type": "Light", "color": "#FFF2DD", "intensity": 1.1,
//                       "ambientColor": "#8490A0" } ] }
#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/reflect/ComponentType.h"
#include "platform/render/scene/EnabledRegistry.h"

namespace rl {

class World;

class Light final : public Component {
    RL_COMPONENT(Light)
public:
    Color color{1.0f, 0.95f, 0.85f, 1.0f};
    float intensity = 1.0f;
    Color ambientColor{0.50f, 0.53f, 0.58f, 1.0f};

    Light() = default;
    Light(const Light& other) = default;
    ~Light() override;

    // The light of a world's frame, null when it has none.
    static Light* active(const World& world);

    static void reflect(TypeBuilder<Light>& t);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class EnabledRegistry<Light>;
    FreshOnCopy<RegistrySlot> registrySlot_;
    FreshOnCopy<std::uint64_t> creationOrder_;
};

} // namespace rl
