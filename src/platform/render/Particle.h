#pragma once
// A camera-facing quad for muzzle flashes, dust, sparks and blood.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/RenderTypes.h"

namespace rl {

enum class ParticleBlend { Alpha, Additive };

struct Particle {
    glm::vec3 position{0.0f};
    float size = 0.1f;          // world units, edge length of the quad
    glm::vec4 color{1.0f};
    ParticleBlend blend = ParticleBlend::Alpha;
    TextureId texture;          // none: the renderer's built-in soft disc
    // Where a surface is closer behind it than this (world units), the quad
    // fades into it (soft particles, High quality); 0 keeps the hard edge.
    float softDistance = 0.0f;
};

} // namespace rl
