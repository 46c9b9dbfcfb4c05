/*
 * Fits the light's view in one stateless pass. The eight corners of the camera's view are
 * unprojected to world space and wrapped in a sphere, an orthographic box along the light is built
 * around it, and the result is shifted by at most half a texel per axis to stay on a grid fixed to
 * the world.
 */
#include "platform/render/shadow/SunShadowFit.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace rl {

SunShadowView fitSunShadow(const glm::mat4& view, const glm::mat4& projection, const glm::vec3& lightDirection,
                           float distance, int mapSize, float casterReach) {
    mapSize = std::max(mapSize, 1);
    const glm::mat4 inverseProjection = glm::inverse(projection);
    const glm::mat4 inverseView = glm::inverse(view);

    // The view's corners in eye space, the far ones pulled in to the shadow distance.
    glm::vec3 corners[8];
    int n = 0;
    for (float z : {-1.0f, 1.0f}) {
        for (float y : {-1.0f, 1.0f}) {
            for (float x : {-1.0f, 1.0f}) {
                const glm::vec4 eye = inverseProjection * glm::vec4(x, y, z, 1.0f);
                glm::vec3 p = glm::vec3(eye) / eye.w;
                // Scaling the whole point slides it along its ray to the eye: with distance 50,
                // (40, 20, -100) becomes (20, 10, -50).
                if (z > 0.0f && -p.z > distance) p *= distance / -p.z;
                corners[n++] = glm::vec3(inverseView * glm::vec4(p, 1.0f));
            }
        }
    }
    glm::vec3 centre(0.0f);
    for (const glm::vec3& c : corners) centre += c / 8.0f;
    float radius = 0.0f;
    for (const glm::vec3& c : corners) radius = std::max(radius, glm::length(c - centre));
    // Whole metres, so small changes of the view do not resize the map's texels.
    radius = std::max(std::ceil(radius), 1.0f);

    const float length = glm::length(lightDirection);
    const glm::vec3 travel = length > 1e-6f ? lightDirection / length : glm::vec3(0.0f, -1.0f, 0.0f);
    // lookAt needs an up vector that is not parallel to the view direction, so a nearly vertical
    // light takes z instead.
    const glm::vec3 up = std::abs(travel.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 eye = centre - travel * (radius + casterReach);
    const glm::mat4 lightView = glm::lookAt(eye, centre, up);
    // Depth 0 lies casterReach before the sphere, and the far plane touches its far side.
    const glm::mat4 lightProjection = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + casterReach);
    glm::mat4 viewProjection = lightProjection * lightView;

    // Snap: move the map so the world origin falls on a texel corner.
    const glm::vec4 origin = viewProjection * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    const float half = static_cast<float>(mapSize) * 0.5f;
    const glm::vec2 texel(origin.x * half, origin.y * half);
    // With mapSize 1024, an origin.x of 0.3 is 153.6 texels; it rounds to 154, a shift of 0.4 /
    // 512.
    const glm::vec2 offset = (glm::round(texel) - texel) / half;
    viewProjection = glm::translate(glm::mat4(1.0f), glm::vec3(offset, 0.0f)) * viewProjection;

    return {viewProjection, 2.0f * radius / static_cast<float>(mapSize)};
}

} // namespace rl
