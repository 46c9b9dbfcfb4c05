#pragma once
// Every voice belongs to one bus; each bus has its own volume factor so the
// settings screen can turn music, world sounds and interface sounds up or
// down independently.
#include <cstddef>

namespace rl {

enum class AudioBus { Music, Sounds, Ui };

inline constexpr std::size_t kAudioBusCount = 3;

constexpr std::size_t busIndex(AudioBus bus) { return static_cast<std::size_t>(bus); }

} // namespace rl
