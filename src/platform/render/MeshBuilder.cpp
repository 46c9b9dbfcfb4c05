/*
 * Generates simple solids and height-field grids, centred on the origin in x and z, as vertices
 * with normals, texture coordinates and index triples. Triangles wind counter-clockwise seen from
 * outside. Spheres and capsules share the latitude-row builder, and a plane is a flat terrain
 * stretched to size. Some shapes darken their vertex colours towards the bottom. Bounds are
 * computed last, since they depend on the final positions.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace rl {
namespace {

glm::u8vec4 shade(float brightness) {
    // Adding 0.5 rounds to the nearest step instead of cutting off: 0.55 becomes 140.75 and is
    // stored as 140.
    const auto v = static_cast<std::uint8_t>(std::clamp(brightness, 0.0f, 1.0f) * 255.0f + 0.5f);
    return {v, v, v, 255};
}

// Darkens vertices linearly from full brightness at the top to (1 - strength)
// at the bottom: objects standing on the ground get a soft contact shadow.
void applyGroundOcclusion(MeshData& mesh, float strength) {
    // A strength of zero leaves the colours untouched, and front() below needs at least one
    // vertex.
    if (strength <= 0.0f || mesh.vertices.empty()) return;
    float minY = mesh.vertices.front().position.y;
    float maxY = minY;
    for (const Vertex& v : mesh.vertices) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // The lower limit avoids dividing by zero for a flat mesh, whose vertices then all count as
    // the bottom.
    const float span = std::max(maxY - minY, 1e-6f);
    for (Vertex& v : mesh.vertices) {
        const float height = (v.position.y - minY) / span;
        // With strength 0.3 the bottom gets 0.7, the middle 0.85 and the top 1.
        v.color = shade(1.0f - strength * (1.0f - height));
    }
}

// One ring of latitude for spheres and capsules: polar angle from the top pole.
struct LatitudeRow {
    float polarAngle;
    // Moves the whole ring up or down without touching its normals, which is how a capsule's two
    // halves are pulled apart.
    float yOffset;
};

// Lays out one ring of vertices per row and joins neighbouring rings with quads. Rows must run
// from the top pole to the bottom one and number at least two, because v is divided by rowCount -
// 1; the callers ensure this by raising small ring counts.
void buildLatitudeRows(MeshData& mesh, const std::vector<LatitudeRow>& rows, float radius, int segments) {
    const auto rowCount = static_cast<int>(rows.size());
    for (int row = 0; row < rowCount; ++row) {
        const float theta = rows[row].polarAngle;
        // The first column is repeated at the end with u = 1 instead of 0. Without it the last
        // strip would squeeze the whole texture backwards into one segment. So 8 segments need 9
        // vertices per row, which is the stride used below.
        for (int k = 0; k <= segments; ++k) {
            const float a = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(segments);
            // An angle of 0 faces +z and grows towards +x. The direction has length one, so it
            // also serves as the normal.
            const glm::vec3 dir{std::sin(theta) * std::sin(a), std::cos(theta), std::sin(theta) * std::cos(a)};
            Vertex v;
            v.position = dir * radius + glm::vec3(0.0f, rows[row].yOffset, 0.0f);
            v.normal = dir;
            v.uv = {static_cast<float>(k) / segments, static_cast<float>(row) / (rowCount - 1)};
            mesh.vertices.push_back(v);
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int row = 0; row + 1 < rowCount; ++row) {
        const bool upperIsPole = rows[row].polarAngle <= 0.0f;
        const bool lowerIsPole = rows[row + 1].polarAngle >= glm::pi<float>();
        for (int k = 0; k < segments; ++k) {
            const std::uint32_t upper = row * stride + k;
            const std::uint32_t lower = upper + stride;
            // Triangles touching a pole collapse to a line; leave them out.
            if (!lowerIsPole) mesh.indices.insert(mesh.indices.end(), {lower, lower + 1, upper});
            if (!upperIsPole) mesh.indices.insert(mesh.indices.end(), {upper, lower + 1, upper + 1});
        }
    }
}

} // namespace

float HeightField::at(int column, int row) const {
    // Positions past the border take the nearest edge sample, which lets terrain() ask for column
    // -1 or row `rows`. The field needs at least one column and one row.
    column = std::clamp(column, 0, columns - 1);
    row = std::clamp(row, 0, rows - 1);
    return heights[static_cast<std::size_t>(row) * columns + column];
}

// Every face gets four vertices of its own, 24 in all, because a shared corner could not hold
// three different normals.
MeshData MeshBuilder::box(const glm::vec3& size, float groundOcclusion) {
    struct Face {
        glm::vec3 normal, tangent, bitangent; // tangent x bitangent == normal
    };
    static constexpr Face faces[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},   {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    // Runs counter-clockwise in the tangent and bitangent plane; together with the rule on Face
    // this makes the triangles face outward.
    static constexpr float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const glm::vec3 half = size * 0.5f;
    MeshData mesh;
    for (const Face& face : faces) {
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const auto& c : corners) {
            Vertex v;
            // The sum is a corner of the cube from -1 to 1, which half then scales. On the +x face
            // the first corner is (1, -1, 1), so size (2, 4, 6) puts it at (1, -2, 3).
            v.position = (face.normal + face.tangent * c[0] + face.bitangent * c[1]) * half;
            v.normal = face.normal;
            // v is flipped so that 0 lies on the edge the bitangent points to, the upper one on
            // the side faces.
            v.uv = {(c[0] + 1.0f) * 0.5f, 1.0f - (c[1] + 1.0f) * 0.5f};
            mesh.vertices.push_back(v);
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    applyGroundOcclusion(mesh, groundOcclusion);
    mesh.bounds = computeBounds(mesh.vertices);
    return mesh;
}

// A gabled roof shape: the ridge runs along x at the top, above the middle of a full-size base.
// The faces share no vertices, so each keeps a flat normal.
MeshData MeshBuilder::wedge(const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 ridgeL{-h.x, h.y, 0.0f}, ridgeR{h.x, h.y, 0.0f};
    const glm::vec3 frontL{-h.x, -h.y, h.z}, frontR{h.x, -h.y, h.z};
    const glm::vec3 backL{-h.x, -h.y, -h.z}, backR{h.x, -h.y, -h.z};
    MeshData mesh;
    // Corners counter-clockwise seen from outside; u and v from the two widest axes of the face.
    auto face = [&](std::initializer_list<glm::vec3> corners) {
        const std::vector<glm::vec3> c(corners);
        // The normal comes from the order of the first three corners, so listing a face the other
        // way round would turn it inside out.
        const glm::vec3 normal = glm::normalize(glm::cross(c[1] - c[0], c[2] - c[0]));
        // Only the two triangular ends have normals along x; they are mapped by z and y, the
        // slopes and base by x and z.
        const bool end = std::abs(normal.x) > 0.5f;
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const glm::vec3& p : c) {
            Vertex v;
            v.position = p;
            v.normal = normal;
            v.uv = end ? glm::vec2(p.z / size.z + 0.5f, 0.5f - p.y / size.y) : glm::vec2(p.x / size.x + 0.5f, p.z / size.z + 0.5f);
            mesh.vertices.push_back(v);
        }
        // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3), three give one
        // triangle.
        for (std::uint32_t i = 1; i + 1 < c.size(); ++i) mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
    };
    face({frontL, frontR, ridgeR, ridgeL});
    face({backR, backL, ridgeL, ridgeR});
    face({backL, backR, frontR, frontL});
    face({frontR, backR, ridgeR});
    face({backL, frontL, ridgeL});
    mesh.bounds = computeBounds(mesh.vertices);
    return mesh;
}

MeshData MeshBuilder::cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    // The upward part of the side normal that makes it perpendicular to the surface. Radius 1 and
    // height 2 give 0.5, so wide, low cones have normals pointing further up.
    const float slope = radius / std::max(height, 1e-6f);
    MeshData mesh;
    for (int k = 0; k < segments; ++k) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(segments);
        const float a1 = glm::two_pi<float>() * static_cast<float>(k + 1) / static_cast<float>(segments);
        const float am = (a0 + a1) * 0.5f;
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        auto side = [&](float a) { return glm::normalize(glm::vec3(std::sin(a), slope, std::cos(a))); };
        const float u0 = static_cast<float>(k) / segments, u1 = static_cast<float>(k + 1) / segments;
        mesh.vertices.push_back({{std::sin(a0) * radius, y0, std::cos(a0) * radius}, side(a0), {u0, 1.0f}});
        mesh.vertices.push_back({{std::sin(a1) * radius, y0, std::cos(a1) * radius}, side(a1), {u1, 1.0f}});
        // The tip is repeated for each segment, with the normal of the segment's middle angle,
        // since no single normal would suit all sides.
        mesh.vertices.push_back({{0.0f, y1, 0.0f}, side(am), {(u0 + u1) * 0.5f, 0.0f}});
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
        const auto under = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({{0.0f, y0, 0.0f}, {0, -1, 0}, {0.5f, 0.5f}});
        mesh.vertices.push_back({{std::sin(a0) * radius, y0, std::cos(a0) * radius}, {0, -1, 0}, {0.5f, 0.5f}});
        mesh.vertices.push_back({{std::sin(a1) * radius, y0, std::cos(a1) * radius}, {0, -1, 0}, {0.5f, 0.5f}});
        // The two rim vertices are taken in reverse so that the base faces down.
        mesh.indices.insert(mesh.indices.end(), {under, under + 2, under + 1});
    }
    applyGroundOcclusion(mesh, 0.3f);
    mesh.bounds = computeBounds(mesh.vertices);
    return mesh;
}

// Lets terrain() build the grid from equal heights, which gives upright normals and no darkening.
MeshData MeshBuilder::plane(float width, float depth, int subdivisions) {
    HeightField flat;
    subdivisions = std::max(subdivisions, 1);
    flat.columns = subdivisions + 1;
    flat.rows = subdivisions + 1;
    flat.cellSize = 1.0f;
    flat.heights.assign(static_cast<std::size_t>(flat.columns) * flat.rows, 0.0f);
    MeshData mesh = terrain(flat);
    // Stretch the unit grid to the requested size; normals stay straight up.
    for (Vertex& v : mesh.vertices) {
        // With cells of size 1 the grid is as wide as its subdivisions. For 4 subdivisions and
        // width 10, x runs from -2 to 2 and the factor 2.5 stretches it to -5 to 5.
        v.position.x *= width / subdivisions;
        v.position.z *= depth / subdivisions;
    }
    // The bounds set by terrain() belong to the unstretched grid and must be replaced.
    mesh.bounds = computeBounds(mesh.vertices);
    return mesh;
}

MeshData MeshBuilder::cylinder(float radius, float height, int segments, float groundOcclusion) {
    segments = std::max(segments, 3);
    const float y0 = -height * 0.5f;
    const float y1 = height * 0.5f;
    MeshData mesh;
    auto ring = [&](int k) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(segments);
        return glm::vec2(std::sin(a), std::cos(a));
    };
    // Each step adds a bottom and a top vertex, at indices 2k and 2k + 1. The extra step at the
    // end closes the wall with u = 1.
    for (int k = 0; k <= segments; ++k) {
        const glm::vec2 r = ring(k);
        const float u = static_cast<float>(k) / segments;
        mesh.vertices.push_back({{r.x * radius, y0, r.y * radius}, {r.x, 0, r.y}, {u, 1.0f}});
        mesh.vertices.push_back({{r.x * radius, y1, r.y * radius}, {r.x, 0, r.y}, {u, 0.0f}});
    }
    for (int k = 0; k < segments; ++k) {
        const std::uint32_t b = 2 * k;
        mesh.indices.insert(mesh.indices.end(), {b, b + 2, b + 1, b + 1, b + 2, b + 3});
    }
    // The caps get rims of their own, because their normals point up or down while the wall's
    // point outward.
    for (const float y : {y1, y0}) {
        const bool top = y == y1;
        const glm::vec3 normal{0.0f, top ? 1.0f : -1.0f, 0.0f};
        const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
        for (int k = 0; k <= segments; ++k) {
            const glm::vec2 r = ring(k);
            mesh.vertices.push_back({{r.x * radius, y, r.y * radius}, normal, {0.5f + r.x * 0.5f, 0.5f - r.y * 0.5f}});
        }
        for (int k = 0; k < segments; ++k) {
            const std::uint32_t a = centre + 1 + k;
            // Seen from below the rim runs the other way round, so the bottom cap swaps its last
            // two indices.
            if (top) mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
            else mesh.indices.insert(mesh.indices.end(), {centre, a + 1, a});
        }
    }
    applyGroundOcclusion(mesh, groundOcclusion);
    mesh.bounds = computeBounds(mesh.vertices);
    return mesh;
}

MeshData MeshBuilder::sphere(float radius, int rings, int segments) {
    // Two rings are the least that leave a row between the poles; with one, both rows would be
    // poles and no triangles would remain.
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    std::vector<LatitudeRow> rows;
    for (int i = 0; i <= rings; ++i) rows.push_back({glm::pi<float>() * i / rings, 0.0f});
    MeshData mesh;
    buildLatitudeRows(mesh, rows, radius, segments);
    mesh.bounds = computeBounds(mesh.vertices);
    return mesh;
}

MeshData MeshBuilder::capsule(float radius, float height, int rings, int segments) {
    rings = std::max(rings, 1);
    segments = std::max(segments, 3);
    // The height includes both round ends. Height 2 with radius 0.5 gives 0.5, so the ends reach
    // -1 and 1. A height below twice the radius leaves no straight part, and the result is a
    // sphere of that radius.
    const float halfStraight = std::max(height * 0.5f - radius, 0.0f);
    std::vector<LatitudeRow> rows;
    for (int i = 0; i <= rings; ++i) rows.push_back({glm::half_pi<float>() * i / rings, halfStraight});
    // The widest ring appears a second time, now at the lower offset. The strip between the two
    // copies forms the straight wall.
    for (int i = 0; i <= rings; ++i)
        rows.push_back({glm::half_pi<float>() * (1.0f + static_cast<float>(i) / rings), -halfStraight});
    MeshData mesh;
    buildLatitudeRows(mesh, rows, radius, segments);
    mesh.bounds = computeBounds(mesh.vertices);
    return mesh;
}

MeshData MeshBuilder::terrain(const HeightField& field) {
    MeshData mesh;
    // Fewer than two columns or rows would divide by zero below, and a wrong number of heights
    // could be read past its end. Such fields give an empty mesh.
    if (field.columns < 2 || field.rows < 2 ||
        field.heights.size() != static_cast<std::size_t>(field.columns) * field.rows) {
        return mesh;
    }
    const float cell = field.cellSize;
    // Centres the grid: 5 columns with cell size 2 run from x = -4 to 4.
    const glm::vec2 origin{-(field.columns - 1) * cell * 0.5f, -(field.rows - 1) * cell * 0.5f};
    for (int r = 0; r < field.rows; ++r) {
        for (int c = 0; c < field.columns; ++c) {
            const float h = field.at(c, r);
            // Central differences, one-sided at the border.
            const float dx = static_cast<float>(std::min(c + 1, field.columns - 1) - std::max(c - 1, 0)) * cell;
            // Two cells inside the grid but one at the border, matching the way at() repeats the
            // edge sample.
            const float dz = static_cast<float>(std::min(r + 1, field.rows - 1) - std::max(r - 1, 0)) * cell;
            const float slopeX = (field.at(c + 1, r) - field.at(c - 1, r)) / dx;
            const float slopeZ = (field.at(c, r + 1) - field.at(c, r - 1)) / dz;
            const float neighbours =
                (field.at(c + 1, r) + field.at(c - 1, r) + field.at(c, r + 1) + field.at(c, r - 1)) * 0.25f;
            // How far the point lies below the average of its neighbours, in cells; peaks and even
            // slopes give 0. With h = 0, neighbours at 0.4 and cell size 2 it is 0.2, so the
            // brightness below becomes 0.7. It never falls under 0.55.
            const float dip = std::max(neighbours - h, 0.0f) / std::max(cell, 1e-6f);
            Vertex v;
            v.position = {origin.x + c * cell, h, origin.y + r * cell};
            v.normal = glm::normalize(glm::vec3(-slopeX, 1.0f, -slopeZ));
            v.uv = {static_cast<float>(c) / (field.columns - 1), static_cast<float>(r) / (field.rows - 1)};
            v.color = shade(std::max(1.0f - 1.5f * dip, 0.55f));
            mesh.vertices.push_back(v);
        }
    }
    const auto stride = static_cast<std::uint32_t>(field.columns);
    for (int r = 0; r + 1 < field.rows; ++r) {
        for (int c = 0; c + 1 < field.columns; ++c) {
            const std::uint32_t a = r * stride + c;
            mesh.indices.insert(mesh.indices.end(), {a, a + stride, a + 1, a + 1, a + stride, a + stride + 1});
        }
    }
    mesh.bounds = computeBounds(mesh.vertices);
    return mesh;
}

// Centres the sphere on the middle of the bounding box, then takes the distance to the farthest
// vertex as radius. It encloses each vertex but need not be the smallest such sphere. The second
// pass is needed because the centre is known only after the first.
BoundingSphere MeshBuilder::computeBounds(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    glm::vec3 lo = vertices.front().position;
    glm::vec3 hi = lo;
    for (const Vertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    BoundingSphere sphere{(lo + hi) * 0.5f, 0.0f};
    for (const Vertex& v : vertices) sphere.radius = std::max(sphere.radius, glm::distance(sphere.center, v.position));
    return sphere;
}

} // namespace rl
