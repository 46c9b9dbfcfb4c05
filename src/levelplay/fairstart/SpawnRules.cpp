/*
 * Works out facings and spawn places from positions alone, with no state. Gaps and angles are
 * taken on the ground plane, so height counts for nothing: two enemies on different floors, one
 * above the other, are still too close.
 */
#include "levelplay/fairstart/SpawnRules.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace ridgeline::rules {

namespace {

constexpr int kRingSteps = 8;

float flatGap(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// The distance from p to the nearest of `placed` (infinite for none).
float clearance(const glm::vec3& p, const std::vector<glm::vec3>& placed) {
    // Starting at infinity lets the first enemy take its drawn point whatever the finite spacing.
    float nearest = std::numeric_limits<float>::infinity();
    for (const glm::vec3& q : placed) nearest = std::min(nearest, flatGap(p, q));
    return nearest;
}

} // namespace

glm::vec3 centreOf(const std::vector<glm::vec3>& points) {
    glm::vec3 sum(0.0f);
    for (const glm::vec3& p : points) sum += p;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

float yawToward(const glm::vec3& from, const glm::vec3& to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    if (std::abs(dx) < 1e-5f && std::abs(dz) < 1e-5f) return 0.0f;
    // x goes first because the angle is counted from +z: a target toward +z gives 0, toward +x 90
    // and toward -x -90.
    return glm::degrees(std::atan2(dx, dz));
}

glm::vec3 spreadSpawn(std::size_t drawn, const std::vector<glm::vec3>& points, const std::vector<glm::vec3>& placed,
                      float spacing) {
    if (points.empty()) return glm::vec3(0.0f);
    // An index past the end falls back to the first point.
    const glm::vec3 first = points[drawn < points.size() ? drawn : 0];
    if (clearance(first, placed) >= spacing) return first;
    const glm::vec3* best = nullptr;
    float bestClearance = -1.0f;
    for (const glm::vec3& p : points) {
        const float c = clearance(p, placed);
        // Starting from -1 accepts even a point with no clearance, and on a tie the earlier point
        // stays.
        if (c > bestClearance) {
            bestClearance = c;
            best = &p;
        }
    }
    if (best && bestClearance >= spacing) return *best;
    for (float radius : {spacing, 2.0f * spacing}) {
        for (int k = 0; k < kRingSteps; ++k) {
            const float angle = glm::radians(360.0f * static_cast<float>(k) / kRingSteps);
            // With a spacing of 6 the spots lie 45 degrees apart, beginning 6 along +z, then the
            // same round at 12. Each keeps the drawn point's height, whatever the ground there.
            const glm::vec3 p = first + glm::vec3(std::sin(angle), 0.0f, std::cos(angle)) * radius;
            if (clearance(p, placed) >= spacing) return p;
        }
    }
    return first;
}

} // namespace ridgeline::rules
