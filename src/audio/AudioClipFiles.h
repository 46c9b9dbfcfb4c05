#pragma once
// The game's music and button-click player, over the sound-manager kit: the
// menu's background music, one music track per level (chosen by index: 0
// campaign, 1 sniper, 2 zombie by default), the click every button makes, and
// the stored sound settings applied to the kit's three global volumes.
//
// A kept-alive singleton from the start-up scene: a copy arriving with a later
// scene destroys its own object. Clips are named in the scene (names of the
// kit's ClipLibrary); the defaults are the generated ones.
//
// Registration: the first frame registers every clip with the kit by playing
// it at volume 0, so each clip has its entry (and identifier) from then on.
// A play call that comes before the first frame (a component of the same
// scene whose first frame runs earlier) registers first, so the silent
// registration never overrides music already audible. A theme still being
// made registers as its stand-in (ClipLibrary::findArriving): nothing waits
// for it, and it sounds once it is there.
//
// Without a sound manager in the process every operation does nothing.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioEntry.h"
#include "platform/reflect/ComponentType.h"

namespace ridgeline {

class AudioClipFiles : public rl::Component {
    RL_COMPONENT(AudioClipFiles)
public:
    static inline rl::Ref<AudioClipFiles> instance;

    std::string uiButtonClickAudioClip = "ui_click";
    std::string backgroundMusicAudioClip = "music_menu";
    std::vector<std::string> storyMusicAudioClip{"music_campaign", "music_sniper", "music_zombie"};
    int uiButtonSoundFileId = rl::kNoAudio;
    std::shared_ptr<const rl::AudioEntry> uiButtonSoundFileAudio;
    int bankgroundMusicFileId = rl::kNoAudio;
    // The menu asks it whether the background music still plays; kept from the
    // first frame, it follows every later start of the same clip.
    std::shared_ptr<const rl::AudioEntry> bankgroundMusicFileAudio;
    std::vector<int> storyMusicFileId;
    std::vector<std::shared_ptr<const rl::AudioEntry>> storyMusicFileAudio;

    // Cuts off a click still sounding, then clicks at full volume.
    void PlayUIButtonSound();
    // Stops all music, then the menu theme: looping, persisting across scene loads.
    void PlayBackgroundMusic();
    // Stops all music, then level track `storyIndex`: looping, ending with its
    // scene. An index outside the list only stops the music.
    void PlayStoryMusic(int storyIndex);
    // Global music volume 0: the music keeps running silently.
    void PauseAllMusic();
    // Global music volume back to the stored GlobalMusicVolume (default 1).
    void ResumeAllMusic();
    // Stored GlobalSoundsVolume, GlobalUISoundsVolume, GlobalMusicVolume
    // (default 1 each) to the kit's sounds, ui and music volumes.
    void SettingGlobalSoundAndMusicVolume();

    static void reflect(rl::TypeBuilder<AudioClipFiles>& t) {
        t.field("uiButtonClickAudioClip", &AudioClipFiles::uiButtonClickAudioClip)
            .field("backgroundMusicAudioClip", &AudioClipFiles::backgroundMusicAudioClip)
            .field("storyMusicAudioClip", &AudioClipFiles::storyMusicAudioClip)
            .field("uiButtonSoundFileId", &AudioClipFiles::uiButtonSoundFileId)
            .field("bankgroundMusicFileId", &AudioClipFiles::bankgroundMusicFileId)
            .field("storyMusicFileId", &AudioClipFiles::storyMusicFileId)
            .op("PlayUIButtonSound", &AudioClipFiles::PlayUIButtonSound)
            .op("PlayBackgroundMusic", &AudioClipFiles::PlayBackgroundMusic)
            .op("PlayStoryMusic", &AudioClipFiles::PlayStoryMusic)
            .op("PauseAllMusic", &AudioClipFiles::PauseAllMusic)
            .op("ResumeAllMusic", &AudioClipFiles::ResumeAllMusic)
            .op("SettingGlobalSoundAndMusicVolume", &AudioClipFiles::SettingGlobalSoundAndMusicVolume);
    }

protected:
    void onCreate() override;
    void onStart() override;

private:
    // The first-frame work, once.
    void registerClips();
    // Level-track slots as many as the clips, should the list have changed.
    void fitStorySlots();

    bool registered_ = false;
};

} // namespace ridgeline
