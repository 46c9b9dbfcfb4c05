/*
 * Plays music and interface sounds through the mixer as entries, one for each pairing of clip and
 * kind, reused when the clip is played again. It hooks two phases of the current world's frame:
 * Events watches for scene changes and applies AudioSource fields, EndOfFrame watches again and
 * moves the device on. A scene change fades out music not marked persist. Playing, and stopping a
 * whole kind, first call followWorld(), so the manager moves to a new world and deals with an old
 * scene's music before it acts.
 */
#include "platform/audio/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/engine/World.h"

namespace rl {

namespace {

// What soundManager() returns; a new manager takes this over and hands it back to the one before
// when destroyed.
SoundManager* g_manager = nullptr;

float unitVolume(float v) { return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f); }

} // namespace

// Owned by the world's hooks, so it dies with the world; the manager only
// watches it. `manager` is cleared when the manager goes first.
struct SoundManager::WorldLink {
    World* world;
    SoundManager* manager;
};

SoundManager::SoundManager(Mixer& mixer, AudioDevice& device) : mixer_(mixer), device_(device) {
    previous_ = g_manager;
    g_manager = this;
    if (World::exists()) attach(World::current());
}

SoundManager::~SoundManager() {
    // The world's hooks can outlive this object, so they are told it has gone; entries still held
    // by callers lose their mixer pointer.
    if (auto link = link_.lock()) link->manager = nullptr;
    for (auto& entry : entries_) entry->mixer_ = nullptr;
    if (g_manager == this) g_manager = previous_;
}

SoundManager& soundManager() {
    if (!g_manager) throw std::logic_error("no sound manager exists");
    return *g_manager;
}

bool hasSoundManager() { return g_manager != nullptr; }

// ---------------------------------------------------------------- world

void SoundManager::attach(World& world) {
    if (auto link = link_.lock()) {
        // Adding the hooks again would run each of them twice a frame.
        if (link->world == &world) return;
        link->manager = nullptr; // the old world's hooks go quiet
    }
    // The hooks hold the lasting references, so link_ expires with the world and the next world
    // gets fresh hooks.
    auto link = std::make_shared<WorldLink>(WorldLink{&world, this});
    link_ = link;
    // The scene present when attaching is taken as seen, so it stops no music.
    sceneWatch_.reset(world);
    world.addPhaseHook(FramePhase::Events, [link] {
        if (link->manager) link->manager->onEvents(*link->world);
    });
    world.addPhaseHook(FramePhase::EndOfFrame, [link] {
        if (link->manager) link->manager->onEndOfFrame(*link->world);
    });
}

void SoundManager::followWorld() {
    if (!World::exists()) return;
    World& world = World::current();
    attach(world);
    noticeSceneChange(world);
}

void SoundManager::noticeSceneChange(World& world) {
    if (!sceneWatch_.switched(world)) return;
    for (auto& entry : entries_) {
        if (entry->kind_ == AudioBus::Music && !entry->persist_) stop(*entry, entry->fadeOutSeconds_);
    }
}

void SoundManager::onEvents(World& world) {
    noticeSceneChange(world);
    // A disabled AudioSource runs no entries of its own, so console writes of
    // its `enabled` field are applied from here.
    const auto& live = world.liveComponents();
    // The count is taken first and items are read by index, so the loop stays valid if the list
    // grows; additions wait for the next frame.
    const std::size_t count = live.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live[i];
        if (c && &c->componentClass() == &AudioSource::staticType()) static_cast<AudioSource*>(c)->applyEnabledField();
    }
}

void SoundManager::onEndOfFrame(World& world) {
    // Checked before the device moves on, so that a device driven by advance() already mixes the
    // fade-out of a switch made this frame.
    noticeSceneChange(world);
    // Unscaled time, so slowing game time does not slow the sound.
    device_.advance(world.time().unscaledDeltaTime);
}

// ---------------------------------------------------------------- entries

