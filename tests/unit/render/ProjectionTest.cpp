/*
 * Checks the projection, culling and bounding-sphere maths against hand-worked numbers, with no
 * window or GPU involved. Projection matrices are judged by pushing eye-space points through them
 * and looking at the result after the divide by w. The culling cases multiply such a projection by
 * a view matrix, build a frustum from the product and ask it about world-space spheres from a
 * table. The last test carries a sphere through a world matrix.
 */
#include <cmath>
#include <limits>
#include <ostream>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/render/FrameSettings.h"
#include "platform/render/Frustum.h"

namespace rl {
namespace {

// Divides by w, so p must not lie in the camera plane, where a perspective w is zero. Visible
// points end up between -1 and 1 on each axis, with near at -1 and far at 1.
glm::vec3 toNdc(const glm::mat4& m, glm::vec3 p) {
    const glm::vec4 clip = m * glm::vec4(p, 1.0f);
    return glm::vec3(clip) / clip.w;
}

TEST(Perspective, MapsNearFarAndFieldOfViewEdges) {
    const glm::mat4 p = perspectiveProjection(90.0f, 2.0f, 1.0f, 100.0f);
    EXPECT_NEAR(toNdc(p, {0, 0, -1}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(toNdc(p, {0, 0, -100}).z, 1.0f, 1e-5f);
    // 90 degrees vertical: the top edge at distance 1 is one unit up; aspect 2 doubles the width.
    EXPECT_NEAR(toNdc(p, {0, 1, -1}).y, 1.0f, 1e-5f);
    EXPECT_NEAR(toNdc(p, {2, 0, -1}).x, 1.0f, 1e-5f);
    // At distance 10 the half-height of a 90 degree view is 10, so 3 units up lands at 3 / 10 =
    // 0.3.
    EXPECT_NEAR(toNdc(p, {0, 3, -10}).y, 0.3f, 1e-5f);
}

TEST(Perspective, BadInputStaysFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const glm::mat4 cases[] = {perspectiveProjection(60, 0.0f, 0.1f, 100), perspectiveProjection(60, nan, 0.1f, 100),
                               perspectiveProjection(0, 1.5f, 0.1f, 100), perspectiveProjection(60, 1.5f, 0.0f, 100),
                               perspectiveProjection(60, 1.5f, 10.0f, 5.0f), perspectiveProjection(500, 1.5f, 1, 2)};
    for (const glm::mat4& m : cases) {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(m[c][r]));
        // Finite entries alone are not enough: a point 1.5 units ahead must still fall short of
        // the far plane. The final case, near 1 and far 2, has it in the middle of its range.
        EXPECT_LT(toNdc(m, {0, 0, -1.5f}).z, 1.0f);
    }
    // A zero height would divide by zero, so a size without area counts as square.
    EXPECT_FLOAT_EQ(aspectRatio({0, 0}), 1.0f);
    EXPECT_FLOAT_EQ(aspectRatio({1, 0}), 1.0f);
    EXPECT_FLOAT_EQ(aspectRatio({1920, 1080}), 1920.0f / 1080.0f);
}

struct CullCase {
    const char* name;
    glm::vec3 center;
    float radius;
    bool visible;
};

void PrintTo(const CullCase& c, std::ostream* os) { *os << c.name; }

class FrustumCull : public testing::TestWithParam<CullCase> {};

TEST_P(FrustumCull, KeepsOnlySpheresTouchingTheView) {
    // Camera at (0, 0, 5) looking down -Z, far plane 100 units ahead.
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 5), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    const Frustum frustum(perspectiveProjection(60.0f, 16.0f / 9.0f, 0.1f, 100.0f) * view);
    EXPECT_EQ(frustum.intersects({GetParam().center, GetParam().radius}), GetParam().visible);
}

// The far plane sits at z = 5 - 100 = -95: a sphere at -110 with radius 4 reaches only -106, while
// one at -97 reaches -93 and is kept. At z = -10 the view is 15 deep, so its half-width is 15 *
// tan(30) * 16 / 9, about 15.4; the sphere at x = -16.5 with radius 2 crosses that edge.
INSTANTIATE_TEST_SUITE_P(
    Table, FrustumCull,
    testing::Values(CullCase{"ahead", {0, 0, -10}, 1, true}, CullCase{"behind", {0, 0, 10}, 1, false},
                    CullCase{"behindButLarge", {0, 0, 7}, 3, true}, CullCase{"beyondFar", {0, 0, -110}, 4, false},
                    CullCase{"straddlingFar", {0, 0, -97}, 4, true}, CullCase{"farLeft", {-60, 0, -10}, 2, false},
                    CullCase{"overlappingLeftEdge", {-16.5f, 0, -10}, 2, true}, CullCase{"above", {0, 40, -10}, 5, false}),
    [](const testing::TestParamInfo<CullCase>& info) { return info.param.name; });

TEST(Frustum, SpheresScaleWithTheirWorldMatrix) {
    // Scale applies before translation, so the centre's y becomes 1 * 4 + 2 = 6. The radius grows
    // by the largest axis scale, 1.5 * 4 = 6, to keep a stretched object covered.
    const glm::mat4 world = glm::scale(glm::translate(glm::mat4(1.0f), {1, 2, 3}), {1, 4, 2});
    const BoundingSphere s = transformSphere({{0, 1, 0}, 1.5f}, world);
    EXPECT_FLOAT_EQ(s.radius, 6.0f);
    EXPECT_NEAR(s.center.y, 6.0f, 1e-5f);
}

} // namespace
} // namespace rl
