#pragma once
// Clips by name, for content and game code that name their sounds
// ("ui_click", "music_menu", ...).
//
// The shared library holds every clip SoundSynth makes, under the names of
// SoundSynth::all(). Each is generated on its first lookup and then kept for
// the process: the music themes cost a noticeable fraction of a second, so
// nothing is built that nobody plays, and nothing is built twice.
//
// Slow clips (the music themes, kept in the disk cache) need not hold up a
// frame: findArriving() hands out a stand-in at once (AudioClip::arriving),
// and advanceBuilds(), once a frame, makes the stand-ins on a background job,
// one at a time in the order they were asked for, so the theme that plays
// first is made first. find() waits for the clip instead. The same clip
// object is handed out either way, before and after it arrives.
// Main thread only (the jobs touch nothing but their clip).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/jobs/BackgroundJob.h"

namespace rl {

class ClipLibrary {
public:
    using Generator = std::function<ClipPtr()>;

    static ClipLibrary& shared();

    // Both replace an earlier clip of that name.
    void add(std::string name, ClipPtr clip);
    // A slow clip is made by advanceBuilds() when it is looked up without waiting.
    void addGenerated(std::string name, Generator make, bool slow = false);
    // Once a frame: collects a finished build and starts the next one asked
    // for. Where threads are off the build runs here, one a call.
    void advanceBuilds();
    // Waits for the build running: before the process ends, while what it
    // uses (the disk cache) is still there. Starts no other.
    void finishBuilds();

    // Builds the clip on first use, waiting for a slow one. Null for an empty
    // name, and (with a log line) for an unknown one.
    ClipPtr find(std::string_view name);
    // As find(), but a slow clip not made yet comes as a stand-in at once.
    ClipPtr findArriving(std::string_view name);
    bool contains(std::string_view name) const;
    // Whether the clip exists already and has arrived (added, or generated).
    bool isBuilt(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    struct Slot {
        ClipPtr clip;
        Generator make;
        bool slow = false;
        std::shared_ptr<AudioClip> arriving; // the stand-in handed out, until it has arrived
        std::unique_ptr<BackgroundJob> job;
    };
    Slot* slotNamed(std::string_view name);
    // Runs the slot's generator now, into its stand-in if it has one.
    static void buildNow(Slot& slot);
    static void collect(Slot& slot);

    std::map<std::string, Slot, std::less<>> slots_;
    std::vector<std::string> asked_; // stand-ins in the order they were handed out
    std::string building_;           // the slot whose job runs, if any
};

} // namespace rl
