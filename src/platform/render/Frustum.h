#pragma once
// View frustum planes for sphere culling.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/MeshData.h"

namespace rl {

class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const glm::mat4& viewProjection);

    // False only when the sphere lies wholly outside one plane (far plane included).
    bool intersects(const BoundingSphere& worldSphere) const;

private:
    std::array<glm::vec4, 6> planes_{}; // xyz inward normal, w offset; normalised
};

// The mesh's local sphere moved by a world matrix; scale grows the radius by the
// largest axis so the sphere stays conservative.
BoundingSphere transformSphere(const BoundingSphere& local, const glm::mat4& world);

} // namespace rl
