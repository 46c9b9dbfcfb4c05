#pragma once
// Percussive building blocks: a pitch-swept thump, a shaped noise burst and a
// ringing partial. Drum kits, gunshots, impacts and footsteps are all mixes of
// these three. Times are in seconds; "decay" is the time for a level to fall
// to 1/e.
#include <cstddef>
#include <vector>

#include "platform/audio/synth/Dsp.h"

namespace rl::synth {

using Mono = std::vector<float>;

// A sine whose pitch glides from startHz to endHz: kicks, body thumps, booms.
struct Thump {
    float startHz = 150.0f;
    float endHz = 50.0f;
    float sweep = 0.05f; // time constant of the glide
    float decay = 0.15f;
    float level = 1.0f;
    float drive = 1.0f; // >1 saturates for a harder punch
};

// Filtered noise with a quick attack and an exponential tail.
struct NoiseBurst {
    float attack = 0.0008f;
    float decay = 0.05f;
    float length = 0.3f; // rendered this long, then cut
    float lowpassHz = 8000.0f;
    float highpassHz = 200.0f;
    float level = 1.0f;
    float brown = 0.0f; // 0 white .. 1 rumbly (integrated) noise
};

// One decaying sine partial: metal rings, bells, clicks.
struct Ring {
    float hz = 1000.0f;
    float decay = 0.1f;
    float level = 1.0f;
};

// Each adds into `out` from frame `start`; the buffer never grows, so
// whatever would fall past its end is dropped.
void addThump(Mono& out, std::size_t start, const Thump& thump);
void addNoise(Mono& out, std::size_t start, const NoiseBurst& burst, Rng& rng);
void addRing(Mono& out, std::size_t start, const Ring& ring);

// Drum kit pieces for the music, each a short mono one-shot.
Mono kickDrum(float pitchHz = 55.0f, float decay = 0.18f);
Mono snareDrum(std::uint32_t seed, float tone = 190.0f);
Mono hiHat(std::uint32_t seed, float decay = 0.025f);
Mono tomDrum(float pitchHz);
Mono shaker(std::uint32_t seed);

} // namespace rl::synth
