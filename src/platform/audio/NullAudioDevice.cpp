/*
 * Pulls the mixer by elapsed time instead of from a sound card, discarding the samples after
 * noting their peak.
 */
#include "platform/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Mixer.h"

namespace rl {

NullAudioDevice::NullAudioDevice(Mixer& mixer)
    : mixer_(mixer), scratch_(2 * static_cast<std::size_t>(kChunkFrames)) {}

void NullAudioDevice::advance(double seconds) {
    if (!(seconds > 0.0)) return;
    pendingFrames_ += seconds * mixer_.sampleRate();
    // The small bias keeps 1/60 s steps from landing a hair under 735 frames.
    auto frames = static_cast<std::int64_t>(std::floor(pendingFrames_ + 1e-6));
    // The bias can round up past what is pending, which would leave a tiny negative remainder.
    pendingFrames_ = std::max(0.0, pendingFrames_ - static_cast<double>(frames));
    lastPeak_ = 0.0f;
    // For example, 2205 frames go as 1024, 1024 and 157, because the scratch buffer holds 1024.
    while (frames > 0) {
        const int chunk = static_cast<int>(std::min<std::int64_t>(frames, kChunkFrames));
        mixer_.mix(scratch_.data(), chunk);
        for (int i = 0; i < 2 * chunk; ++i) lastPeak_ = std::max(lastPeak_, std::fabs(scratch_[i]));
        frames -= chunk;
        framesMixed_ += chunk;
    }
}

} // namespace rl
