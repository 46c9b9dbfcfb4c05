/*
 * Plays one clip at a time on the component's object. SetTrigger looks up a transition and passes
 * its clip to Play, which builds playback_; onUpdate then feeds frame time to advance, which moves
 * the playhead, applies the pose and fires the events passed. Events call operations that may come
 * back into Play or Stop, so generation_ counts those changes and event data is copied before the
 * call.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/Listener.h"
#include "platform/reflect/LoadContext.h"

namespace rl {

RL_DEFINE_COMPONENT(Animator)

void Animator::reflect(TypeBuilder<Animator>& t) {
    t.field("clips", &Animator::clips)
        .field("defaultClip", &Animator::defaultClip)
        .field("transitions", &Animator::transitions)
        .field("speed", &Animator::speed)
        .field("useUnscaledTime", &Animator::useUnscaledTime)
        .field("lastTrigger", &Animator::lastTrigger)
        .field("triggerCount", &Animator::triggerCount)
        .op("SetTrigger", &Animator::SetTrigger)
        .op("Play", &Animator::Play)
        .op("Stop", &Animator::Stop)
        .op("IsPlaying", &Animator::IsPlaying)
        .op("CurrentClip", &Animator::CurrentClip)
        .op("NormalizedTime", &Animator::NormalizedTime);
}

// Copies the setup but not the run state: the copy starts without a playback, and its trigger
// history and reported paths begin afresh.
Animator::Animator(const Animator& other)
    : Component(other), clips(other.clips), defaultClip(other.defaultClip), transitions(other.transitions),
      speed(other.speed), useUnscaledTime(other.useUnscaledTime) {}

// Of clips sharing a name the first wins. The pointer leads into clips, so changing that list can
// invalidate it.
const AnimationClip* Animator::findClip(std::string_view name) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

void Animator::SetTrigger(const std::string& trigger) {
    lastTrigger = trigger;
    ++triggerCount;
    for (const AnimatorTransition& transition : transitions) {
        if (transition.trigger == trigger) {
            const std::string clip = transition.clip; // Play may run code that edits the list
            Play(clip);
            return;
        }
    }
    logLine(describe() + ": no transition for trigger '" + lastTrigger + "'");
}

void Animator::Play(const std::string& clipName) {
    const AnimationClip* clip = findClip(clipName);
    // An unknown name leaves the current playback running.
    if (!clip) {
        logLine(describe() + ": no clip named '" + clipName + "'");
        return;
    }
    ++generation_;
    playback_.emplace(*clip, gameObject(), [this, clip](const AnimationTrack& track) {
        reportMissingPath(clip->name, track);
    });
    // Shows the starting pose now instead of at the next update.
    playback_->applyPose();
}

void Animator::Stop() {
    ++generation_;
    playback_.reset();
}

// A finished clip no longer counts as playing, but playback_ stays, so CurrentClip still names it.
bool Animator::IsPlaying() const { return playback_ && !playback_->playhead().finished(); }

std::string Animator::CurrentClip() const { return playback_ ? playback_->clipName() : std::string(); }

float Animator::NormalizedTime() const { return playback_ ? playback_->playhead().normalizedTime() : 0.0f; }

void Animator::advance(float seconds) {
    if (!IsPlaying()) return;
    // A negative speed counts as 0: a frame of 0.02 s moves the clip 0.04 s at speed 2 and not at
    // all at -1.
    const float step = seconds * std::max(speed, 0.0f);
    if (!(step > 0.0f)) return;
    std::vector<std::size_t> passed;
    playback_->playhead().advance(step, passed);
    playback_->applyPose();
    const unsigned generation = generation_;
    for (const std::size_t index : passed) {
        // An event that calls Play or Stop ends the round, as the remaining indices belong to the
        // playback it replaced or dropped.
        if (generation_ != generation || !playback_) break;
        // Copies: the call may replace the playback that holds them.
        const AnimationEvent event = playback_->event(index);
        const std::string clipName = playback_->clipName();
        fire(event, clipName);
    }
}

void Animator::onEnable() {
    if (!defaultClip.empty()) Play(defaultClip);
}

void Animator::onUpdate() {
    const Time& time = World::current().time();
    advance(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

// An empty argument is passed as no argument. An error is logged and does not stop the events
// after it.
void Animator::fire(const AnimationEvent& event, const std::string& clipName) {
    const std::string error =
        invokeBoundCall(gameObject(), event.operation, event.argument, !event.argument.empty());
    if (!error.empty()) logLine(describe() + ": event '" + event.operation + "' of clip '" + clipName + "' failed: " + error);
}

void Animator::reportMissingPath(const std::string& clipName, const AnimationTrack& track) {
    // Logs a clip and path once, even if several tracks share the path.
    if (!reportedPaths_.insert(clipName + "\n" + track.path).second) return;
    logLine(describe() + ": clip '" + clipName + "' animates '" + track.path + "', which is not under it (track skipped)");
}

std::string Animator::describe() const { return "Animator on " + objectPath(gameObject()); }

} // namespace rl
