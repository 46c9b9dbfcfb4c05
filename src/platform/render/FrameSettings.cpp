/*
 * Builds an OpenGL perspective matrix and the width-to-height ratio it takes, replacing unusable
 * input with defaults before it divides.
 */
#include "platform/render/FrameSettings.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace rl {

glm::mat4 perspectiveProjection(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    // The negated comparison also catches NaN, which fails every ordering test; a plain aspect <=
    // 0 would let it through.
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) aspect = 1.0f;
    if (!(fieldOfViewDegrees > 0.0f)) fieldOfViewDegrees = 60.0f;
    fieldOfViewDegrees = std::clamp(fieldOfViewDegrees, 1.0f, 179.0f);
    if (!(nearPlane > 0.0f)) nearPlane = 0.01f;
    if (!(farPlane > nearPlane)) farPlane = nearPlane * 1000.0f;

    const float f = 1.0f / std::tan(glm::radians(fieldOfViewDegrees) * 0.5f);
    glm::mat4 m{0.0f};
    m[0][0] = f / aspect;
    m[1][1] = f;
    // With near 0.1 and far 1000, z = -0.1 lands on -1 and z = -1000 on 1 after the divide by w.
    m[2][2] = (farPlane + nearPlane) / (nearPlane - farPlane);
    m[2][3] = -1.0f;
    m[3][2] = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
    return m;
}

float aspectRatio(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return 1.0f;
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

} // namespace rl
