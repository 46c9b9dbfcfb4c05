#include "platform/audio/AudioClip.h"

#include <stdexcept>

namespace rl {

AudioClip::AudioClip(std::vector<float> interleaved, int channels, int sampleRate)
    : samples_(std::move(interleaved)), channels_(channels), sampleRate_(sampleRate) {
    if (channels_ != 1 && channels_ != 2) {
        throw std::invalid_argument("AudioClip: channel count must be 1 or 2");
    }
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
        throw std::invalid_argument("AudioClip: sample count is not a whole number of frames");
    }
    if (sampleRate_ <= 0) {
        throw std::invalid_argument("AudioClip: sample rate must be positive");
    }
}

ClipPtr makeClip(std::vector<float> interleaved, int channels, int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(interleaved), channels, sampleRate);
}

} // namespace rl
