#include "platform/audio/ClipLibrary.h"

#include "platform/audio/SoundSynth.h"
#include "platform/audio/cache/CachedClip.h"
#include "platform/engine/Log.h"

namespace rl {

namespace {

// The names and makers of SoundSynth::all(), without making anything yet.
void addSynthClips(ClipLibrary& library) {
    library.addGenerated("ui_click", [] { return SoundSynth::uiClick(); });
    const std::pair<const char*, WeaponSound> weapons[] = {
        {"gunshot_pistol", WeaponSound::Pistol},         {"gunshot_rifle", WeaponSound::Rifle},
        {"gunshot_sniper_rifle", WeaponSound::SniperRifle}, {"gunshot_shotgun", WeaponSound::Shotgun},
        {"gunshot_submachine_gun", WeaponSound::SubmachineGun},
    };
    for (const auto& [name, sound] : weapons) {
        const WeaponSound weapon = sound; // lambdas capture variables, not bindings
        library.addGenerated(name, [weapon] { return SoundSynth::gunshot(weapon); });
    }
    library.addGenerated("reload", [] { return SoundSynth::reload(); });
    library.addGenerated("explosion", [] { return SoundSynth::explosion(); });
    library.addGenerated("impact_flesh", [] { return SoundSynth::impact(ImpactSurface::Flesh); });
    library.addGenerated("impact_metal", [] { return SoundSynth::impact(ImpactSurface::Metal); });
    for (int variant = 0; variant < 4; ++variant) {
        library.addGenerated("footstep_" + std::to_string(variant), [variant] { return SoundSynth::footstep(variant); });
    }
    library.addGenerated("heartbeat", [] { return SoundSynth::heartbeat(); });
    const std::pair<const char*, MusicTheme> themes[] = {
        {"music_menu", MusicTheme::Menu},
        {"music_campaign", MusicTheme::Campaign},
        {"music_sniper", MusicTheme::Sniper},
        {"music_zombie", MusicTheme::Zombie},
    };
    for (const auto& [name, music] : themes) {
        const MusicTheme theme = music; // lambdas capture variables, not bindings
        const std::string key = std::string("clip ") + name;
        // The final true marks the themes slow, so findArriving() queues them where it would build
        // the other clips on the spot.
        library.addGenerated(
            name, [theme, key] { return cachedClip(key, [theme] { return SoundSynth::music(theme); }); }, true);
    }
}

} // namespace

ClipLibrary& ClipLibrary::shared() {
    // The lambda fills the library inside the static's initialiser, so no caller can see it half
    // filled.
    static ClipLibrary library = [] {
        ClipLibrary l;
        addSynthClips(l);
        return l;
    }();
    return library;
}

void ClipLibrary::add(std::string name, ClipPtr clip) {
    Slot slot;
    slot.clip = std::move(clip);
    slots_[std::move(name)] = std::move(slot);
}

void ClipLibrary::addGenerated(std::string name, Generator make, bool slow) {
    Slot slot;
    slot.make = std::move(make);
    slot.slow = slow;
    slots_[std::move(name)] = std::move(slot);
}

ClipLibrary::Slot* ClipLibrary::slotNamed(std::string_view name) {
    if (name.empty()) return nullptr;
    auto it = slots_.find(name);
    if (it == slots_.end()) {
        logLine("audio: no clip named '" + std::string(name) + "'");
        return nullptr;
    }
    return &it->second;
}

void ClipLibrary::buildNow(Slot& slot) {
    if (!slot.make) return;
    ClipPtr made = slot.make();
    slot.make = nullptr;
    if (slot.arriving) {
        slot.arriving->arrive(std::move(made));
        slot.arriving.reset();
    } else {
        slot.clip = std::move(made);
    }
}

void ClipLibrary::collect(Slot& slot) {
    if (!slot.job) return;
    slot.job->wait();
    slot.job.reset();
    slot.arriving.reset();
    slot.make = nullptr;
}

void ClipLibrary::advanceBuilds() {
    if (!building_.empty()) {
        auto it = slots_.find(building_);
        // Where jobs have no thread, collecting runs the build: one a call.
        const bool ranHere = !BackgroundJob::runsOnThreads();
        if (it != slots_.end() && it->second.job) {
            // Still running on its thread: look again next frame rather than hold this one up.
            if (!ranHere && !it->second.job->finished()) return;
            collect(it->second);
        }
        building_.clear();
        // The build just ran inside this call, so the next job is left for a later one.
        if (ranHere) return;
    }
    while (!asked_.empty()) {
        const std::string name = asked_.front();
        asked_.erase(asked_.begin());
        auto it = slots_.find(name);
        if (it == slots_.end()) continue;
        Slot& slot = it->second;
        if (!slot.arriving || !slot.make) continue; // made meanwhile by find(), or replaced
        // The job owns what it touches: the generator and the stand-in.
        slot.job = std::make_unique<BackgroundJob>(
            [make = slot.make, clip = slot.arriving] { clip->arrive(make()); });
        building_ = name;
        return;
    }
}

void ClipLibrary::finishBuilds() {
    // Names still queued keep their generators, so a later find() can make them.
    for (auto& [name, slot] : slots_) collect(slot);
    building_.clear();
}

ClipPtr ClipLibrary::find(std::string_view name) {
    Slot* slot = slotNamed(name);
    if (!slot) return nullptr;
    if (slot->job) {
        collect(*slot);
        if (building_ == name) building_.clear();
    }
    buildNow(*slot);
    return slot->clip;
}

ClipPtr ClipLibrary::findArriving(std::string_view name) {
    Slot* slot = slotNamed(name);
    if (!slot) return nullptr;
    if (!slot->slow || !slot->make) return find(name);
    if (!slot->arriving) {
        slot->arriving = AudioClip::arriving();
        slot->clip = slot->arriving;
        asked_.emplace_back(name);
    }
    return slot->clip;
}

bool ClipLibrary::contains(std::string_view name) const { return slots_.find(name) != slots_.end(); }

bool ClipLibrary::isBuilt(std::string_view name) const {
    auto it = slots_.find(name);
    return it != slots_.end() && it->second.clip && it->second.clip->ready();
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, slot] : slots_) out.push_back(name);
    return out;
}

} // namespace rl
