/*
 * Builds the mirrored view matrix for scene cameras and the matching winding flip for meshes.
 */
#include "platform/render/scene/ViewConvention.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace rl {

glm::mat4 viewMatrixFor(const glm::vec3& position, const glm::quat& rotation) {
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(glm::normalize(rotation));
    const glm::mat4 mirrorZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    // The mirror applies last: a point 5 units ahead has z = 5 in camera space and ends at -5.
    return mirrorZ * glm::inverse(cameraToWorld);
}

void reverseWinding(MeshData& mesh) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

} // namespace rl
