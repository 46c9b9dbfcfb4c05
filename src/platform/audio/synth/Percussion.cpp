/*
 * Synthesises drum hits from three building blocks: a sine with falling pitch, filtered noise and
 * a decaying steady tone. Each block adds into a buffer the caller has already sized, and stops at
 * its end instead of growing it. The drum functions size a buffer, layer blocks from frame 0 and
 * return the sum without normalising, so their peaks follow from the levels given here. Noise
 * comes from seeded generators, so the same arguments give the same hit.
 */
#include "platform/audio/synth/Percussion.h"

#include <algorithm>
#include <cmath>

namespace rl::synth {

namespace {
// A 1 ms rise so no hit starts with a jump (that would click).
constexpr float kRiseSeconds = 0.001f;
} // namespace

void addThump(Mono& out, std::size_t start, const Thump& t) {
    // A start at or past the end gives zero frames. Seven decay times bring the level down to
    // e^-7, about a thousandth, where stopping is inaudible.
    const std::size_t frames = std::min(out.size() - std::min(out.size(), start), framesFor(t.decay * 7.0f));
    const float glide = decayPerFrame(t.sweep);
    const float fall = decayPerFrame(t.decay);
    const float rise = 1.0f / std::max(1.0f, kRiseSeconds * kRate);
    float pitchOffset = t.startHz - t.endHz;
    float level = t.level;
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const float attack = std::min(1.0f, static_cast<float>(i) * rise);
        float s = sine(phase) * level * attack;
        // Dividing by softClip(drive) maps a full-scale sample back to 1, so drive thickens the
        // tone without raising the peak. As the level decays, the distortion fades with it.
        if (t.drive > 1.0f) s = softClip(s * t.drive) / softClip(t.drive);
        out[start + i] += s;
        // Only the offset above endHz decays. A kick going from 150 to 50 Hz with a 0.02 s sweep
        // is at about 87 Hz after 0.02 s.
        phase += (t.endHz + pitchOffset) / kRate;
        pitchOffset *= glide;
        level *= fall;
    }
}

void addNoise(Mono& out, std::size_t start, const NoiseBurst& b, Rng& rng) {
    const std::size_t frames = std::min(out.size() - std::min(out.size(), start), framesFor(b.length));
    // Two poles each way: 12 dB/octave keeps rumble out of a crack and hiss out of a boom.
    OnePole low1(b.lowpassHz), low2(b.lowpassHz), high1(b.highpassHz), high2(b.highpassHz);
    const float fall = decayPerFrame(b.decay);
    const float rise = 1.0f / std::max(1.0f, b.attack * kRate);
    float brownState = 0.0f;
    float level = b.level;
    for (std::size_t i = 0; i < frames; ++i) {
        // One draw per frame written, so a burst cut short by the buffer also shifts the random
        // sequence for whatever uses the same rng next.
        const float white = rng.bipolar();
        brownState = brownState * 0.995f + white * 0.1f;
        // brown blends the two sources: 0 is plain white noise, 1 only the leaky running sum,
        // which is weighted towards low frequencies.
        const float noise = white * (1.0f - b.brown) + brownState * 3.0f * b.brown;
        const float filtered = high2.highpass(high1.highpass(low2.lowpass(low1.lowpass(noise))));
        const float attack = std::min(1.0f, static_cast<float>(i) * rise);
        out[start + i] += filtered * level * attack;
        // The decay waits until the rise is complete, so a slow attack still reaches the full
        // level.
        if (static_cast<float>(i) * rise >= 1.0f) level *= fall;
    }
}

void addRing(Mono& out, std::size_t start, const Ring& r) {
    const std::size_t frames = std::min(out.size() - std::min(out.size(), start), framesFor(r.decay * 7.0f));
    const float fall = decayPerFrame(r.decay);
    const float rise = 1.0f / std::max(1.0f, kRiseSeconds * 0.3f * kRate);
    float level = r.level;
    for (std::size_t i = 0; i < frames; ++i) {
        const float attack = std::min(1.0f, static_cast<float>(i) * rise);
        // The frequency is constant, so the phase comes straight from the frame number and no
        // rounding error builds up.
        out[start + i] += sine(static_cast<double>(i) * r.hz / kRate) * level * attack;
        level *= fall;
    }
}

Mono kickDrum(float pitchHz, float decay) {
    Mono out(framesFor(decay * 6.0f));
    // The pitch drops from three times pitchHz within a few hundredths of a second, which makes
    // the punch; the short noise burst below adds the beater's click.
    addThump(out, 0, Thump{pitchHz * 3.0f, pitchHz, 0.02f, decay, 1.0f, 1.6f});
    Rng rng(7);
    addNoise(out, 0, NoiseBurst{0.0005f, 0.004f, 0.02f, 5000.0f, 800.0f, 0.25f}, rng);
    return out;
}

Mono snareDrum(std::uint32_t seed, float tone) {
    Mono out(framesFor(0.35));
    addThump(out, 0, Thump{tone * 1.6f, tone, 0.01f, 0.06f, 0.7f});
    Rng rng(seed);
    addNoise(out, 0, NoiseBurst{0.0008f, 0.07f, 0.35f, 9000.0f, 900.0f, 1.2f}, rng);
    return out;
}

Mono hiHat(std::uint32_t seed, float decay) {
    Mono out(framesFor(decay * 6.0f));
    Rng rng(seed);
    addNoise(out, 0, NoiseBurst{0.0005f, decay, decay * 6.0f, 16000.0f, 7000.0f, 1.0f}, rng);
    // A few inharmonic partials give the noise a metallic shimmer.
    for (float hz : {5400.0f, 7300.0f, 8900.0f}) addRing(out, 0, Ring{hz, decay * 0.8f, 0.12f});
    return out;
}

Mono tomDrum(float pitchHz) {
    Mono out(framesFor(0.5));
    addThump(out, 0, Thump{pitchHz * 1.5f, pitchHz, 0.04f, 0.16f, 1.0f, 1.3f});
    // Seeding from the pitch gives toms of different whole-number pitches different noise.
    Rng rng(static_cast<std::uint32_t>(pitchHz));
    addNoise(out, 0, NoiseBurst{0.0008f, 0.02f, 0.1f, 3000.0f, 300.0f, 0.3f}, rng);
    return out;
}

Mono shaker(std::uint32_t seed) {
    Mono out(framesFor(0.12));
    Rng rng(seed);
    // The 12 ms attack makes the noise swell in, where the drums above strike within about a
    // millisecond.
    addNoise(out, 0, NoiseBurst{0.012f, 0.03f, 0.12f, 12000.0f, 4000.0f, 0.8f}, rng);
    return out;
}

} // namespace rl::synth
