/*
 * Checks the triangles that appendFillGeometry produces for partly filled rectangles, horizontal
 * bars and radial sweeps alike. A table of cases compares the covered area with the expected
 * share, and further tests check the side the fill starts from, its steady growth and the texture
 * coordinates. The function appends to the list it is given, so each measurement needs an empty
 * one.
 */
#include <cmath>
#include <ostream>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include "platform/render/FillGeometry.h"

namespace rl {
namespace {

// Adds up half the absolute cross product of each three vertices, so winding does not matter.
// Overlapping triangles count twice and show up as too much area. Writing the bound as i + 2 <
// size keeps an empty list from wrapping below zero.
float coveredArea(const std::vector<FillVertex>& tris) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const glm::vec2 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// amount is passed on as it is and may lie outside 0 to 1; areaFraction is the share of the rect
// that should then be covered.
struct FillCase {
    FillMethod method;
    float amount;
    float areaFraction;
};

// GoogleTest finds this by its name and uses it to describe a failing case.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << (c.method == FillMethod::Horizontal ? "horizontal " : "radial ") << c.amount;
}

class FillArea : public testing::TestWithParam<FillCase> {};

TEST_P(FillArea, CoversTheExpectedShareOfTheRect) {
    const FillCase& c = GetParam();
    // A wide rect: the radial sweep still covers area in proportion at the corners.
    for (const Rect rect : {Rect{10, 20, 100, 100}, Rect{-5, 0, 300, 60}}) {
        std::vector<FillVertex> tris;
        appendFillGeometry(rect, {0, 0, 1, 1}, c.method, c.amount, tris);
        EXPECT_EQ(tris.size() % 3, 0u);
        EXPECT_NEAR(coveredArea(tris) / (rect.width * rect.height), c.areaFraction, 1e-4f)
            << "amount " << c.amount << " rect width " << rect.width;
    }
}

// Amounts outside the range are clamped: 1.7 and 3 fill the whole rect, -2 nothing. Radial area
// equals the amount at multiples of an eighth, but not in between: 0.1 covers tan(36 degrees) / 8,
// about 0.091. The same share is expected of the 300 x 60 rect, so the angle applies to the rect
// scaled to a square, not to its pixels.
INSTANTIATE_TEST_SUITE_P(
    Table, FillArea,
    testing::Values(FillCase{FillMethod::Horizontal, 0.0f, 0.0f}, FillCase{FillMethod::Horizontal, 0.3f, 0.3f},
                    FillCase{FillMethod::Horizontal, 1.0f, 1.0f}, FillCase{FillMethod::Horizontal, 1.7f, 1.0f},
                    FillCase{FillMethod::Horizontal, -2.0f, 0.0f}, FillCase{FillMethod::Radial360, 0.0f, 0.0f},
                    // Up to the first corner the sweep is a right triangle: tan(angle) / 8.
                    FillCase{FillMethod::Radial360, 0.1f, std::tan(0.2f * glm::pi<float>()) / 8.0f},
                    FillCase{FillMethod::Radial360, 0.125f, 0.125f}, FillCase{FillMethod::Radial360, 0.25f, 0.25f},
                    FillCase{FillMethod::Radial360, 0.5f, 0.5f}, FillCase{FillMethod::Radial360, 0.75f, 0.75f},
                    FillCase{FillMethod::Radial360, 1.0f, 1.0f}, FillCase{FillMethod::Radial360, 3.0f, 1.0f}));

TEST(FillGeometry, HorizontalFillsFromTheLeft) {
    std::vector<FillVertex> tris;
    appendFillGeometry({0, 0, 200, 50}, {0, 0, 1, 1}, FillMethod::Horizontal, 0.25f, tris);
    // A quarter of the width of 200 ends at x 50.
    for (const FillVertex& v : tris) EXPECT_LE(v.position.x, 50.0f + 1e-4f);
}

TEST(FillGeometry, RadialSweepsClockwiseFromTwelveOClock) {
    // Screen y points down: a quarter sweep stays in the upper-right quadrant.
    std::vector<FillVertex> tris;
    appendFillGeometry({0, 0, 100, 100}, {0, 0, 1, 1}, FillMethod::Radial360, 0.25f, tris);
    ASSERT_FALSE(tris.empty());
    // The sweep turns about the centre, (50, 50), so "right" is x of at least 50 and "upper" is y
    // of at most 50.
    for (const FillVertex& v : tris) {
        EXPECT_GE(v.position.x, 50.0f - 1e-3f);
        EXPECT_LE(v.position.y, 50.0f + 1e-3f);
    }
    // Half a sweep covers the right half only.
    tris.clear();
    appendFillGeometry({0, 0, 100, 100}, {0, 0, 1, 1}, FillMethod::Radial360, 0.5f, tris);
    for (const FillVertex& v : tris) EXPECT_GE(v.position.x, 50.0f - 1e-3f);
}

TEST(FillGeometry, AreaGrowsSteadilyWithTheAmount) {
    float previous = 0.0f;
    for (int step = 1; step <= 40; ++step) {
        std::vector<FillVertex> tris;
        appendFillGeometry({0, 0, 64, 64}, {0, 0, 1, 1}, FillMethod::Radial360, step / 40.0f, tris);
        const float area = coveredArea(tris);
        // Steps of 1/40 have to add area each time, including those that pass a corner, where the
        // shape of the fill changes.
        EXPECT_GT(area, previous) << "step " << step;
        previous = area;
    }
}

TEST(FillGeometry, UvsFollowThePositionInsideTheUvRect) {
    const Rect rect{30, 40, 80, 20};
    const Rect uv{0.25f, 0.5f, 0.5f, 0.25f};
    for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Radial360}) {
        std::vector<FillVertex> tris;
        appendFillGeometry(rect, uv, method, 0.6f, tris);
        for (const FillVertex& v : tris) {
            // The relative place in the rect has to equal the relative place in the uv rect. At a
            // horizontal fill of 0.6 the right edge is x = 30 + 48 = 78, and its u is 0.25 + 0.6 *
            // 0.5 = 0.55, so the picture is cut off and not squeezed.
            EXPECT_NEAR((v.position.x - rect.x) / rect.width, (v.uv.x - uv.x) / uv.width, 1e-4f);
            EXPECT_NEAR((v.position.y - rect.y) / rect.height, (v.uv.y - uv.y) / uv.height, 1e-4f);
        }
    }
}

} // namespace
} // namespace rl
