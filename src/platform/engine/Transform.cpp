/*
 * Builds an object's local matrix and converts between quaternions and Euler degrees.
 */
#include "platform/engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace rl {

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    // A point is scaled first, then rotated, then moved, since the rightmost factor acts first.
    return glm::scale(m, localScale);
}

glm::quat quatFromEulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 eulerDegreesFromQuat(const glm::quat& q) {
    // Inverse of qy * qx * qz: rotation matrix R = Ry Rx Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    const float sx = -m[2][1];
    glm::vec3 e;
    e.x = std::asin(glm::clamp(sx, -1.0f, 1.0f));
    if (std::abs(sx) < 0.9999f) {
        e.y = std::atan2(m[2][0], m[2][2]);
        e.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees of pitch, yaw and roll turn about the same axis, so roll is fixed at 0
        // and yaw carries both.
        e.y = std::atan2(-m[0][2], m[0][0]);
        e.z = 0.0f;
    }
    glm::vec3 d = glm::degrees(e);
    for (int i = 0; i < 3; ++i) {
        // Brings negative angles into 0..360, so -90 becomes 270.
        if (d[i] < 0.0f) d[i] += 360.0f;
    }
    return d;
}

} // namespace rl
