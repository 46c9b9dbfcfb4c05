/*
 * Checks generated geometry through properties that hold for any correct mesh, then through exact
 * values for single shapes. A parameterised test runs each shape through the same checks of
 * counts, unit normals, winding and bounding sphere. The separate tests cover extents, darkening
 * by vertex colour, terrain input and merging. Several of them rely on vertex order, such as the
 * first face of a box or the row-major order of terrain.
 */
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/render/MeshBuilder.h"

namespace rl {
namespace {

// Heights are stored row by row and depend only on the column, so the surface climbs along X and
// is level along the other axis. With cell 2 and slope 0.3, column 4 has height 4 * 2 * 0.3 = 2.4.
HeightField rampField(int columns, int rows, float cell, float slope) {
    HeightField f{columns, rows, cell, {}};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) f.heights.push_back(c * cell * slope);
    return f;
}

struct MeshCase {
    std::string name;
    std::function<MeshData()> build;
    std::size_t vertices;
    std::size_t indices;
    bool closed; // convex solid around the origin: every face must point away from it
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// MeshCase. Failures then show the shape's name rather than raw bytes.
void PrintTo(const MeshCase& c, std::ostream* os) { *os << c.name; }

class MeshBuilderTable : public testing::TestWithParam<MeshCase> {};

TEST_P(MeshBuilderTable, CountsNormalsWindingAndBounds) {
    const MeshCase& c = GetParam();
    const MeshData mesh = c.build();
    EXPECT_EQ(mesh.vertices.size(), c.vertices);
    // Fatal on mismatch, because the loop below reads indices in threes. Each expected count is a
    // multiple of 3, which keeps i + 2 in range.
    ASSERT_EQ(mesh.indices.size(), c.indices);
    for (const Vertex& v : mesh.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        EXPECT_LE(glm::distance(v.position, mesh.bounds.center), mesh.bounds.radius + 1e-4f);
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // These three checks must stop the test before the indices are used to read vertices.
        ASSERT_LT(mesh.indices[i], mesh.vertices.size());
        ASSERT_LT(mesh.indices[i + 1], mesh.vertices.size());
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& d = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
        // A zero-area triangle has no direction, so the winding checks below would mean nothing
        // for it.
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
        // Counter-clockwise front faces agree with the vertex normals.
        EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.0f) << "triangle " << i / 3;
        if (c.closed) {
            // The sum of the corners is three times the triangle's centre. On a convex solid
            // around the origin that vector leaves through the face, so a positive dot product
            // means the face points outward, independently of the stored normals.
            EXPECT_GT(glm::dot(face, a.position + b.position + d.position), 0.0f) << "triangle " << i / 3;
        }
    }
}

// The counts follow from the tessellation. A plane with 4 subdivisions has 5 * 5 = 25 vertices and
// 4 * 4 * 6 = 96 indices. A sphere of 12 by 16 has 13 * 17 = 221 vertices, and 16 * (2 * 12 - 2) =
// 352 triangles give 1056 indices, since the bands at the poles hold one triangle per segment. The
// clamped case matches 2 by 3: 3 * 4 = 12 vertices and 3 * 2 = 6 triangles.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshBuilderTable,
    testing::Values(MeshCase{"box", [] { return MeshBuilder::box({2, 4, 6}); }, 24, 36, true},
                    MeshCase{"plane", [] { return MeshBuilder::plane(2, 3, 4); }, 25, 96, false},
                    MeshCase{"cylinder", [] { return MeshBuilder::cylinder(1, 2, 16); }, 70, 192, true},
                    MeshCase{"sphere", [] { return MeshBuilder::sphere(1.5f, 12, 16); }, 221, 1056, true},
                    MeshCase{"wedge", [] { return MeshBuilder::wedge({4, 1.5f, 3}); }, 18, 24, true},
                    MeshCase{"cone", [] { return MeshBuilder::cone(1, 2, 12); }, 72, 72, true},
                    MeshCase{"capsule", [] { return MeshBuilder::capsule(0.5f, 2, 6, 16); }, 238, 1152, true},
                    MeshCase{"terrain", [] { return MeshBuilder::terrain(rampField(5, 4, 2.0f, 0.3f)); }, 20, 72,
                             false},
                    MeshCase{"clamped", [] { return MeshBuilder::sphere(1, 0, 1); }, 12, 18, true}),
    [](const testing::TestParamInfo<MeshCase>& info) { return info.param.name; });

TEST(MeshBuilder, PrimitiveExtentsMatchTheirSize) {
    const MeshData box = MeshBuilder::box({2, 4, 6});
    // The bounding radius is the half diagonal, taken from half sizes 1, 2 and 3.
    EXPECT_NEAR(box.bounds.radius, std::sqrt(1.0f + 4.0f + 9.0f), 1e-4f);
    const MeshData capsule = MeshBuilder::capsule(0.5f, 3.0f);
    float top = -1e9f, bottom = 1e9f;
    for (const Vertex& v : capsule.vertices) {
        top = std::max(top, v.position.y);
        bottom = std::min(bottom, v.position.y);
        EXPECT_LE(glm::length(glm::vec2(v.position.x, v.position.z)), 0.5f + 1e-4f);
    }
    // The height of 3 includes both round caps, so the ends lie at plus and minus 1.5.
    EXPECT_NEAR(top, 1.5f, 1e-4f);
    EXPECT_NEAR(bottom, -1.5f, 1e-4f);
    for (const Vertex& v : MeshBuilder::sphere(2.0f).vertices) {
        EXPECT_NEAR(glm::length(v.position), 2.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(v.normal, v.position / 2.0f), 1.0f, 1e-4f);
    }
}

