/*
 * Copies each part that has a mesh into one vertex and index list, transformed and tinted, then
 * computes the bounds from the finished vertices.
 */
#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/render/MeshBuilder.h"

namespace rl {

MeshData MeshBuilder::merge(std::span<const MeshPart> parts) {
    MeshData merged;
    for (const MeshPart& part : parts) {
        if (part.mesh == nullptr) continue;
        // Taken before this part's vertices go in: after a part of 24 vertices, the next part's
        // index 0 becomes 24.
        const auto base = static_cast<std::uint32_t>(merged.vertices.size());
        const glm::mat3 linear{part.transform};
        // Keeps normals perpendicular under uneven scale: scaling by (2, 1, 1) turns the normal
        // (1, 1, 0) into (0.5, 1, 0) before it is normalised.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        for (Vertex v : part.mesh->vertices) {
            v.position = glm::vec3(part.transform * glm::vec4(v.position, 1.0f));
            const glm::vec3 n = normalMatrix * v.normal;
            const float length = glm::length(n);
            v.normal = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
            const glm::vec4 tinted = glm::clamp(glm::vec4(v.color) * part.color, 0.0f, 255.0f);
            // The cast truncates, so adding 0.5 rounds: 127.5 becomes 128, and a full 255 stays
            // 255.
            v.color = glm::u8vec4(tinted + 0.5f);
            merged.vertices.push_back(v);
        }
        // A mirroring transform turns the triangles inside out; swap two corners back.
        const bool mirrored = glm::determinant(linear) < 0.0f;
        const auto& indices = part.mesh->indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::uint32_t a = base + indices[i];
            const std::uint32_t b = base + indices[i + 1];
            const std::uint32_t c = base + indices[i + 2];
            if (mirrored) merged.indices.insert(merged.indices.end(), {a, c, b});
            else merged.indices.insert(merged.indices.end(), {a, b, c});
        }
    }
    merged.bounds = computeBounds(merged.vertices);
    return merged;
}

} // namespace rl
