#include "platform/audio/synth/LoopBuffer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/synth/Dsp.h"

namespace rl::synth {

LoopBuffer::LoopBuffer(std::size_t frames) : frames_(std::max<std::size_t>(1, frames)), samples_(2 * frames_) {}

std::size_t LoopBuffer::wrap(std::int64_t frame) const {
    const auto n = static_cast<std::int64_t>(frames_);
    return static_cast<std::size_t>(((frame % n) + n) % n);
}

void LoopBuffer::addMono(const std::vector<float>& clip, std::int64_t start, float gain, float pan) {
    const float left = gain * panLeft(pan);
    const float right = gain * panRight(pan);
    std::size_t index = wrap(start);
    for (float s : clip) {
        add(index, s * left, s * right);
        if (++index == frames_) index = 0;
    }
}

void LoopBuffer::addStereo(const std::vector<float>& interleaved, std::int64_t start, float gain) {
    std::size_t index = wrap(start);
    for (std::size_t i = 0; i + 1 < interleaved.size(); i += 2) {
        add(index, interleaved[i] * gain, interleaved[i + 1] * gain);
        if (++index == frames_) index = 0;
    }
}

void LoopBuffer::echo(double delaySeconds, float feedback, float wet, bool pingPong) {
    const std::size_t delay = std::clamp<std::size_t>(framesFor(delaySeconds), 1, frames_ - 1);
    const std::vector<float> dry = samples_;
    // y[n] = x[n] + fb * y[n - d], with the loop's own tail as the "past".
    // Two passes settle it: after the first, what is left of the start-up is fb^(loop/delay).
    std::vector<float> echoes(samples_.size(), 0.0f);
    for (int pass = 0; pass < 2; ++pass) {
        std::size_t from = frames_ - delay;
        for (std::size_t i = 0; i < frames_; ++i) {
            const float inLeft = dry[2 * from] + echoes[2 * from];
            const float inRight = dry[2 * from + 1] + echoes[2 * from + 1];
            echoes[2 * i] = feedback * (pingPong ? inRight : inLeft);
            echoes[2 * i + 1] = feedback * (pingPong ? inLeft : inRight);
            if (++from == frames_) from = 0;
        }
    }
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] = dry[i] + wet * echoes[i];
}

ClipPtr LoopBuffer::finish(float peak) const {
    std::vector<float> out = samples_;
    // Gentle saturation of the loudest moments (drum hits landing on a chord)
    // buys loudness without a hard edge.
    normalizePeak(out, 1.0f);
    const float drive = 1.5f;
    const float unity = softClip(drive);
    for (float& s : out) s = softClip(s * drive) / unity;
    normalizePeak(out, peak);
    return makeClip(std::move(out), 2);
}

} // namespace rl::synth
