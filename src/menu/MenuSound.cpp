/*
 * Carries the menu's sound requests to two targets: clicks, stored volumes and background music go
 * through the AudioClipFiles instance, while the on/off switches set bus volumes on the sound
 * manager directly. The target is looked up afresh on each call, so no pointer to it is kept here.
 */
#include "menu/MenuSound.h"

#include "audio/AudioClipFiles.h"
#include "platform/audio/SoundManager.h"

namespace ridgeline::menusound {

namespace {
long requests = 0;
} // namespace

long clickRequests() { return requests; }

void playClick() {
    // Counted before the lookup, so a click still raises the number when no audio component
    // exists.
    ++requests;
    if (AudioClipFiles* audio = AudioClipFiles::instance.get()) audio->PlayUIButtonSound();
}

void applyStoredVolumes() {
    if (AudioClipFiles* audio = AudioClipFiles::instance.get()) audio->SettingGlobalSoundAndMusicVolume();
}

bool backgroundMusicPlaying() {
    const AudioClipFiles* audio = AudioClipFiles::instance.get();
    return audio && audio->bankgroundMusicFileAudio && audio->bankgroundMusicFileAudio->isPlaying();
}

void playBackgroundMusic() {
    if (AudioClipFiles* audio = AudioClipFiles::instance.get()) audio->PlayBackgroundMusic();
}

void setEffectsAndUiVolume(bool on) {
    if (!rl::hasSoundManager()) return;
    rl::soundManager().setGlobalVolume(rl::AudioBus::Sounds, on ? 1.0f : 0.0f);
    rl::soundManager().setGlobalVolume(rl::AudioBus::Ui, on ? 1.0f : 0.0f);
}

void setMusicVolume(bool on) {
    if (rl::hasSoundManager()) rl::soundManager().setGlobalVolume(rl::AudioBus::Music, on ? 1.0f : 0.0f);
}

} // namespace ridgeline::menusound
