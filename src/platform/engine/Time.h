#pragma once
#include <cstdint>

namespace rl {

// Frame clock. Scaled values stand still while timeScale is 0.
struct Time {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;         // scaled
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;              // scaled seconds since start
    double unscaledTime = 0.0;
    std::uint64_t frameCount = 0;
};

} // namespace rl
