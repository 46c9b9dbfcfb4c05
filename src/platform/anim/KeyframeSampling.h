#pragma once
// Sampling of one track's keys, sorted by time. Before the first key and
// after the last the end values hold (clamped); an empty list samples as the
// property's neutral value (zero, identity, inactive).
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/AnimationClip.h"

namespace rl {

// Linear between neighbouring keys (positions and scales).
glm::vec3 sampleLinear(std::span<const Keyframe> keys, float time);
// Slerp between the rotations of neighbouring Euler-degree keys, the shorter
// way round, so 350 -> 10 degrees turns through 0.
glm::quat sampleRotation(std::span<const Keyframe> keys, float time);
// Stepped, not blended: the last key at or before `time` decides (x > 0.5),
// so an object appears exactly at its key's time.
bool sampleActive(std::span<const Keyframe> keys, float time);

} // namespace rl
