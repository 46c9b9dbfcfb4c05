/*
 * Turns a clip into a playable form: the constructor copies keys and events, resolves each track's
 * path once and sorts both by time, and applyPose writes the values at the playhead's time to the
 * targets. Moving the playhead and firing events is left to the caller, so a new time shows on the
 * objects only after the next applyPose.
 */
#include "platform/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/KeyframeSampling.h"

namespace rl {
namespace {

// Orders by time; a NaN time (only the console can set one) sorts as 0.
bool earlier(float a, float b) { return (std::isnan(a) ? 0.0f : a) < (std::isnan(b) ? 0.0f : b); }

} // namespace

ClipPlayback::ClipPlayback(const AnimationClip& clip, GameObject& root, const MissingPath& onMissing)
    : clipName_(clip.name), events_(clip.events) {
    for (const AnimationTrack& track : clip.tracks) {
        // A track without keys is dropped before its path is looked up, so it is not reported as
        // missing and applyPose does not write a neutral value, such as a scale of zero, to its
        // target.
        if (track.keys.empty()) continue;
        GameObject* target = root.findPath(track.path);
        if (!target) {
            if (onMissing) onMissing(track);
            continue;
        }
        BoundTrack bound{target, track.property, track.keys};
        // Designers may list keys in any order; sampling needs them by time.
        std::stable_sort(bound.keys.begin(), bound.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return earlier(a.time, b.time); });
        tracks_.push_back(std::move(bound));
    }
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return earlier(a.time, b.time); });
    // Taken after the sort, so an index the playhead reports is also the index into events_. The
    // stable sort keeps events with equal times in the order the clip lists them.
    std::vector<float> times;
    times.reserve(events_.size());
    for (const AnimationEvent& e : events_) times.push_back(e.time);
    playhead_ = ClipPlayhead(clip.length, clip.loop, std::move(times));
}

void ClipPlayback::applyPose() const {
    const float t = playhead_.time();
    for (const BoundTrack& track : tracks_) {
        GameObject* target = track.target.get();
        if (!target) continue;
        Transform& transform = target->transform();
        switch (track.property) {
        case AnimatedProperty::Position: transform.localPosition = sampleLinear(track.keys, t); break;
        case AnimatedProperty::Rotation: transform.localRotation = sampleRotation(track.keys, t); break;
        case AnimatedProperty::Scale: transform.localScale = sampleLinear(track.keys, t); break;
        case AnimatedProperty::Active: {
            // Only on a change: every activation change runs enable/disable entries.
            const bool active = sampleActive(track.keys, t);
            if (target->activeSelf() != active) target->setActive(active);
            break;
        }
        }
    }
}

} // namespace rl
