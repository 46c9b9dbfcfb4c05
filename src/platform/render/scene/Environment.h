#pragma once
// Sky and fog of a scene, one per scene (the first created wins; without one
// the renderer's defaults apply).
//
//   { "type": "Environment", "skyZenith": "#3A6BC4", "skyHorizon": "#BCD3EA",
//     "skyGround": "#57524A", "fog": "Linear", "fogColor": "#BCD3EA",
//     "fogStart": 40, "fogEnd": 220, "cloudCover": 0.4, "cloudColor": "#F4F4F6",
//     "haze": 0.5 }
//
// The fog colour should be the sky's horizon colour: distant ground then
// fades into the sky instead of standing out against it.
#include <cstdint>

#include "platform/engine/Color.h"
#include "platform/reflect/ComponentType.h"
#include "platform/render/FrameSettings.h"
#include "platform/render/scene/EnabledRegistry.h"

namespace rl {

class World;

RL_ENUM(FogMode, {{"None", FogMode::None}, {"Linear", FogMode::Linear}, {"Exponential", FogMode::Exponential}})

class Environment final : public Component {
    RL_COMPONENT(Environment)
public:
    Color skyZenith{0.22f, 0.42f, 0.78f, 1.0f};
    Color skyHorizon{0.72f, 0.82f, 0.92f, 1.0f};
    Color skyGround{0.34f, 0.32f, 0.29f, 1.0f};
    FogMode fog = FogMode::Linear;
    Color fogColor{0.72f, 0.80f, 0.88f, 1.0f};
    float fogStart = 60.0f;
    float fogEnd = 400.0f;
    float fogDensity = 0.01f; // exponential fog only
    float cloudCover = 0.0f;   // 0 clear .. 1 overcast, drifting on the wind
    Color cloudColor{0.96f, 0.96f, 0.98f, 1.0f};
    float haze = 0.0f;         // 0 none .. 1 a thick band of horizon colour along the horizon

    Environment() = default;
    Environment(const Environment& other) = default;
    ~Environment() override;

    static Environment* active(const World& world);

    static void reflect(TypeBuilder<Environment>& t);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class EnabledRegistry<Environment>;
    FreshOnCopy<RegistrySlot> registrySlot_;
    FreshOnCopy<std::uint64_t> creationOrder_;
};

} // namespace rl
