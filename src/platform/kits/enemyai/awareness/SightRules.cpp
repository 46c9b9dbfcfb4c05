/*
 * Turns geometry and tuning numbers into a yes or no for the view cone, a notice speed and a hit
 * probability. The functions keep no state, so callers add up the notice meter and firing time
 * themselves.
 */
#include "platform/kits/enemyai/awareness/SightRules.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace rl::sight {

// Compares cosines instead of angles: a 120 degree cone has a half angle of 60, so the target
// passes when the cosine is at least 0.5.
bool inCone(const glm::vec3& eye, const glm::vec3& facing, const glm::vec3& target, float fieldOfViewDegrees) {
    const glm::vec3 f(facing.x, 0.0f, facing.z);
    const glm::vec3 d(target.x - eye.x, 0.0f, target.z - eye.z);
    const float lf = glm::length(f);
    const float ld = glm::length(d);
    if (lf < 1e-5f || ld < 1e-5f) return true; // straight above or below: nowhere to turn
    const float cosine = glm::dot(f, d) / (lf * ld);
    return cosine >= std::cos(glm::radians(std::clamp(fieldOfViewDegrees, 0.0f, 360.0f) * 0.5f));
}

float noticeRate(const Watcher& w, float distance, float shown, float visibility) {
    if (distance > w.sightRange || shown <= 0.0f || visibility <= 0.0f) return 0.0f;
    const float full = 1.0f / std::max(w.noticeSeconds, 1e-3f);
    float proximity = 1.0f;
    if (distance > w.closeRange) {
        const float span = std::max(w.sightRange - w.closeRange, 1e-3f);
        const float t = std::clamp((distance - w.closeRange) / span, 0.0f, 1.0f);
        // With the default Watcher at 48 m, t is 42 / 84 = 0.5 and proximity 0.625.
        proximity = 1.0f + (w.farFactor - 1.0f) * t;
    }
    return full * proximity * std::clamp(shown, 0.0f, 1.0f) * std::clamp(visibility, 0.0f, 1.0f);
}

float hitChance(const Marksman& m, float distance, float secondsFiring) {
    float chance = m.accuracy;
    if (distance > m.accurateRange) {
        const float span = std::max(m.maximumRange - m.accurateRange, 1e-3f);
        const float t = std::clamp((distance - m.accurateRange) / span, 0.0f, 1.0f);
        chance = m.accuracy + (m.minimumAccuracy - m.accuracy) * t;
    }
    // Aim settling scales the distance result: the default Marksman at 80 m has 0.29 settled, but
    // 0.29 * 0.35, about 0.10, on the first round.
    const float settled = std::clamp(secondsFiring / std::max(m.settleSeconds, 1e-3f), 0.0f, 1.0f);
    return chance * (m.firstShotFactor + (1.0f - m.firstShotFactor) * settled);
}

} // namespace rl::sight
