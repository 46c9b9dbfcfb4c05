#pragma once
// The music's instruments: a wavetable voice (pads, strings, bass, drones)
// and a two-operator FM voice (bells, plucks, horns). Each renders one note,
// shaped by an ADSR envelope, as interleaved stereo.
#include <array>
#include <initializer_list>
#include <vector>

#include "platform/audio/synth/Dsp.h"
#include "platform/audio/synth/LoopBuffer.h"

namespace rl::synth {

struct Envelope {
    float attack = 0.01f;
    float decay = 0.2f;
    float sustain = 0.7f;
    float release = 0.3f;

    // Level at `t` seconds after the note began, for a note held `held` seconds.
    float at(float t, float held) const;
};

struct Note {
    double start = 0.0;  // seconds from the loop start
    double length = 0.5; // seconds held, before the release
    int pitch = 60;      // MIDI
    float velocity = 1.0f;
    float pan = 0.0f;
};

// One cycle of a waveform built from harmonic amplitudes (additive synthesis
// done once, played back by table lookup).
class Wavetable {
public:
    explicit Wavetable(std::initializer_list<float> harmonics);
    static Wavetable saw(int harmonics);

    // phase in [0, 1)
    float atUnit(float phase) const {
        const float position = phase * kSize;
        const int index = static_cast<int>(position);
        const float fraction = position - static_cast<float>(index);
        return table_[index] + (table_[index + 1] - table_[index]) * fraction;
    }

private:
    Wavetable() = default;
    void normalise();

    static constexpr int kSize = 2048;
    std::array<float, kSize + 1> table_{};
};

struct WavetableVoice {
    const Wavetable* table = nullptr;
    int unison = 1;            // detuned copies, spread across the stereo field
    float detuneCents = 0.0f;
    float stereoSpread = 0.0f;
    float vibratoHz = 0.0f;
    float vibratoCents = 0.0f;
    float brightnessHz = 4000.0f; // lowpass on the result
    Envelope envelope{};
    float level = 0.3f;
};

struct FmVoice {
    float ratio = 2.0f;      // modulator frequency / carrier frequency
    float index = 2.0f;      // modulation depth at the note start, in radians
    float indexDecay = 0.3f; // time for the brightness to fall to 1/e
    Envelope envelope{};
    float level = 0.3f;
};

using Stereo = std::vector<float>;

// The note held `length` seconds plus its release, at full velocity.
Stereo render(const WavetableVoice& voice, int pitch, double length, float pan);
Stereo render(const FmVoice& voice, int pitch, double length, float pan);

} // namespace rl::synth
