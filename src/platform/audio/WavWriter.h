#pragma once
// Writes sound as a 16-bit PCM WAV file so generated clips and mixer output
// can be listened to and measured outside the game.
#include <string>

#include "platform/audio/AudioClip.h"

namespace rl {

// Samples outside [-1, 1] are clamped. False if the file cannot be written.
bool writeWav(const std::string& path, const AudioClip& clip);
bool writeWav(const std::string& path, const float* interleaved, std::size_t frames, int channels,
              int sampleRate = kSampleRate);

} // namespace rl
