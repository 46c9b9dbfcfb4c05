#pragma once
// Where the sun's shadow map looks: an orthographic view along the light that
// covers the part of the camera's view nearer than a shadow distance. The box
// is fitted to a sphere around that slice, so it keeps its size while the
// camera turns, and its centre moves in whole shadow-map texels, so shadow
// edges stand still instead of crawling while the camera walks.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace rl {

struct SunShadowView {
    glm::mat4 viewProjection{1.0f}; // world to the shadow map's clip space
    float texelWorld = 0.0f;        // metres one shadow-map texel covers
};

// lightDirection is the way the light travels (need not be unit length; a
// zero one shines straight down). Casters up to `casterReach` metres beyond the
// covered sphere towards the sun still land in the map.
SunShadowView fitSunShadow(const glm::mat4& view, const glm::mat4& projection, const glm::vec3& lightDirection,
                           float distance, int mapSize, float casterReach = 120.0f);

} // namespace rl
