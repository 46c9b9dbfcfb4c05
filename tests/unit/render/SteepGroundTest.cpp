// Rock on steep ground is painted into a terrain's vertex colours.
#include <cmath>

#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "platform/render/MeshBuilder.h"
#include "platform/render/terrain/SteepGround.h"

namespace rl {
namespace {

TEST(SteepGround, SteepnessRisesFromAboutFourteenDegreesToFullAtThirty) {
    struct Case {
        float degrees;
        float lo, hi;
    };
    const Case cases[] = {{0, 0, 0}, {10, 0, 0}, {20, 0.2f, 0.8f}, {30, 0.99f, 1}, {60, 1, 1}, {90, 1, 1}};
    float last = -1.0f;
    for (const Case& c : cases) {
        const float s = steepness(std::cos(glm::radians(c.degrees)));
        EXPECT_GE(s, c.lo) << c.degrees;
        EXPECT_LE(s, c.hi) << c.degrees;
        EXPECT_GE(s, last) << c.degrees;
        last = s;
    }
}

// A flat shelf, then a 45 degree bank: the shelf takes the ground colour,
// the bank the steep one; the dip shading already in the colours stays.
TEST(SteepGround, FlatGroundTakesTheGroundColourAndBanksTheSteepOne) {
    HeightField field{12, 3, 1.0f, {}};
    for (int r = 0; r < field.rows; ++r)
        for (int c = 0; c < field.columns; ++c) field.heights.push_back(c < 5 ? 0.0f : static_cast<float>(c - 5));
    MeshData mesh = MeshBuilder::terrain(field);
    mesh.vertices[field.columns + 1].color = {128, 128, 128, 255}; // a shaded dip on the shelf
    const glm::u8vec4 ground{200, 180, 100, 255};
    const glm::u8vec4 rock{120, 110, 100, 255};
    paintSteepGround(mesh, ground, rock);

    EXPECT_EQ(mesh.vertices[2].color, ground);
    EXPECT_EQ(mesh.vertices[field.columns + 8].color, rock);
    EXPECT_EQ(mesh.vertices[field.columns + 1].color, glm::u8vec4(100, 90, 50, 255));
}

} // namespace
} // namespace rl
