#pragma once
// The software mixer: a fixed pool of voices summed into stereo, with bus and
// master volume factors, linear fades, 3D voices heard from one listener, and
// a limiter at the end.
//
// Threads: every method except mix() is called from the game thread; mix() is
// called by the output device (the SDL audio thread, or the game thread when
// headless). One mutex guards the voices; the game-thread calls hold it only
// for a few field writes, and mix() never allocates or frees memory.
#include <array>
#include <mutex>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/Spatial.h"
#include "platform/audio/Voice.h"
#include "platform/audio/VoiceSettings.h"

namespace rl {

class Mixer {
public:
    explicit Mixer(int sampleRate = kSampleRate, int maxVoices = 64);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Returns kNoVoice for an empty clip or one at another sample rate. A clip
    // still arriving plays silence, and does not move on, until it is there. When
    // every voice is busy the oldest one-shot world or interface sound gives
    // way; music and loops are never taken.
    VoiceId play(ClipPtr clip, const VoiceSettings& settings = {});
    // A fade-out runs from the voice's current fade level down to zero, then
    // the voice ends. Zero seconds ends it at once.
    void stop(VoiceId voice, float fadeOutSeconds = 0.0f);
    void stopBus(AudioBus bus, float fadeOutSeconds = 0.0f);
    void stopAll(float fadeOutSeconds = 0.0f);

    void setVolume(VoiceId voice, float volume);
    void setPosition(VoiceId voice, const glm::vec3& position);
    // True until the voice has ended, including while it fades out.
    bool isPlaying(VoiceId voice) const;
    int playingCount(AudioBus bus) const;
    int playingCount() const;

    void setBusVolume(AudioBus bus, float volume);
    float busVolume(AudioBus bus) const;
    void setMasterVolume(float volume);
    float masterVolume() const;
    void setListener(const AudioListener& listener);
    AudioListener listener() const;

    int sampleRate() const { return sampleRate_; }
    int maxVoices() const { return static_cast<int>(voices_.size()); }

    // Renders `frames` frames of interleaved stereo (overwriting the buffer)
    // and moves every voice on by that much. Volume, bus and position changes
    // glide across one block; fades are exact per frame.
    void mix(float* interleavedStereo, int frames);

private:
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    Voice* slotForNewVoice();
    void beginStop(Voice& voice, float fadeOutSeconds, ClipPtr& released);
    StereoGain targetGain(const Voice& voice) const;
    std::int64_t framesFor(float seconds) const;

    const int sampleRate_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::array<float, kAudioBusCount> busVolumes_{1.0f, 1.0f, 1.0f};
    float masterVolume_ = 1.0f;
    AudioListener listener_{};
    VoiceId nextId_ = 1;
    Limiter limiter_; // only mix() uses it
};

} // namespace rl
