#pragma once
// One clip started on an object: its tracks bound to the objects they move
// (resolved once, at the start), its events in firing order, and the playhead.
// It copies what it needs from the clip, so editing or replacing the
// animator's clip list while it plays is safe.
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipPlayhead.h"
#include "platform/engine/GameObject.h"

namespace rl {

class ClipPlayback {
public:
    // Called for a track whose path names no object under the root.
    using MissingPath = std::function<void(const AnimationTrack& track)>;

    ClipPlayback(const AnimationClip& clip, GameObject& root, const MissingPath& onMissing);

    const std::string& clipName() const { return clipName_; }
    ClipPlayhead& playhead() { return playhead_; }
    const ClipPlayhead& playhead() const { return playhead_; }
    // The event at a playhead event index.
    const AnimationEvent& event(std::size_t index) const { return events_[index]; }

    // Sets every bound property to its value at the playhead's time. Targets
    // destroyed since the start are skipped.
    void applyPose() const;

private:
    struct BoundTrack {
        Ref<GameObject> target;
        AnimatedProperty property;
        std::vector<Keyframe> keys; // sorted by time
    };

    std::string clipName_;
    std::vector<BoundTrack> tracks_;
    std::vector<AnimationEvent> events_; // sorted by time, same order as the playhead's
    ClipPlayhead playhead_;
};

} // namespace rl
