/*
 * Sums a fixed pool of voices into stereo under one mutex. play() fills a slot, and later calls
 * reach the voice by its id, which stops matching once the voice has ended, so a stale id does
 * nothing. A stop either frees the slot at once or leaves a fade for mix() to run down. When mix()
 * drops a voice it marks it Finished and leaves the clip pointer in the slot; the game-thread
 * calls move such pointers out and release them after unlocking, so the audio thread does not wait
 * for a clip to be freed.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Log.h"

namespace rl {

namespace {
float clampUnit(float v) { return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f); }
} // namespace

Mixer::Mixer(int sampleRate, int maxVoices)
    : sampleRate_(sampleRate), voices_(static_cast<std::size_t>(std::max(1, maxVoices))),
      limiter_(sampleRate) {}

// Zero, negative and NaN seconds give 0, meaning no fade. A positive time gives at least one
// frame: 0.00001 s at 44100 Hz is 0.44 frames and would otherwise round to none.
std::int64_t Mixer::framesFor(float seconds) const {
    if (!(seconds > 0.0f)) return 0;
    return std::max<std::int64_t>(1, std::llround(static_cast<double>(seconds) * sampleRate_));
}

// The caller must hold the lock, and may use the pointer only while it does.
Voice* Mixer::find(VoiceId id) {
    if (id == kNoVoice) return nullptr;
    for (Voice& v : voices_) {
        if (v.id == id && v.playing()) return &v;
    }
    return nullptr;
}

const Voice* Mixer::find(VoiceId id) const {
    return const_cast<Mixer*>(this)->find(id);
}

// A slot that is not playing is taken first; otherwise the lowest id stands for the voice started
// longest ago among those that may give way. Null when only music and loops are left.
Voice* Mixer::slotForNewVoice() {
    for (Voice& v : voices_) {
        if (!v.playing()) return &v;
    }
    Voice* oldest = nullptr;
    for (Voice& v : voices_) {
        if (v.bus == AudioBus::Music || v.loop) continue;
        if (!oldest || v.id < oldest->id) oldest = &v;
    }
    return oldest;
}

VoiceId Mixer::play(ClipPtr clip, const VoiceSettings& settings) {
    // A clip still arriving is taken: its voice waits silently (see mix()).
    if (!clip || (clip->ready() && clip->frameCount() == 0)) return kNoVoice;
    if (clip->ready() && clip->sampleRate() != sampleRate_) {
        logLine("audio: clip at " + std::to_string(clip->sampleRate()) + " Hz refused, the mixer runs at " +
                std::to_string(sampleRate_) + " Hz");
        return kNoVoice;
    }
    ClipPtr released; // the slot's previous clip is freed here, after the lock
    std::lock_guard lock(mutex_);
    Voice* slot = slotForNewVoice();
    if (!slot) return kNoVoice;

    released = std::move(slot->clip);
    Voice& v = *slot;
    v = Voice{};
    v.state = Voice::State::Playing;
    v.id = nextId_;
    nextId_ = nextId_ == UINT32_MAX ? 1 : nextId_ + 1;
    v.clip = std::move(clip);
    v.bus = settings.bus;
    v.volume = clampUnit(settings.volume);
    v.loop = settings.loop;
    v.spatial = settings.position.has_value();
    v.position = settings.position.value_or(glm::vec3{0.0f});
    v.attenuation = settings.attenuation;
    const std::int64_t fadeFrames = framesFor(settings.fadeInSeconds);
    if (fadeFrames > 0) {
        v.fade = Ramp{0.0f};
        v.fade.start(1.0f, fadeFrames);
    }
    return v.id;
}

void Mixer::beginStop(Voice& v, float fadeOutSeconds, ClipPtr& released) {
    const std::int64_t frames = framesFor(fadeOutSeconds);
    // A voice whose fade-in has not yet left zero is already silent, so it ends now too.
    if (frames == 0 || v.fade.value() <= 0.0f) {
        v.state = Voice::State::Free;
        released = std::move(v.clip);
        return;
    }
    v.stopping = true;
    v.fade.start(0.0f, frames);
}

void Mixer::stop(VoiceId id, float fadeOutSeconds) {
    ClipPtr released;
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) beginStop(*v, fadeOutSeconds, released);
}

void Mixer::stopBus(AudioBus bus, float fadeOutSeconds) {
    std::vector<ClipPtr> released;
    released.reserve(voices_.size()); // allocate before taking the lock
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (!v.playing() || v.bus != bus) continue;
        // The reserve above covers one entry per voice, so this does not allocate under the lock
        // and the reference handed to beginStop() stays valid.
        beginStop(v, fadeOutSeconds, released.emplace_back());
    }
}

// Takes the lock once per bus, so a mix() block can run between two buses.
void Mixer::stopAll(float fadeOutSeconds) {
    for (std::size_t b = 0; b < kAudioBusCount; ++b) stopBus(static_cast<AudioBus>(b), fadeOutSeconds);
}

void Mixer::setVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) v->volume = clampUnit(volume);
}

void Mixer::setPosition(VoiceId id, const glm::vec3& position) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) v->position = position;
}

bool Mixer::isPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return find(id) != nullptr;
}

int Mixer::playingCount(AudioBus bus) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [bus](const Voice& v) { return v.playing() && v.bus == bus; }));
}

int Mixer::playingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing(); }));
}

void Mixer::setBusVolume(AudioBus bus, float volume) {
    std::lock_guard lock(mutex_);
    busVolumes_[busIndex(bus)] = clampUnit(volume);
}

float Mixer::busVolume(AudioBus bus) const {
    std::lock_guard lock(mutex_);
    return busVolumes_[busIndex(bus)];
}

void Mixer::setMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = clampUnit(volume);
}

float Mixer::masterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

void Mixer::setListener(const AudioListener& listener) {
    std::lock_guard lock(mutex_);
    listener_ = listener;
}

AudioListener Mixer::listener() const {
    std::lock_guard lock(mutex_);
    return listener_;
}

// With volume 0.5, bus 0.8 and master 0.5 the level is 0.2 on both sides; a spatial voice is then
// scaled again for each side.
StereoGain Mixer::targetGain(const Voice& v) const {
    const float level = v.volume * busVolumes_[busIndex(v.bus)] * masterVolume_;
    StereoGain gain{level, level};
    if (v.spatial) {
        const StereoGain placed = spatialGain(listener_, v.attenuation, v.position);
        gain.left *= placed.left;
        gain.right *= placed.right;
    }
    return gain;
}

void Mixer::mix(float* out, int frames) {
    if (frames <= 0) return;
    // Voices are added into the buffer, so it has to start at zero; with nothing playing it stays
    // silent.
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    {
        std::lock_guard lock(mutex_);
        for (Voice& v : voices_) {
            if (!v.playing()) continue;
            if (!v.clip->ready()) {
                // Waiting for its clip: silent, at its start; a stop ends it at once.
                if (v.stopping) v.state = Voice::State::Finished;
                continue;
            }
            // play() could not check a clip that was still arriving, so the same checks are made
            // here once it is ready.
            if (v.clip->frameCount() == 0 || v.clip->sampleRate() != sampleRate_) {
                v.state = Voice::State::Finished; // arrived empty, or at another rate
                continue;
            }
            renderVoice(v, targetGain(v), out, frames);
        }
    }
    // Only mix() uses the limiter, so it can run outside the lock. It runs on silent blocks as
    // well, which lets its gain recover.
    limiter_.process(out, frames);
}

} // namespace rl
