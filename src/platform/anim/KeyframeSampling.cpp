#include "platform/anim/KeyframeSampling.h"

#include <algorithm>

#include "platform/engine/Transform.h"

namespace rl {
namespace {

// The keys either side of `time` and how far between them it lies (0..1).
struct Segment {
    const Keyframe* from;
    const Keyframe* to;
    float fraction;
};

Segment findSegment(std::span<const Keyframe> keys, float time) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    if (after == keys.begin()) return {&keys.front(), &keys.front(), 0.0f};
    if (after == keys.end()) return {&keys.back(), &keys.back(), 0.0f};
    const Keyframe& from = *(after - 1);
    const Keyframe& to = *after;
    const float span = to.time - from.time; // > 0: `to` is strictly after `time`, `from` at or before
    return {&from, &to, std::clamp((time - from.time) / span, 0.0f, 1.0f)};
}

} // namespace

glm::vec3 sampleLinear(std::span<const Keyframe> keys, float time) {
    if (keys.empty()) return glm::vec3(0.0f);
    const Segment s = findSegment(keys, time);
    return glm::mix(s.from->value, s.to->value, s.fraction);
}

glm::quat sampleRotation(std::span<const Keyframe> keys, float time) {
    if (keys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const Segment s = findSegment(keys, time);
    const glm::quat from = quatFromEulerDegrees(s.from->value);
    if (s.from == s.to) return from;
    return glm::normalize(glm::slerp(from, quatFromEulerDegrees(s.to->value), s.fraction));
}

bool sampleActive(std::span<const Keyframe> keys, float time) {
    if (keys.empty()) return false;
    const Segment s = findSegment(keys, time);
    // findSegment's `from` is the last key at or before `time` (or the first key).
    return s.from->value.x > 0.5f;
}

} // namespace rl
