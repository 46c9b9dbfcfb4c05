#pragma once
// Small helpers shared by the mixer tests: clips with known sample values and
// a way to pull rendered frames out of a mixer.
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace rl::test {

// A mono clip holding one value: its mixed output is the voice's gain times that value.
inline ClipPtr constantClip(float value, std::size_t frames = 44100) {
    return makeClip(std::vector<float>(frames, value), 1);
}

// A mono clip whose frame i holds 0.5 * i / frames: shows where the play
// cursor is, and stays below the limiter's ceiling.
inline ClipPtr rampClip(std::size_t frames) {
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) samples[i] = 0.5f * static_cast<float>(i) / static_cast<float>(frames);
    return makeClip(std::move(samples), 1);
}

// Mixes `frames` frames in blocks of `block` and returns the interleaved stereo.
inline std::vector<float> render(Mixer& mixer, int frames, int block = 512) {
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    for (int done = 0; done < frames; done += block) {
        const int n = std::min(block, frames - done);
        mixer.mix(out.data() + 2 * done, n);
    }
    return out;
}

inline float leftAt(const std::vector<float>& stereo, std::size_t frame) { return stereo[2 * frame]; }

} // namespace rl::test
