#pragma once
// Small signal-processing pieces shared by the sound generators. Everything
// here is deterministic: no clocks, no global random state.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rl::synth {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRate = 44100.0f;

std::size_t framesFor(double seconds);

// Seeded noise (xorshift32): the same seed is the same sound every run.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        if (state_ == 0) state_ = 1;
    }
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); } // [0, 1)
    float bipolar() { return 2.0f * unit() - 1.0f; }                               // [-1, 1)
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t state_;
};

// Fractional part of a phase in cycles; cheaper than std::floor, which is a
// library call on baseline x86-64.
inline double wrapPhase(double phase) {
    const double whole = static_cast<double>(static_cast<std::int64_t>(phase));
    const double fraction = phase - whole;
    return fraction < 0.0 ? fraction + 1.0 : fraction;
}

// sin(2*pi*phase), phase in cycles, any value. A folded odd polynomial
// (error below 1e-6): inline and table-free, as it runs for every partial of
// every sample of the music.
inline float sine(double phase) {
    float t = static_cast<float>(wrapPhase(phase + 0.5) - 0.5) * (2.0f * 3.14159265358979f); // [-pi, pi)
    if (t > 1.57079632679f) t = 3.14159265358979f - t;
    if (t < -1.57079632679f) t = -3.14159265358979f - t;
    const float t2 = t * t;
    return t * (1.0f + t2 * (-1.0f / 6.0f + t2 * (1.0f / 120.0f + t2 * (-1.0f / 5040.0f + t2 * (1.0f / 362880.0f)))));
}

// Multiplier per frame that makes a level fall to 1/e in `seconds`.
float decayPerFrame(float seconds);

// One-pole filters: gentle 6 dB/octave tone shaping.
class OnePole {
public:
    explicit OnePole(float cutoffHz = 1000.0f) { setCutoff(cutoffHz); }
    void setCutoff(float hz);
    float lowpass(float x) { return state_ += coeff_ * (x - state_); }
    float highpass(float x) { return x - lowpass(x); }

private:
    float coeff_ = 1.0f;
    float state_ = 0.0f;
};

// Smooth saturation that leaves small signals almost untouched (a rational
// tanh: close enough, and far cheaper over a whole music loop).
inline float softClip(float x) {
    if (x > 3.0f) return 1.0f;
    if (x < -3.0f) return -1.0f;
    const float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// Scales so the loudest sample is exactly `peak` (silence stays silence).
void normalizePeak(std::vector<float>& samples, float peak);

} // namespace rl::synth