TEST(MeshBuilder, GroundOcclusionDarkensTheBottomOnly) {
    const MeshData box = MeshBuilder::box({1, 1, 1}, 0.4f);
    for (const Vertex& v : box.vertices) {
        if (v.position.y > 0.0f) {
            EXPECT_EQ(v.color.r, 255);
        } else {
            // Full darkening of 0.4 leaves 255 * 0.6 = 153, with one step allowed for rounding.
            // The box is centred, so its vertices sit at y = 0.5 or -0.5 and none falls on the
            // boundary.
            EXPECT_NEAR(v.color.r, 153, 1);
        }
    }
    for (const Vertex& v : MeshBuilder::box({1, 1, 1}, 0.0f).vertices) EXPECT_EQ(v.color.r, 255);
}

TEST(MeshBuilder, TerrainNormalsFollowTheSlopeAndDipsGetDarker) {
    const MeshData ramp = MeshBuilder::terrain(rampField(6, 6, 1.0f, 0.5f));
    // For a surface y = 0.5x the upward normal is (-0.5, 1, 0) before normalising. Border vertices
    // must match it too.
    const glm::vec3 expected = glm::normalize(glm::vec3(-0.5f, 1.0f, 0.0f));
    for (const Vertex& v : ramp.vertices) EXPECT_NEAR(glm::dot(v.normal, expected), 1.0f, 1e-4f);

    HeightField pit{5, 5, 1.0f, std::vector<float>(25, 0.0f)};
    // Row 2, column 2 is index 12, the middle of the grid. Vertex 12 below is the same point, and
    // corner vertex 0 is too far from the dip to be darkened.
    pit.heights[2 * 5 + 2] = -0.3f;
    const MeshData mesh = MeshBuilder::terrain(pit);
    EXPECT_LT(mesh.vertices[12].color.r, mesh.vertices[0].color.r);
    EXPECT_EQ(mesh.vertices[0].color.r, 255);
}

TEST(MeshBuilder, TerrainRejectsMismatchedHeights) {
    EXPECT_TRUE(MeshBuilder::terrain(HeightField{4, 4, 1.0f, std::vector<float>(15)}).vertices.empty());
    // The height count matches here, but a single column spans no cells and so yields no
    // triangles.
    EXPECT_TRUE(MeshBuilder::terrain(HeightField{1, 4, 1.0f, std::vector<float>(4)}).vertices.empty());
}

TEST(MeshBuilder, MergeBakesTransformsAndColours) {
    const MeshData box = MeshBuilder::box({1, 1, 1}, 0.0f);
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), {10, 0, 0});
    const glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 1, 0));
    // The null mesh must be skipped, leaving 2 * 24 vertices and 2 * 36 indices. The box was built
    // without darkening, so its white vertices take on each part's colour unchanged: 0.5 * 255 =
    // 127.5 becomes 128.
    const MeshPart parts[] = {{&box, moved, {1, 0, 0, 1}}, {&box, turned, {0.5f, 0.5f, 0.5f, 1}}, {nullptr, {}, {}}};
    const MeshData merged = MeshBuilder::merge(parts);
    ASSERT_EQ(merged.vertices.size(), 48u);
    ASSERT_EQ(merged.indices.size(), 72u);
    EXPECT_NEAR(merged.vertices[0].position.x, 10.5f, 1e-4f);
    EXPECT_EQ(merged.vertices[0].color, glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(merged.vertices[24].color, glm::u8vec4(128, 128, 128, 255));
    // The first face of a box points along +X; turned 90 degrees about Y it points along -Z.
    EXPECT_NEAR(glm::dot(merged.vertices[24].normal, glm::vec3(0, 0, -1)), 1.0f, 1e-4f);
    // The second part's indices must be shifted by the 24 vertices before it, or they would draw
    // the first box again.
    for (std::size_t i = 36; i < 72; ++i) EXPECT_GE(merged.indices[i], 24u);
    // The boxes reach from about x = -0.5 to 10.5, so the merged sphere needs a radius above 5;
    // one box alone has about 0.87.
    EXPECT_GT(merged.bounds.radius, 5.0f);
}

TEST(MeshBuilder, MergeKeepsMirroredPartsFacingOut) {
    const MeshData box = MeshBuilder::box({1, 1, 1});
    // A scale of -1 on one axis reverses the winding of each triangle, so merging has to swap the
    // index order back for the faces to point outward.
    const MeshPart mirrored[] = {{&box, glm::scale(glm::mat4(1.0f), {-1, 1, 1}), glm::vec4(1.0f)}};
    const MeshData mesh = MeshBuilder::merge(mirrored);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), a + b + c), 0.0f);
    }
}

} // namespace
} // namespace rl
