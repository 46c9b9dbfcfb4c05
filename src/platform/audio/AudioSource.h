#pragma once
// A sound played from a scene object on the Sounds bus (so the global sounds
// volume applies), by clip name from the shared ClipLibrary.
//
// With playOnEnable it starts whenever it becomes active and enabled, and it
// stops whenever it stops being so. A spatial source is heard from the mixer's
// listener at its object's world position, followed every frame.
//
// The reflected field `enabled` is the component's enabled flag as the console
// sees it: it follows the flag, and a console write to it enables or disables
// the component at the next frame's events phase (SoundManager applies it; a
// disabled component runs no entries of its own).
#include <string>

#include "platform/audio/VoiceSettings.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

class AudioSource : public Component {
    RL_COMPONENT(AudioSource)
public:
    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnEnable = true;
    bool spatial = false;

    AudioSource() = default;
    // A copy starts silent: the voice belongs to the original.
    AudioSource(const AudioSource& other);

    void Play();
    void Stop();
    bool IsPlaying() const;

    // Called each frame by the sound manager; see `enabled` above.
    void applyEnabledField();

    static void reflect(TypeBuilder<AudioSource>& t) {
        t.field("clip", &AudioSource::clip)
            .field("volume", &AudioSource::volume)
            .field("loop", &AudioSource::loop)
            .field("playOnEnable", &AudioSource::playOnEnable)
            .field("spatial", &AudioSource::spatial)
            .field("enabled", &AudioSource::enabledField_)
            .op("Play", &AudioSource::Play)
            .op("Stop", &AudioSource::Stop)
            .op("IsPlaying", &AudioSource::IsPlaying);
    }

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    // Copies the flag into the field unless the field holds a write not yet applied.
    void mirrorEnabledFlag();

    bool enabledField_ = true;
    bool enabledSeen_ = true; // the field's value when last mirrored or applied
    VoiceId voice_ = kNoVoice;
};

} // namespace rl
