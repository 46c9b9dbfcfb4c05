/*
 * Turns times and cutoff frequencies into per-frame values at kRate, and rescales finished buffers
 * to a chosen peak.
 */
#include "platform/audio/synth/Dsp.h"

#include <algorithm>
#include <cmath>

namespace rl::synth {

std::size_t framesFor(double seconds) {
    return seconds > 0.0 ? static_cast<std::size_t>(std::llround(seconds * kRate)) : 0;
}

float decayPerFrame(float seconds) {
    return seconds > 0.0f ? std::exp(-1.0f / (seconds * kRate)) : 0.0f;
}

void OnePole::setCutoff(float hz) {
    // The clamp keeps coeff_ above 0 and below 1, so the filter moves towards its input without
    // overshooting.
    coeff_ = 1.0f - std::exp(-2.0f * kPi * std::clamp(hz, 1.0f, kRate * 0.45f) / kRate);
}

void normalizePeak(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 1e-9f) return;
    const float scale = peak / loudest;
    for (float& s : samples) s *= scale;
}

} // namespace rl::synth
