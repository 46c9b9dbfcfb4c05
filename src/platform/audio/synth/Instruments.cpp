/*
 * Turns one note of a wavetable or FM voice into interleaved stereo at full velocity, release
 * included. Both renderers work in short control blocks: the envelope is evaluated at the two ends
 * of a block and the gain moves in a straight line between them, while the oscillators advance on
 * every frame. Wavetables are built and normalised beforehand, so the wavetable renderer only
 * looks samples up, whereas the FM renderer computes two sines per frame.
 */
#include "platform/audio/synth/Instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/MusicTheory.h"

namespace rl::synth {

// The release starts from the level reached when the note ends, not from the sustain level. With a
// 0.6 s attack and a note held 0.3 s, it fades from 0.5. The strict comparisons skip an attack or
// decay of zero, so neither is divided by.
float Envelope::at(float t, float held) const {
    auto sustained = [this](float time) {
        if (time < attack) return time / attack;
        if (time < attack + decay) return 1.0f - (1.0f - sustain) * (time - attack) / decay;
        return sustain;
    };
    if (t < held) return sustained(t);
    if (release <= 0.0f) return 0.0f;
    return sustained(held) * std::max(0.0f, 1.0f - (t - held) / release);
}

Wavetable::Wavetable(std::initializer_list<float> harmonics) {
    int n = 1;
    for (float amplitude : harmonics) {
        // The loop includes kSize, so the extra last entry completes the cycle and atUnit can read
        // index + 1 without wrapping.
        for (int i = 0; i <= kSize; ++i) table_[i] += amplitude * sine(static_cast<double>(n) * i / kSize);
        ++n;
    }
    normalise();
}

Wavetable Wavetable::saw(int harmonics) {
    Wavetable w;
    for (int n = 1; n <= harmonics; ++n) {
        // Harmonic n has amplitude 1/n, the series of a sawtooth; stopping at `harmonics` limits
        // how bright it gets.
        for (int i = 0; i <= kSize; ++i) w.table_[i] += sine(static_cast<double>(n) * i / kSize) / n;
    }
    w.normalise();
    return w;
}

// Scales the table to a peak of 1, so a voice's level means the same however many harmonics it
// has. An all-zero table is left as it is.
void Wavetable::normalise() {
    float peak = 0.0f;
    for (float s : table_) peak = std::max(peak, std::fabs(s));
    if (peak > 0.0f) {
        for (float& s : table_) s /= peak;
    }
}

namespace {

float centsToRatio(float cents) { return std::exp2(cents / 1200.0f); }

// Envelopes and vibrato are evaluated this often (0.7 ms) and glided between.
constexpr std::size_t kControlFrames = 32;

} // namespace

Stereo render(const WavetableVoice& v, int pitch, double length, float notePan) {
    constexpr int kMaxUnison = 8;
    const int unison = std::clamp(v.unison, 1, kMaxUnison);
    const float hz = midiToHz(pitch);
    std::array<float, kMaxUnison> phases{}, steps{}, lefts{}, rights{};
    for (int u = 0; u < unison; ++u) {
        // Spread copies evenly in pitch and space; start phases apart so they don't sum to a spike.
        const float position = unison == 1 ? 0.0f : 2.0f * u / (unison - 1) - 1.0f;
        // Four copies sit at positions -1, -1/3, 1/3 and 1, so 12 cents of detune gives -12, -4, 4
        // and 12 cents. A single copy stays at the centre, in tune.
        steps[u] = hz * centsToRatio(position * v.detuneCents) / kRate;
        phases[u] = static_cast<float>(u) / unison;
        const float pan = std::clamp(notePan + position * v.stereoSpread, -1.0f, 1.0f);
        // Dividing by the copy count keeps the sum within the range of one copy, so adding unison
        // voices does not raise the peak.
        lefts[u] = panLeft(pan) / unison;
        rights[u] = panRight(pan) / unison;
    }
    OnePole toneLeft(v.brightnessHz), toneRight(v.brightnessHz);
    const std::size_t frames = framesFor(length + v.envelope.release);
    const auto held = static_cast<float>(length);
    Stereo out(2 * frames);
    for (std::size_t block = 0; block < frames; block += kControlFrames) {
        const std::size_t end = std::min(frames, block + kControlFrames);
        const float t = static_cast<float>(block) / kRate;
        // Envelope and vibrato move slowly: set them per block, glide the gain.
        float gain = v.envelope.at(t, held) * v.level;
        // The last block may be shorter than kControlFrames, so the slope uses its real length,
        // which is at least one frame.
        const float gainStep = (v.envelope.at(static_cast<float>(end) / kRate, held) * v.level - gain) /
                               static_cast<float>(end - block);
        // A few cents either way: the linear form of 2^(c/1200) is exact enough.
        const float wobble = 1.0f + v.vibratoCents * (0.000578f * sine(t * v.vibratoHz));
        std::array<float, kMaxUnison> blockSteps{};
        for (int u = 0; u < unison; ++u) blockSteps[u] = steps[u] * wobble;
        for (std::size_t i = block; i < end; ++i) {
            float left = 0.0f;
            float right = 0.0f;
            for (int u = 0; u < unison; ++u) {
                const float s = v.table->atUnit(phases[u]);
                left += s * lefts[u];
                right += s * rights[u];
                phases[u] += blockSteps[u];
                // One subtraction is enough because a MIDI pitch advances far less than a cycle
                // per frame. It keeps the phase in [0, 1), as atUnit requires.
                if (phases[u] >= 1.0f) phases[u] -= 1.0f;
            }
            // Each side has its own filter because a filter remembers its previous output; sharing
            // one would mix the channels.
            out[2 * i] = toneLeft.lowpass(left) * gain;
            out[2 * i + 1] = toneRight.lowpass(right) * gain;
            gain += gainStep;
        }
    }
    return out;
}

Stereo render(const FmVoice& v, int pitch, double length, float pan) {
    const double carrierStep = midiToHz(pitch) / kRate;
    const double modulatorStep = carrierStep * v.ratio;
    const float indexFall = decayPerFrame(v.indexDecay);
    const float left = panLeft(pan);
    const float right = panRight(pan);
    const std::size_t frames = framesFor(length + v.envelope.release);
    const auto held = static_cast<float>(length);
    Stereo out(2 * frames);
    float index = v.index / (2.0f * kPi); // radians to cycles
    double carrier = 0.0;
    double modulator = 0.0;
    for (std::size_t block = 0; block < frames; block += kControlFrames) {
        const std::size_t end = std::min(frames, block + kControlFrames);
        float gain = v.envelope.at(static_cast<float>(block) / kRate, held) * v.level;
        const float gainStep = (v.envelope.at(static_cast<float>(end) / kRate, held) * v.level - gain) /
                               static_cast<float>(end - block);
        for (std::size_t i = block; i < end; ++i) {
            // The modulator shifts the carrier's phase, not its frequency. Both phases grow
            // without wrapping, which works because sine takes any value and they are doubles.
            const float s = sine(carrier + index * sine(modulator)) * gain;
            out[2 * i] = s * left;
            out[2 * i + 1] = s * right;
            carrier += carrierStep;
            modulator += modulatorStep;
            // As the index decays the tone loses its overtones and approaches a plain sine, so
            // notes start bright and mellow, apart from the volume envelope.
            index *= indexFall;
            gain += gainStep;
        }
    }
    return out;
}

} // namespace rl::synth
