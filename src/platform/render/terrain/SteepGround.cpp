/*
 * Turns each vertex normal into a rock share and multiplies the blended paint into the stored
 * colour, so a second call on the same mesh would tint it twice.
 */
#include "platform/render/terrain/SteepGround.h"

#include <cmath>

#include <glm/common.hpp>

namespace rl {

namespace {

// Cosines of 14 and 30 degrees.
constexpr float kRockStarts = 0.970f;
constexpr float kAllRock = 0.866f;

} // namespace

// The edges descend, so steepness grows as normalUp falls: 0.918, midway, gives 0.5.
float steepness(float normalUp) { return glm::smoothstep(kRockStarts, kAllRock, normalUp); }

void paintSteepGround(MeshData& terrain, const glm::u8vec4& ground, const glm::u8vec4& steep) {
    const glm::vec4 flat = glm::vec4(ground) / 255.0f;
    const glm::vec4 rock = glm::vec4(steep) / 255.0f;
    for (Vertex& v : terrain.vertices) {
        const glm::vec4 paint = glm::mix(flat, rock, steepness(v.normal.y));
        const glm::vec4 shaded = glm::vec4(v.color) * paint;
        v.color = glm::u8vec4(glm::clamp(glm::round(shaded), 0.0f, 255.0f));
    }
}

} // namespace rl