AudioEntry& SoundManager::entryFor(const ClipPtr& clip, AudioBus kind) {
    for (auto& entry : entries_) {
        if (entry->kind_ == kind && entry->clip_ == clip) return *entry;
    }
    // An id is the index plus one: the third entry, at index 2, gets 3. audio() reverses this, so
    // entries must not be removed or reordered.
    const auto id = static_cast<AudioId>(entries_.size() + 1);
    entries_.push_back(std::make_shared<AudioEntry>(id, kind, clip));
    entries_.back()->mixer_ = &mixer_;
    return *entries_.back();
}

void SoundManager::start(AudioEntry& entry, float fadeInSeconds) {
    // A restart replaces the voice; a stopped entry's tail keeps fading on its own.
    if (entry.isPlaying()) mixer_.stop(entry.voice_);
    VoiceSettings settings;
    settings.bus = entry.kind_;
    settings.volume = entry.volume_;
    settings.loop = entry.loop_;
    settings.position = entry.position_;
    settings.fadeInSeconds = fadeInSeconds;
    entry.voice_ = mixer_.play(entry.clip_, settings);
    entry.stopped_ = false;
}

void SoundManager::stop(AudioEntry& entry, float fadeOutSeconds) {
    // A second stop would restart the running fade with a new length.
    if (entry.stopped_) return;
    mixer_.stop(entry.voice_, fadeOutSeconds);
    entry.stopped_ = true;
}

void SoundManager::stopKind(AudioBus kind) {
    followWorld();
    for (auto& entry : entries_) {
        if (entry->kind_ == kind) stop(*entry, entry->fadeOutSeconds_);
    }
}

// ---------------------------------------------------------------- playing

AudioId SoundManager::playMusic(ClipPtr clip, const MusicStart& s) {
    if (!clip) return kNoAudio;
    // Must come before the start: a scene switch noticed later would stop the music begun here for
    // the new scene.
    followWorld();
    for (auto& entry : entries_) {
        // The old music fades by the new start's setting, not its own, while the new music fades
        // in.
        if (entry->kind_ == AudioBus::Music && entry->isPlaying()) stop(*entry, s.currentMusicFadeOutSeconds);
    }
    AudioEntry& entry = entryFor(clip, AudioBus::Music);
    entry.volume_ = unitVolume(s.volume);
    entry.loop_ = s.loop;
    entry.persist_ = s.persist;
    entry.fadeOutSeconds_ = std::max(0.0f, s.fadeOutSeconds);
    entry.position_ = s.position;
    start(entry, s.fadeInSeconds);
    return entry.id_;
}

AudioId SoundManager::playUiSound(ClipPtr clip) { return playUiSound(std::move(clip), 1.0f); }

AudioId SoundManager::playUiSound(ClipPtr clip, float volume) {
    if (!clip) return kNoAudio;
    followWorld();
    AudioEntry& entry = entryFor(clip, AudioBus::Ui);
    entry.volume_ = unitVolume(volume);
    start(entry, 0.0f);
    return entry.id_;
}

std::shared_ptr<const AudioEntry> SoundManager::audio(AudioId id) const {
    if (id < 1 || static_cast<std::size_t>(id) > entries_.size()) return nullptr;
    return entries_[static_cast<std::size_t>(id) - 1];
}

void SoundManager::stopAllMusic() { stopKind(AudioBus::Music); }
void SoundManager::stopAllUiSounds() { stopKind(AudioBus::Ui); }

// ---------------------------------------------------------------- volumes

float SoundManager::globalVolume(AudioBus kind) const { return mixer_.busVolume(kind); }

void SoundManager::setGlobalVolume(AudioBus kind, float volume) { mixer_.setBusVolume(kind, volume); }

int SoundManager::playingCount(AudioBus kind) const {
    // playMusic() and playUiSound() make entries only for Music and Ui, so Sounds voices are
    // counted in the mixer.
    if (kind == AudioBus::Sounds) return mixer_.playingCount(AudioBus::Sounds);
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [kind](const auto& entry) {
        return entry->kind_ == kind && entry->isPlaying();
    }));
}

} // namespace rl
