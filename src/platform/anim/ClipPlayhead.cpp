/*
 * Moves a time through one clip and collects the indices of the events it crosses, splitting a
 * step wherever a looping clip reaches its end. advance calls pass for each stretch, and
 * atPassStart_ decides whether an event exactly at the stretch's start belongs to it, so
 * consecutive steps do not report one crossing twice.
 */
#include "platform/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

namespace rl {

// loop_ reads length_, so length_ must stay declared before it. A zero length turns looping off,
// since a wrap would then use up no time.
ClipPlayhead::ClipPlayhead(float length, bool loop, std::vector<float> eventTimes)
    : length_(std::isfinite(length) ? std::max(length, 0.0f) : 0.0f), loop_(loop && length_ > 0.0f),
      eventTimes_(std::move(eventTimes)) {
    // Clamping keeps ascending times ascending.
    for (float& t : eventTimes_) t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, length_);
}

float ClipPlayhead::normalizedTime() const {
    if (length_ <= 0.0f) return finished_ ? 1.0f : 0.0f;
    return time_ / length_;
}

void ClipPlayhead::pass(float from, float to, std::vector<std::size_t>& passed) const {
    const auto begin = atPassStart_ ? std::lower_bound(eventTimes_.begin(), eventTimes_.end(), from)
                                    : std::upper_bound(eventTimes_.begin(), eventTimes_.end(), from);
    const auto end = std::upper_bound(eventTimes_.begin(), eventTimes_.end(), to);
    for (auto it = begin; it < end; ++it) passed.push_back(static_cast<std::size_t>(it - eventTimes_.begin()));
}

void ClipPlayhead::advance(float seconds, std::vector<std::size_t>& passed) {
    if (finished_ || !(seconds > 0.0f)) return;
    float remaining = std::isfinite(seconds) ? seconds : length_ * (kMaxWrapsPerStep + 1);
    for (int wraps = 0;;) {
        const float target = time_ + remaining;
        if (target < length_) {
            pass(time_, target, passed);
            time_ = target;
            atPassStart_ = false;
            return;
        }
        pass(time_, length_, passed);
        if (!loop_) {
            time_ = length_;
            finished_ = true;
            return;
        }
        // With length 2, time 1.5 and a step of 3, target is 4.5: the first stretch passes (1.5,
        // 2] and leaves 2.5, the second passes [0, 2] and leaves 0.5, the third passes [0, 0.5]
        // and ends there.
        remaining = target - length_;
        time_ = 0.0f;
        atPassStart_ = true;
        // Dropping the whole loops leaves less than one length, so the next round cannot wrap
        // again.
        if (++wraps == kMaxWrapsPerStep) remaining = std::fmod(remaining, length_);
        if (!(remaining > 0.0f)) return; // the events at 0 wait for the next step
    }
}

} // namespace rl
