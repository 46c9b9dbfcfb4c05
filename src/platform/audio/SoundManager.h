#pragma once
// The sound-manager kit: music and interface sounds played by clip under
// integer identifiers, stop-all operations and the three global volume
// factors (music, sounds, ui), over the mixer's buses.
//
//   SoundManager kit(mixer, device);            // the app makes one, with the world alive
//   AudioId id = kit.playMusic(clip, MusicStart{.volume = 1, .loop = true, .persist = true,
//                                              .fadeInSeconds = 1, .fadeOutSeconds = 1,
//                                              .currentMusicFadeOutSeconds = 1});
//   if (!kit.audio(id)->isPlaying()) ...
//   kit.setGlobalVolume(AudioBus::Music, 0.0f); // mute music, it keeps running
//
// Entries: one per clip and kind. Playing a clip that already has an entry of
// that kind restarts that entry (a fresh voice, the new settings, the same
// identifier), so an entry kept from the first start tells whether that clip
// is sounding now. Entries stay for the life of the manager.
//
// Music: starting one stops every music entry playing at that moment with the
// new start's currentMusicFadeOutSeconds, so one track sounds at a time. Music
// that does not persist stops (with its own fade-out) when the world switches
// scenes; persisting music keeps playing across scene loads.
//
// World: the manager follows World::current(). On the world it follows it adds
// two frame-phase hooks (World::addPhaseHook): at the events phase it notices
// a scene switch (SceneChangeWatch: the active scene's name changed or a
// pending load finished) and applies console writes of AudioSource.enabled;
// at the end of the frame it notices a switch again and advances the output
// device by the frame's unscaled time, so fades move with the frames (the app
// does not call AudioDevice::advance itself). Every kit call also checks for a
// switch first, so music that the new scene starts in its first-frame entries
// is never taken for the old scene's.
//
// One manager per process: the last constructed and still alive is the one
// soundManager() returns. It must outlive the worlds that use it. Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEntry.h"
#include "platform/audio/SceneChangeWatch.h"

namespace rl {

class AudioDevice;
class Mixer;
class World;

struct MusicStart {
    float volume = 1.0f; // 0..1, before the global music factor
    bool loop = false;
    bool persist = false; // keep playing across scene loads
    float fadeInSeconds = 0.0f;
    float fadeOutSeconds = 0.0f; // used whenever this music is stopped later
    float currentMusicFadeOutSeconds = 0.0f; // for the music playing when this one starts
    std::optional<glm::vec3> position{}; // set: heard from the listener in 3D
};

class SoundManager {
public:
    SoundManager(Mixer& mixer, AudioDevice& device);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Follows `world` from now on (called by the constructor for the current
    // world, and by every kit call when World::current() has changed).
    void attach(World& world);

    // A null clip plays nothing and returns kNoAudio.
    AudioId playMusic(ClipPtr clip, const MusicStart& start);
    // Interface sounds: one-shot, not looping, no fades, on the Ui bus.
    AudioId playUiSound(ClipPtr clip);
    AudioId playUiSound(ClipPtr clip, float volume);
    // Null for an identifier the manager never gave out.
    std::shared_ptr<const AudioEntry> audio(AudioId id) const;

    // Each playing entry stops with its own fade-out.
    void stopAllMusic();
    void stopAllUiSounds();

    // Music, Sounds (world sounds, e.g. AudioSource) and Ui. Kept in the
    // mixer's bus volumes, clamped to 0..1 there: what reads back is what is applied.
    float globalVolume(AudioBus kind) const;
    void setGlobalVolume(AudioBus kind, float volume);

    // Music and Ui: entries playing. Sounds: voices on the Sounds bus.
    int playingCount(AudioBus kind) const;

    Mixer& mixer() { return mixer_; }
    AudioDevice& device() { return device_; }

private:
    struct WorldLink;

    void followWorld();
    void noticeSceneChange(World& world);
    void onEvents(World& world);
    void onEndOfFrame(World& world);
    AudioEntry& entryFor(const ClipPtr& clip, AudioBus kind);
    void start(AudioEntry& entry, float fadeInSeconds);
    void stop(AudioEntry& entry, float fadeOutSeconds);
    void stopKind(AudioBus kind);

    Mixer& mixer_;
    AudioDevice& device_;
    std::vector<std::shared_ptr<AudioEntry>> entries_; // entries_[id - 1]
    std::weak_ptr<WorldLink> link_; // expires with the world it points at
    SceneChangeWatch sceneWatch_;
    SoundManager* previous_ = nullptr;
};

// The process's manager; throws std::logic_error when none exists.
SoundManager& soundManager();
bool hasSoundManager();

} // namespace rl
