/*
 * Works out a voice's left and right gain from its distance and from its direction along the
 * listener's right vector. The forward vector plays no part, so mirrored sources ahead and behind
 * sound alike.
 */
#include "platform/audio/Spatial.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rl {

namespace {
// How far a sound at the side pulls away from the opposite speaker (1 = fully).
constexpr float kPanSpread = 0.8f;
} // namespace

// The floors keep minD above zero and maxD no smaller, so the clamp and the divisions are valid.
// With inverse rolloff, minimum 2 and distance 8, the gain is 0.25.
float distanceGain(const Attenuation& a, float distance) {
    const float minD = std::max(a.minDistance, 1e-3f);
    const float maxD = std::max(a.maxDistance, minD);
    const float d = std::clamp(distance, minD, maxD);
    if (a.rolloff == Rolloff::Linear) {
        // Equal bounds would make the next line divide by zero.
        if (maxD <= minD) return 1.0f;
        return 1.0f - (d - minD) / (maxD - minD);
    }
    return minD / d;
}

StereoGain spatialGain(const AudioListener& listener, const Attenuation& attenuation,
                       const glm::vec3& source) {
    const glm::vec3 toSource = source - listener.position;
    const float distance = glm::length(toSource);
    const float gain = distanceGain(attenuation, distance);

    float pan = 0.0f; // -1 left .. +1 right
    const glm::vec3 right = listener.right;
    const float rightLength = glm::length(right);
    // A source at the ear, or a zero right vector, gives no direction to normalise, so the pan
    // stays centred.
    if (distance > 1e-4f && rightLength > 1e-6f) {
        pan = glm::dot(toSource / distance, right / rightLength) * kPanSpread;
    }
    // Pan only lowers the far speaker: straight to the right it is 0.8, leaving left at 0.2 and
    // right at 1 times the gain.
    return StereoGain{gain * (1.0f - std::max(0.0f, pan)), gain * (1.0f - std::max(0.0f, -pan))};
}

} // namespace rl
