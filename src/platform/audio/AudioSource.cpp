/*
 * Plays one named clip through the sound manager's mixer, keeping just a voice id between calls.
 * The manager is looked up again at each use, so without one Play does nothing and IsPlaying reads
 * false. Enabling and disabling start and stop the voice, while a pair of flags carries the
 * enabled state to and from the console.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundManager.h"
#include "platform/engine/GameObject.h"

namespace rl {

RL_DEFINE_COMPONENT(AudioSource)

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), volume(other.volume), loop(other.loop), playOnEnable(other.playOnEnable),
      spatial(other.spatial), enabledField_(other.enabledField_), enabledSeen_(other.enabledSeen_) {}

void AudioSource::onCreate() {
    // The manager applies `enabled` writes from its hooks on this world.
    if (hasSoundManager() && gameObject().world()) soundManager().attach(*gameObject().world());
}

void AudioSource::onEnable() {
    mirrorEnabledFlag();
    if (playOnEnable) Play();
}

void AudioSource::onUpdate() {
    if (!IsPlaying()) return;
    Mixer& mixer = soundManager().mixer();
    // Volume is pushed each frame, so edits are heard while playing; clip and loop are read in
    // Play and need a new start.
    mixer.setVolume(voice_, volume);
    if (spatial) mixer.setPosition(voice_, gameObject().position());
}

void AudioSource::onDisable() {
    Stop();
    mirrorEnabledFlag();
}

void AudioSource::Play() {
    if (!hasSoundManager()) return;
    Mixer& mixer = soundManager().mixer();
    // Stopped before voice_ is overwritten, since Stop could no longer reach the old voice
    // afterwards.
    if (voice_ != kNoVoice) mixer.stop(voice_);
    VoiceSettings settings;
    settings.bus = AudioBus::Sounds;
    settings.volume = volume;
    settings.loop = loop;
    if (spatial) settings.position = gameObject().position();
    voice_ = mixer.play(ClipLibrary::shared().find(clip), settings);
}

void AudioSource::Stop() {
    if (voice_ == kNoVoice) return;
    if (hasSoundManager()) soundManager().mixer().stop(voice_);
    voice_ = kNoVoice;
}

bool AudioSource::IsPlaying() const {
    return voice_ != kNoVoice && hasSoundManager() && soundManager().mixer().isPlaying(voice_);
}

void AudioSource::mirrorEnabledFlag() {
    if (enabledField_ != enabledSeen_) return;
    enabledField_ = enabledSeen_ = enabled();
}

void AudioSource::applyEnabledField() {
    if (enabledField_ != enabledSeen_) {
        // Marked as applied before setEnabled, because onEnable and onDisable call
        // mirrorEnabledFlag, which skips its copy while the two flags differ. For a console write
        // of false over true, both flags read false by the time the component is disabled.
        enabledSeen_ = enabledField_;
        setEnabled(enabledField_);
    } else {
        mirrorEnabledFlag();
    }
}

} // namespace rl
