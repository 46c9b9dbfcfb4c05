#pragma once
// A decoded sound: interleaved float PCM, mono or stereo. Clips are immutable
// once built and shared between the sound library and the voices playing
// them, so a clip stays alive for as long as any voice still reads it.
#include <cstddef>
#include <memory>
#include <vector>

namespace rl {

// The one rate the engine mixes at; generated clips are made at it too.
inline constexpr int kSampleRate = 44100;

class AudioClip {
public:
    // channels must be 1 or 2 and divide the sample count (throws otherwise).
    AudioClip(std::vector<float> interleaved, int channels, int sampleRate = kSampleRate);

    const std::vector<float>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double durationSeconds() const { return static_cast<double>(frameCount()) / sampleRate_; }

private:
    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

ClipPtr makeClip(std::vector<float> interleaved, int channels, int sampleRate = kSampleRate);

} // namespace rl
