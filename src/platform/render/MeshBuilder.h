#pragma once
// Procedural meshes: primitives, terrain and merged static geometry. Every mesh is
// centred on the origin (terrain in XZ, primitives in all axes) with bounds set.
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/MeshData.h"

namespace rl {

// Heights on a regular grid, row-major: heights[row * columns + column].
struct HeightField {
    int columns = 0;
    int rows = 0;
    float cellSize = 1.0f;
    std::vector<float> heights;

    float at(int column, int row) const;
};

struct MeshPart {
    const MeshData* mesh = nullptr;
    glm::mat4 transform{1.0f};
    glm::vec4 color{1.0f};
};

class MeshBuilder {
public:
    // groundOcclusion darkens vertices towards the bottom, a cheap contact shadow.
    static MeshData box(const glm::vec3& size, float groundOcclusion = 0.3f);
    static MeshData plane(float width, float depth, int subdivisions = 1);
    static MeshData cylinder(float radius, float height, int segments = 16, float groundOcclusion = 0.3f);
    // A triangular prism along x: the full base of size.z at the bottom, the
    // ridge size.y above it, flat-shaded (gables and pitched roofs).
    static MeshData wedge(const glm::vec3& size);
    // A cone standing on its base, the point `height` above it (pines, fern fronds).
    static MeshData cone(float radius, float height, int segments = 12);
    static MeshData sphere(float radius, int rings = 12, int segments = 16);
    // height is the full length including both hemispherical caps.
    static MeshData capsule(float radius, float height, int rings = 6, int segments = 16);
    // Normals come from neighbouring heights; dips get darker vertex colour.
    static MeshData terrain(const HeightField& field);
    // Bakes transforms and colours into one mesh so static geometry costs one draw.
    static MeshData merge(std::span<const MeshPart> parts);

    static BoundingSphere computeBounds(const std::vector<Vertex>& vertices);
};

} // namespace rl
