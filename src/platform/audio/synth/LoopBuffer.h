#pragma once
// A stereo music buffer whose end is joined to its start: anything written
// past the end wraps to the beginning, so a note still ringing when the loop
// ends continues under the first bar, and the loop point never clicks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace rl::synth {

class LoopBuffer {
public:
    explicit LoopBuffer(std::size_t frames);

    std::size_t frames() const { return frames_; }
    std::size_t wrap(std::int64_t frame) const;
    // index must already be wrapped (< frames()).
    void add(std::size_t index, float left, float right) {
        samples_[2 * index] += left;
        samples_[2 * index + 1] += right;
    }
    // Adds a mono one-shot at `start` with a gain and a pan (-1 left .. +1 right).
    void addMono(const std::vector<float>& clip, std::int64_t start, float gain, float pan);
    void addStereo(const std::vector<float>& interleaved, std::int64_t start, float gain);

    // A feedback echo computed as if the loop had already been playing, so the
    // echoes of the last bar land in the first. pingPong bounces it between sides.
    void echo(double delaySeconds, float feedback, float wet, bool pingPong);

    // Normalised to `peak`, as a stereo clip.
    ClipPtr finish(float peak) const;

private:
    std::size_t frames_;
    std::vector<float> samples_; // interleaved stereo
};

// Balance pan: centre is full on both sides.
inline float panLeft(float pan) { return pan > 0.0f ? 1.0f - pan : 1.0f; }
inline float panRight(float pan) { return pan < 0.0f ? 1.0f + pan : 1.0f; }

} // namespace rl::synth
