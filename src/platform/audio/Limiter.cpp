/*
 * Tracks the peak of both channels in one envelope and scales each frame by ceiling / envelope
 * while that is over the ceiling, so the stereo balance holds.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace rl {

// At 44100 Hz and 0.15 s the release spans 6615 frames, in which the envelope falls to about 37
// percent.
Limiter::Limiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(ceiling),
      releasePerFrame_(std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::process(float* samples, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = samples[2 * i];
        float& right = samples[2 * i + 1];
        // A broken clip must not poison the output with NaN.
        if (!std::isfinite(left)) left = 0.0f;
        if (!std::isfinite(right)) right = 0.0f;
        const float peak = std::max(std::fabs(left), std::fabs(right));
        envelope_ = std::max(peak, envelope_ * releasePerFrame_);
        if (envelope_ > ceiling_) {
            // An envelope of 1.96 against a ceiling of 0.98 gives a gain of 0.5.
            const float gain = ceiling_ / envelope_;
            left = std::clamp(left * gain, -ceiling_, ceiling_);
            right = std::clamp(right * gain, -ceiling_, ceiling_);
        }
    }
}

float Limiter::currentGain() const {
    return envelope_ > ceiling_ ? ceiling_ / envelope_ : 1.0f;
}

} // namespace rl
