/*
 * Starts clips on the shared sound manager and keeps the identifier each start returns. The first
 * frame or the first play call, whichever comes sooner, registers the clips, and registered_ keeps
 * that to one time. Loudness has two layers: each start carries its own volume, 0 or 1, while the
 * global volumes come from the stored settings. Pausing and resuming move only the global music
 * volume.
 */
#include "audio/AudioClipFiles.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/SoundManager.h"
#include "platform/store/Prefs.h"
#include "progress/KeptAliveSingleton.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(AudioClipFiles)

namespace {

// Never waits: a theme still being made starts silently and sounds once it is there.
rl::ClipPtr clipNamed(const std::string& name) { return rl::ClipLibrary::shared().findArriving(name); }

// Every track the game plays: looping, one-second fades in, out, and for the
// track it replaces.
rl::MusicStart track(float volume, bool persist) {
    // Callers choose just two things: volume 0 registers a clip silently and 1 plays it, and
    // persist is true for the menu theme but false for level tracks.
    return rl::MusicStart{.volume = volume,
                          .loop = true,
                          .persist = persist,
                          .fadeInSeconds = 1.0f,
                          .fadeOutSeconds = 1.0f,
                          .currentMusicFadeOutSeconds = 1.0f};
}

// Settings are stored as integers: 0 becomes 0.0f and mutes, 1 becomes 1.0f, and a key not yet
// stored gives the default.
float storedVolume(std::string_view key) {
    return static_cast<float>(rl::prefs().getInt(key, StoredDefaults::SoundFlag));
}

} // namespace

void AudioClipFiles::onCreate() { claimKeptAliveInstance(instance, *this); }

void AudioClipFiles::onStart() { registerClips(); }

void AudioClipFiles::registerClips() {
    // Without a sound manager registered_ stays false, so a later call can still register.
    if (registered_ || !rl::hasSoundManager()) return;
    registered_ = true;
    rl::SoundManager& kit = rl::soundManager();
    SettingGlobalSoundAndMusicVolume();
    // Sized to the clip list before the loop below writes by index; three clips give three slots
    // in each list.
    storyMusicFileId.assign(storyMusicAudioClip.size(), rl::kNoAudio);
    storyMusicFileAudio.assign(storyMusicAudioClip.size(), nullptr);

    uiButtonSoundFileId = kit.playUiSound(clipNamed(uiButtonClickAudioClip), 0.0f);
    uiButtonSoundFileAudio = kit.audio(uiButtonSoundFileId);
    bankgroundMusicFileId = kit.playMusic(clipNamed(backgroundMusicAudioClip), track(0.0f, true));
    bankgroundMusicFileAudio = kit.audio(bankgroundMusicFileId);
    for (std::size_t i = 0; i < storyMusicAudioClip.size(); ++i) {
        storyMusicFileId[i] = kit.playMusic(clipNamed(storyMusicAudioClip[i]), track(0.0f, false));
        storyMusicFileAudio[i] = kit.audio(storyMusicFileId[i]);
    }
}

void AudioClipFiles::fitStorySlots() {
    // Only grows: going from three clips to five adds two slots, and a shortened list leaves the
    // old slots in place.
    if (storyMusicFileId.size() < storyMusicAudioClip.size()) storyMusicFileId.resize(storyMusicAudioClip.size());
    if (storyMusicFileAudio.size() < storyMusicAudioClip.size()) storyMusicFileAudio.resize(storyMusicAudioClip.size());
}

void AudioClipFiles::PlayUIButtonSound() {
    if (!rl::hasSoundManager()) return;
    registerClips();
    rl::SoundManager& kit = rl::soundManager();
    kit.stopAllUiSounds();
    uiButtonSoundFileId = kit.playUiSound(clipNamed(uiButtonClickAudioClip), 1.0f);
}

void AudioClipFiles::PlayBackgroundMusic() {
    if (!rl::hasSoundManager()) return;
    // Must come before stopAllMusic: registering starts every track at volume 0, and the stop then
    // clears those silent starts before the audible one.
    registerClips();
    rl::SoundManager& kit = rl::soundManager();
    kit.stopAllMusic();
    bankgroundMusicFileId = kit.playMusic(clipNamed(backgroundMusicAudioClip), track(1.0f, true));
}

void AudioClipFiles::PlayStoryMusic(int storyIndex) {
    if (!rl::hasSoundManager()) return;
    registerClips();
    rl::SoundManager& kit = rl::soundManager();
    kit.stopAllMusic();
    // With three tracks, 0 to 2 go on, while -1 and 3 return here, after the music has already
    // stopped.
    if (storyIndex < 0 || static_cast<std::size_t>(storyIndex) >= storyMusicAudioClip.size()) return;
    fitStorySlots();
    const auto i = static_cast<std::size_t>(storyIndex);
    storyMusicFileId[i] = kit.playMusic(clipNamed(storyMusicAudioClip[i]), track(1.0f, false));
}

void AudioClipFiles::PauseAllMusic() {
    // Play calls do not raise this volume once the clips are registered, so a track started during
    // a pause stays silent until the stored volume is applied again.
    if (rl::hasSoundManager()) rl::soundManager().setGlobalVolume(rl::AudioBus::Music, 0.0f);
}

void AudioClipFiles::ResumeAllMusic() {
    // The player's music setting, not full volume: resuming a level must not
    // bring back music the settings turned off.
    if (rl::hasSoundManager()) rl::soundManager().setGlobalVolume(rl::AudioBus::Music, storedVolume(StaticKey::GlobalMusicVolume));
}

// Reads the settings at each call, so a changed one is heard only once this runs. It also ends a
// pause, since the music volume returns to its stored value.
void AudioClipFiles::SettingGlobalSoundAndMusicVolume() {
    if (!rl::hasSoundManager()) return;
    rl::SoundManager& kit = rl::soundManager();
    kit.setGlobalVolume(rl::AudioBus::Sounds, storedVolume(StaticKey::GlobalSoundsVolume));
    kit.setGlobalVolume(rl::AudioBus::Ui, storedVolume(StaticKey::GlobalUISoundsVolume));
    kit.setGlobalVolume(rl::AudioBus::Music, storedVolume(StaticKey::GlobalMusicVolume));
}

} // namespace ridgeline
