#pragma once
// Plays keyframed clips on its object and the objects under it, switches
// clips on named triggers and calls registered operations at clip events.
//
//   { "type": "Animator", "defaultClip": "Idle",
//     "clips": [ CLIP... ],                                   see AnimationClip.h
//     "transitions": [ { "trigger": "Fire", "clip": "Recoil" } ] }
//
// Playback advances in the per-frame entry by the scaled frame time (or the
// unscaled one with useUnscaledTime), times `speed` (negative counts as 0).
// Enabling plays the default clip from its start; without one, playback
// resumes where it stood. While disabled nothing advances. A clip's pose is
// written only while it plays: a finished or stopped clip leaves its objects
// to other code.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/reflect/ComponentType.h"

namespace rl {

struct AnimatorTransition {
    static constexpr const char* typeName = "AnimatorTransition";
    std::string trigger;
    std::string clip;

    static void reflect(TypeBuilder<AnimatorTransition>& t) {
        t.field("trigger", &AnimatorTransition::trigger).field("clip", &AnimatorTransition::clip);
    }
};

class Animator : public Component {
    RL_COMPONENT(Animator)
public:
    Animator() = default;
    // Copies keep the designer's clips and settings; playback and diagnostics start fresh.
    Animator(const Animator& other);

    std::vector<AnimationClip> clips;
    std::string defaultClip;
    std::vector<AnimatorTransition> transitions;
    float speed = 1.0f;
    bool useUnscaledTime = false;
    // Diagnostics the console reads; the animator writes them, content should not.
    std::string lastTrigger;
    int triggerCount = 0;

    // Switches at once, without blending, to the trigger's clip from its start.
    // An unknown trigger logs a line; every trigger counts in the diagnostics.
    void SetTrigger(const std::string& trigger);
    // Starts the named clip from its start (restarting it if it is playing):
    // its tracks bind to their objects now and its first pose is applied.
    void Play(const std::string& clipName);
    // Halts where it stands, without further events; CurrentClip() reads "".
    void Stop();
    // A clip is running: started and not stopped, and not a finished non-looping one.
    bool IsPlaying() const;
    // The clip last started (still named after a non-looping one finished).
    std::string CurrentClip() const;
    // Position in the current pass through the clip, 0..1 (1 once a
    // non-looping clip has finished; 0 with no clip).
    float NormalizedTime() const;

    // Moves playback by `seconds` before `speed`: applies the new pose, then
    // fires the events passed in time order. An event that starts or stops a
    // clip on this animator ends the step (the later events belong to the old clip).
    void advance(float seconds);
    const AnimationClip* findClip(std::string_view name) const;

    static void reflect(TypeBuilder<Animator>& t);

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void fire(const AnimationEvent& event, const std::string& clipName);
    void reportMissingPath(const std::string& clipName, const AnimationTrack& track);
    std::string describe() const;

    std::optional<ClipPlayback> playback_;
    unsigned generation_ = 0;             // bumped by every Play and Stop
    std::set<std::string> reportedPaths_; // "clip\npath" already logged
};

} // namespace rl
