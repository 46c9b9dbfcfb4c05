#pragma once
// A decoded sound: interleaved float PCM, mono or stereo. Clips are immutable
// once built and shared between the sound library and the voices playing
// them, so a clip stays alive for as long as any voice still reads it.
//
// A clip may also be still arriving: a stand-in handed out while a background
// job makes it, so it can be registered and started without waiting. It reads
// as empty until the job hands over the made clip (arrive(), once, from any
// thread); a voice on it stays silent and at its start until then.
#include <atomic>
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
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // A clip that arrives later (see arrive()).
    static std::shared_ptr<AudioClip> arriving();
    // Hands over what the stand-in plays: `made`'s samples, or none when it
    // is null (a failed build). Only the first call counts.
    void arrive(std::shared_ptr<const AudioClip> made);
    // False while a stand-in waits for its clip.
    bool ready() const { return ready_.load(std::memory_order_acquire); }

    const std::vector<float>& samples() const;
    int channels() const;
    int sampleRate() const;
    std::size_t frameCount() const { return samples().size() / static_cast<std::size_t>(channels()); }
    double durationSeconds() const { return static_cast<double>(frameCount()) / sampleRate(); }

private:
    struct Arriving {};
    explicit AudioClip(Arriving);

    std::vector<float> samples_;
    int channels_;
    int sampleRate_;
    std::shared_ptr<const AudioClip> made_; // a stand-in's clip, set before ready_
    std::atomic<bool> ready_{true};
    std::atomic<bool> claimed_{false};      // arrive() taken
};

using ClipPtr = std::shared_ptr<const AudioClip>;

ClipPtr makeClip(std::vector<float> interleaved, int channels, int sampleRate = kSampleRate);

} // namespace rl
