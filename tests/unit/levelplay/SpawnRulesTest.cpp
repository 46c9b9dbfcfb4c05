// A fair start's rules: which way the player turns, and where each enemy
// appears so that none stands at another's shoulder.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "levelplay/fairstart/SpawnRules.h"

namespace ridgeline::test {
namespace {

// Checks the spawn rules on hand-made points, with no world or fixture. The yaw cases measure
// turns in degrees away from plus Z. The placement test feeds each result back in as a taken
// position, so the order of the draws decides where later enemies go.
TEST(SpawnRules, YawTurnsTheBodyFromPlusZTowardTheTarget) {
    struct Case {
        glm::vec3 to;
        float yaw;
    } cases[] = {{{0, 0, 10}, 0.0f}, {{10, 5, 0}, 90.0f}, {{-10, 0, 0}, -90.0f}, {{0, 0, -10}, 180.0f}, {{0, 3, 0}, 0.0f}};
    // Sizes are compared because a half turn may be 180 or -180; the sign is checked once below,
    // on a -90 turn.
    for (const Case& c : cases) EXPECT_NEAR(std::abs(rules::yawToward({0, 0, 0}, c.to)), std::abs(c.yaw), 1e-4f) << c.to.x << " " << c.to.z;
    EXPECT_LT(rules::yawToward({0, 0, 0}, {-10, 0, 0}), 0.0f);
}

TEST(SpawnRules, EnemiesSpreadOverThePointsAndBesideThemWhenTheyRunOut) {
    const std::vector<glm::vec3> points = {{0, 0, 0}, {3, 0, 0}, {20, 0, 0}, {40, 0, 0}};
    std::vector<glm::vec3> placed;
    // With 6 m spacing, the second draw of point 1 goes to point 3, 37 m away. The last three
    // draws find point 0 still too close, so no listed point is left.
    const std::size_t drawn[] = {1, 1, 0, 1, 1, 1};
    for (std::size_t k : drawn) placed.push_back(rules::spreadSpawn(k, points, placed, 6.0f));
    EXPECT_EQ(placed[0], points[1]) << "a free drawn point is kept";
    EXPECT_EQ(placed[1], points[3]) << "a taken one gives way to the point farthest from the others";
    EXPECT_EQ(placed[2], points[2]) << "the drawn point 0 is 3 m from point 1: the farthest free point instead";
    for (std::size_t a = 0; a < placed.size(); ++a) {
        for (std::size_t b = a + 1; b < placed.size(); ++b) EXPECT_GE(glm::length(placed[a] - placed[b]), 6.0f - 1e-4f) << a << " " << b;
    }
    EXPECT_LE(glm::length(placed[3] - points[1]), 12.0f + 1e-4f) << "out of points: beside the drawn one";
}

TEST(SpawnRules, NoPointsAndTheCentreOfNone) {
    EXPECT_EQ(rules::spreadSpawn(0, {}, {}), glm::vec3(0.0f));
    EXPECT_EQ(rules::centreOf({}), glm::vec3(0.0f));
    EXPECT_EQ(rules::centreOf({{0, 0, 0}, {4, 2, 8}}), glm::vec3(2, 1, 4));
    EXPECT_EQ(rules::spreadSpawn(7, {{5, 0, 5}}, {}), glm::vec3(5, 0, 5)) << "a drawn index past the end takes the first point";
}

} // namespace
} // namespace ridgeline::test
