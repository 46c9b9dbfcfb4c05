#pragma once
// One entry of the sound manager: a clip registered as music or as an
// interface sound, under an integer identifier that stays the same for the
// whole run. Starting the same clip again as the same kind restarts this
// entry, so an entry kept from an earlier start still tells whether that clip
// is sounding now.
#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceSettings.h"

namespace rl {

class Mixer;

using AudioId = std::int32_t;
inline constexpr AudioId kNoAudio = 0; // identifiers start at 1

class AudioEntry {
public:
    AudioEntry(AudioId id, AudioBus kind, ClipPtr clip) : id_(id), kind_(kind), clip_(std::move(clip)) {}
    AudioEntry(const AudioEntry&) = delete;
    AudioEntry& operator=(const AudioEntry&) = delete;

    AudioId id() const { return id_; }
    AudioBus kind() const { return kind_; }
    const ClipPtr& clip() const { return clip_; }

    // As given by the latest start. The volume is the entry's own, before the
    // global factor of its kind.
    float volume() const { return volume_; }
    bool loop() const { return loop_; }
    bool persist() const { return persist_; }
    float fadeOutSeconds() const { return fadeOutSeconds_; }

    // From a start until the entry is stopped or a clip that does not loop
    // ends. A stopped entry's fade-out tail no longer counts: after "stop all
    // music, start the menu theme" exactly one music entry is playing.
    bool isPlaying() const;

private:
    friend class SoundManager;

    const AudioId id_;
    const AudioBus kind_;
    const ClipPtr clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool persist_ = false;
    float fadeOutSeconds_ = 0.0f;
    std::optional<glm::vec3> position_;
    const Mixer* mixer_ = nullptr; // cleared when the manager goes: a kept entry then reads as stopped
    VoiceId voice_ = kNoVoice;
    bool stopped_ = true;
};

} // namespace rl
