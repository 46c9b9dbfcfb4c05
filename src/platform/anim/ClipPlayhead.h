#pragma once
// Where playback stands in one clip, and which events each step passes.
//
// An event fires once every time playback moves through its time: a step
// from a to b passes the events in (a, b], and in [0, b] on the first step of
// a pass through the clip (so an event at 0 fires at the start, and again at
// the start of every loop). An event at the clip's length fires when a
// non-looping clip ends, or at each wrap of a looping one. A step of zero
// (time scale 0) passes nothing, not even an event at 0.
#include <cstddef>
#include <vector>

namespace rl {

class ClipPlayhead {
public:
    ClipPlayhead() = default;
    // `eventTimes` ascending (a NaN counts as 0); times outside [0, length]
    // are clamped to it, so they fire at the nearer end. A clip of length <= 0 ends on its first step.
    ClipPlayhead(float length, bool loop, std::vector<float> eventTimes);

    // Moves by `seconds` (> 0; anything else is ignored) and appends the
    // indices into eventTimes of the events passed, in firing order.
    void advance(float seconds, std::vector<std::size_t>& passed);

    float time() const { return time_; }
    float length() const { return length_; }
    // A non-looping clip that reached its end; its last pose holds.
    bool finished() const { return finished_; }
    // Position in the current pass through the clip, 0..1.
    float normalizedTime() const;

    // A looping clip wraps at most this many times in one step; longer steps
    // (a stalled frame) skip the extra loops without their events.
    static constexpr int kMaxWrapsPerStep = 1000;

private:
    void pass(float from, float to, std::vector<std::size_t>& passed) const;

    float length_ = 0.0f;
    bool loop_ = false;
    std::vector<float> eventTimes_;
    float time_ = 0.0f;
    bool atPassStart_ = true; // the next step includes events at exactly time_
    bool finished_ = false;
};

} // namespace rl
