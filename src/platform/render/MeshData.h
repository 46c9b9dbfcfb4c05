#pragma once
// CPU-side triangle meshes as the renderer uploads them.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace rl {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    // Vertex colour carries tint and baked ambient occlusion.
    glm::u8vec4 color{255, 255, 255, 255};
};

struct BoundingSphere {
    glm::vec3 center{0.0f};
    float radius = 0.0f;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // triangle list, counter-clockwise front faces
    BoundingSphere bounds;

    std::size_t triangleCount() const { return indices.size() / 3; }
};

} // namespace rl
