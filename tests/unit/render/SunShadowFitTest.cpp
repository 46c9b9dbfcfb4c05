#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/FrameSettings.h"
#include "platform/render/shadow/SunShadowFit.h"

namespace rl {
namespace {

glm::vec3 inShadowMap(const SunShadowView& v, glm::vec3 world) { return glm::vec3(v.viewProjection * glm::vec4(world, 1)); }

bool inside(glm::vec3 clip) {
    return clip.x > -1 && clip.x < 1 && clip.y > -1 && clip.y < 1 && clip.z > -1 && clip.z < 1;
}

// Points the camera sees within the shadow distance land in the map whichever
// way the sun shines and the camera looks; a point beyond it does not.
TEST(SunShadowFit, CoversTheNearPartOfTheView) {
    const glm::mat4 projection = perspectiveProjection(60.0f, 16.0f / 9.0f, 0.1f, 1000.0f);
    struct Case {
        glm::vec3 eye, target, sun;
    };
    const Case cases[] = {
        {{0, 1.6f, 0}, {0, 1.6f, 50}, {-0.4f, -0.8f, -0.45f}},
        {{30, 10, -20}, {0, 0, 0}, {0.2f, -0.3f, 0.9f}},
        {{0, 50, 0}, {0, 0, 1}, {0, -1, 0}},  // straight down, sun overhead
        {{5, 2, 5}, {6, 2, 5}, {0, 0, 0}},     // no light direction: overhead
    };
    for (const Case& c : cases) {
        const glm::mat4 view = glm::lookAt(c.eye, c.target, {0, 1, 0});
        const SunShadowView v = fitSunShadow(view, projection, c.sun, 80.0f, 2048);
        const glm::vec3 ahead = glm::normalize(c.target - c.eye);
        for (float d : {0.5f, 20.0f, 79.0f}) {
            EXPECT_TRUE(inside(inShadowMap(v, c.eye + ahead * d))) << d << " m ahead";
        }
        EXPECT_FALSE(inside(inShadowMap(v, c.eye + ahead * 400.0f)));
        EXPECT_GT(v.texelWorld, 0.0f);
        EXPECT_LT(v.texelWorld, 0.2f); // 2048 texels over the ~160 m wide sphere
    }
}

// Walking a few centimetres moves the map by whole texels: a fixed world point
// keeps its place inside its texel.
TEST(SunShadowFit, MovesInWholeTexels) {
    const glm::mat4 projection = perspectiveProjection(60.0f, 16.0f / 9.0f, 0.1f, 1000.0f);
    const glm::vec3 sun{-0.4f, -0.8f, -0.45f};
    const glm::vec3 point{3, 0, 12};
    const auto texelPhase = [&](glm::vec3 eye) {
        const SunShadowView v = fitSunShadow(glm::lookAt(eye, eye + glm::vec3(0, -0.2f, 1), {0, 1, 0}), projection, sun,
                                             80.0f, 1024);
        const glm::vec2 texel = glm::vec2(inShadowMap(v, point)) * 512.0f;
        return texel - glm::floor(texel);
    };
    const glm::vec2 first = texelPhase({0, 1.6f, 0});
    for (float step : {0.03f, 0.11f, 0.27f}) {
        const glm::vec2 moved = texelPhase({step, 1.6f, step * 0.5f});
        EXPECT_NEAR(moved.x, first.x, 1e-2f) << step;
        EXPECT_NEAR(moved.y, first.y, 1e-2f) << step;
    }
}

} // namespace
} // namespace rl
