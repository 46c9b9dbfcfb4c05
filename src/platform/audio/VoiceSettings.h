#pragma once
// How a voice is started: which bus it plays on, how loud, whether it loops,
// how it fades in, and (for world sounds) where it is.
#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/audio/AudioBus.h"
#include "platform/audio/Spatial.h"

namespace rl {

// Handles are never reused, so a stale one simply reports "not playing".
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

struct VoiceSettings {
    AudioBus bus = AudioBus::Sounds;
    float volume = 1.0f; // 0..1, before the bus and master factors
    bool loop = false;
    float fadeInSeconds = 0.0f;
    std::optional<glm::vec3> position{}; // set: a 3D voice heard from the listener
    Attenuation attenuation{};
};

} // namespace rl
