#pragma once
#include <cstdint>

namespace rl {

// Frame clock. Scaled values stand still while timeScale is 0.
// effectScale is a second factor on the scaled clock, kept apart from
// timeScale: the game writes timeScale (pause, end screens) while a view
// effect (slow motion) multiplies it without ever reading or restoring it.
struct Time {
    float timeScale = 1.0f;
    float effectScale = 1.0f;
    float deltaTime = 0.0f;         // scaled (timeScale x effectScale)
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;              // scaled seconds since start
    double unscaledTime = 0.0;
    std::uint64_t frameCount = 0;
};

} // namespace rl
