/*
 * Turns a shape and its dimensions into a canonical key, then a key into triangles. normalizedKey,
 * reliefKey and paintedKey strip what the shape ignores, and the ordering lets a map find an equal
 * key. buildShapeMesh reads nothing but the key, so a setting that affects geometry has to be in
 * the key as well. Terrain takes an extra step through terrainHeights, which samples a height grid
 * before meshing.
 */
#include "platform/render/scene/MeshShape.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/common.hpp>

#include "platform/render/TileNoise.h"
#include "platform/render/terrain/SteepGround.h"
#include "platform/render/scene/ViewConvention.h"

namespace rl {

namespace {

std::uint32_t packed(const glm::u8vec4& c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

} // namespace

// Each field that == compares must appear here too; one left out would make a map treat two
// different meshes as the same entry.
bool MeshKey::operator<(const MeshKey& o) const {
    const std::uint32_t ground = packed(groundColor), steep = packed(steepColor);
    const std::uint32_t otherGround = packed(o.groundColor), otherSteep = packed(o.steepColor);
    return std::tie(shape, size.x, size.y, size.z, segments, seed, flatSize, riseLength, ground, steep) <
           std::tie(o.shape, o.size.x, o.size.y, o.size.z, o.segments, o.seed, o.flatSize, o.riseLength, otherGround,
                    otherSteep);
}

MeshKey normalizedKey(MeshShape shape, const glm::vec3& size, int segments, int seed) {
    MeshKey key;
    key.shape = shape;
    // Zero and negative sizes rise to 0.001, so (-5, 2, 0) becomes (0.001, 2, 0.001) before the
    // shape's own rules apply.
    key.size = glm::max(size, glm::vec3(0.001f));
    key.segments = segments;
    switch (shape) {
    case MeshShape::Box:
    case MeshShape::Wedge:
        key.segments = 1;
        break;
    case MeshShape::Plane:
        key.size.y = 0.0f;
        key.segments = std::clamp(segments, 1, 256);
        break;
    case MeshShape::Cylinder:
    case MeshShape::Capsule:
    case MeshShape::Cone:
        key.size.z = key.size.x;
        key.segments = std::clamp(segments, 3, 128);
        break;
    case MeshShape::Sphere:
        key.size = glm::vec3(key.size.x);
        key.segments = std::clamp(segments, 4, 128);
        break;
    case MeshShape::Terrain:
        key.segments = std::clamp(segments, 2, 512);
        key.seed = seed;
        break;
    }
    return key;
}

MeshKey paintedKey(MeshKey key, const glm::vec4& ground, const glm::vec4& steep) {
    // Leaving both colours at zero lets unpainted terrains that differ only in base colour share
    // one mesh.
    if (key.shape != MeshShape::Terrain || steep.a <= 0.0f) return key;
    const auto bytes = [](const glm::vec4& c) {
        return glm::u8vec4(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    key.groundColor = bytes(ground);
    key.steepColor = bytes(steep);
    return key;
}

MeshKey reliefKey(MeshKey key, float flatSize, float riseLength) {
    if (key.shape != MeshShape::Terrain) return key;
    // Negative and non-finite lengths mean the defaults.
    key.flatSize = flatSize > 0.0f && std::isfinite(flatSize) ? flatSize : 0.0f;
    // NaN fails the > 0 test and infinity fails isfinite; a NaN in the key would break the
    // ordering that map lookups rely on.
    key.riseLength = riseLength > 0.0f && std::isfinite(riseLength) ? riseLength : 0.0f;
    return key;
}

HeightField terrainHeights(const glm::vec3& size, int segments, int seed, float flatSize, float riseLength) {
    HeightField field;
    // Grid points are one more than cells: size 100 by 50 with 50 segments gives 51 columns, cells
    // of 2 and 26 rows.
    field.columns = std::max(segments, 2) + 1;
    field.cellSize = size.x / static_cast<float>(field.columns - 1);
    // Rows follow the aspect, within the bound columns have: a long thin
    // terrain must not become millions of rows.
    const float rows = std::clamp(size.z / field.cellSize, 2.0f, 1024.0f);
    field.rows = static_cast<int>(std::lround(rows)) + 1;
    field.heights.resize(static_cast<std::size_t>(field.columns) * field.rows);
    for (int row = 0; row < field.rows; ++row) {
        for (int column = 0; column < field.columns; ++column) {
            const glm::vec2 uv{static_cast<float>(column) / (field.columns - 1),
                               static_cast<float>(row) / (field.rows - 1)};
            // Square distance from the middle: by default flat inside 0.2, full
            // hills from 0.5 (the edge); given lengths, the same in metres.
            float rise = 0.0f;
            if (flatSize > 0.0f || riseLength > 0.0f) {
                // Taking the larger axis distance makes the flat area a square. With size.x 100,
                // flatSize 20 and riseLength 0, the ground is flat to 10 metres from the middle
                // and hills are full at 40.
                const float fromMiddle = std::max(std::abs(uv.x - 0.5f) * size.x, std::abs(uv.y - 0.5f) * size.z);
                const float flatHalf = flatSize > 0.0f ? flatSize * 0.5f : 0.2f * size.x;
                const float length = riseLength > 0.0f ? riseLength : 0.3f * size.x;
                rise = glm::smoothstep(flatHalf, flatHalf + length, fromMiddle);
            } else {
                // Fractions scale with each side, so a 200 by 100 terrain stays flat to 40 along x
                // and 20 along z.
                const float fromMiddle = std::max(std::abs(uv.x - 0.5f), std::abs(uv.y - 0.5f));
                rise = glm::smoothstep(0.2f, 0.5f, fromMiddle);
            }
            const float hills = tileFbm(uv, {4, 4}, 4, static_cast<std::uint32_t>(seed));
            field.heights[static_cast<std::size_t>(row) * field.columns + column] = size.y * rise * hills;
        }
    }
    return field;
}

MeshData buildShapeMesh(const MeshKey& key) {
    const glm::vec3& s = key.size;
    MeshData mesh;
    switch (key.shape) {
    case MeshShape::Box:
        mesh = MeshBuilder::box(s);
        break;
    case MeshShape::Wedge:
        mesh = MeshBuilder::wedge(s);
        break;
    case MeshShape::Cone:
        mesh = MeshBuilder::cone(s.x * 0.5f, s.y, key.segments);
        break;
    case MeshShape::Plane:
        mesh = MeshBuilder::plane(s.x, s.z, key.segments);
        break;
    case MeshShape::Cylinder:
        mesh = MeshBuilder::cylinder(s.x * 0.5f, s.y, key.segments);
        break;
    case MeshShape::Sphere:
        mesh = MeshBuilder::sphere(s.x * 0.5f, std::max(key.segments / 2, 3), key.segments);
        break;
    case MeshShape::Capsule:
        // A height below the diameter is raised to it, since the two caps alone need that much.
        mesh = MeshBuilder::capsule(s.x * 0.5f, std::max(s.y, s.x), std::max(key.segments / 4, 2), key.segments);
        break;
    case MeshShape::Terrain:
        mesh = MeshBuilder::terrain(terrainHeights(s, key.segments, key.seed, key.flatSize, key.riseLength));
        if (key.steepColor.a > 0) paintSteepGround(mesh, key.groundColor, key.steepColor);
        break;
    }
    // Runs once for every shape, so no case above may reverse its own mesh.
    reverseWinding(mesh);
    return mesh;
}

} // namespace rl
