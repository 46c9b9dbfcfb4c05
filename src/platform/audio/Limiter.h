#pragma once
// The last stage of the mix: a stereo-linked peak limiter. Its gain drops the
// instant a peak would pass the ceiling and recovers slowly, so a pile of
// loud voices gets quieter instead of wrapping or buzzing.
namespace rl {

class Limiter {
public:
    explicit Limiter(int sampleRate, float ceiling = 0.98f, float releaseSeconds = 0.15f);

    // Limits interleaved stereo in place; output stays within [-ceiling, ceiling].
    void process(float* interleavedStereo, int frames);

    float currentGain() const;

private:
    float ceiling_;
    float releasePerFrame_;
    float envelope_ = 0.0f; // followed peak level, never below the current sample
};

} // namespace rl
