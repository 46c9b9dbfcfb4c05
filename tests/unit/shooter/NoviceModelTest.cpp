// The novice player model's senses and hand: what is inside its view, and
// the aim error's distribution.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/kits/shooter/playermodels/NoviceBot.h"
#include "platform/kits/shooter/playermodels/NoviceSight.h"

namespace rl {
namespace {

TEST(NoviceModelTest, InsideViewFollowsTheVerticalFieldOfViewAndAspect) {
    const glm::vec3 eye(0, 0, 0);
    const glm::vec3 ahead(0, 0, 1);
    const float aspect = 16.0f / 9.0f;
    // 60 degrees vertical: 30 up or down is the edge; horizontally about 45.8.
    struct Case {
        glm::vec3 point;
        float fov;
        bool inside;
    } cases[] = {
        {{0, 0, 10}, 60.0f, true},
        {{0, 0, -10}, 60.0f, false},                       // behind
        {{0, std::tan(glm::radians(29.0f)) * 10, 10}, 60.0f, true},
        {{0, std::tan(glm::radians(31.0f)) * 10, 10}, 60.0f, false},
        {{std::tan(glm::radians(45.0f)) * 10, 0, 10}, 60.0f, true},
        {{std::tan(glm::radians(47.0f)) * 10, 0, 10}, 60.0f, false},
        {{0, std::tan(glm::radians(6.0f)) * 10, 10}, 10.0f, false}, // through a scope the view is narrow
        {{0, std::tan(glm::radians(4.0f)) * 10, 10}, 10.0f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NoviceSight::insideView(eye, ahead, c.fov, aspect, c.point), c.inside)
            << c.point.x << " " << c.point.y << " fov " << c.fov;
    }
}

TEST(NoviceModelTest, AimErrorDrawsAreStandardNormal) {
    World world;
    NoviceBot bot(world, 7);
    const int n = 20000;
    double sum = 0.0, squares = 0.0;
    int withinOne = 0;
    for (int i = 0; i < n; ++i) {
        const double x = bot.normal();
        sum += x;
        squares += x * x;
        withinOne += std::abs(x) <= 1.0 ? 1 : 0;
    }
    const double mean = sum / n;
    EXPECT_NEAR(mean, 0.0, 0.03);
    EXPECT_NEAR(std::sqrt(squares / n - mean * mean), 1.0, 0.03);
    EXPECT_NEAR(static_cast<double>(withinOne) / n, 0.6827, 0.015);
}

} // namespace
} // namespace rl
