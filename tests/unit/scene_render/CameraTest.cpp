// Which camera renders, and the frame settings the camera, light and environment make.
#include <glm/gtc/matrix_access.hpp>

#include "SceneRenderFixture.h"
#include "platform/render/scene/Environment.h"
#include "platform/render/scene/Light.h"
#include "platform/render/scene/SceneFrame.h"

namespace rl::test {
namespace {

// Walks one set of cameras through the rules of choice: active and enabled cameras only, then the
// greatest depth, then the earliest created. Each step changes one property, so the next
// expectation shows the effect of that property alone.
TEST_F(SceneRenderTest, MainCameraIsTheDeepestActiveEnabledOneFirstCreatedOnTies) {
    EXPECT_EQ(Camera::main(world), nullptr);
    Camera& a = camera("A");
    Camera& b = camera("B");
    Camera& c = camera("C");
    EXPECT_EQ(Camera::main(world), &a) << "equal depth: the first created";
    EXPECT_EQ(Camera::main(), &a) << "the current world's";

    c.depth = 2;
    EXPECT_EQ(Camera::main(world), &c);
    // Disabling the deepest camera returns the choice to the tie between the first two.
    c.setEnabled(false);
    EXPECT_EQ(Camera::main(world), &a);
    b.depth = 1;
    EXPECT_EQ(Camera::main(world), &b);
    b.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(world), &a);
    b.gameObject().setActive(true);
    EXPECT_EQ(Camera::main(world), &b);

    // Inside an inactive parent it does not count either.
    GameObject& rig = object("Rig");
    Camera& d = object("D", {}, &rig).addComponent<Camera>();
    // Depth 5 beats the 1 of b, so only the inactive parent can explain why b is chosen again
    // below.
    d.depth = 5;
    EXPECT_EQ(Camera::main(world), &d);
    rig.setActive(false);
    EXPECT_EQ(Camera::main(world), &b);

    // A camera being destroyed stops rendering at once; a copy is created later than its original.
    destroy(b.gameObject());
    EXPECT_EQ(Camera::main(world), &a);
    // The copy takes over this depth, so both stand at 1 and the tie goes to the original. The
    // copy wins only when the original is disabled.
    a.depth = 1;
    GameObject& copy = world.instantiate(a.gameObject());
    EXPECT_EQ(Camera::main(world), &a);
    a.setEnabled(false);
    EXPECT_EQ(Camera::main(world), copy.getComponent<Camera>());

    // Cameras of another world never render this one.
    World other;
    EXPECT_EQ(Camera::main(other), nullptr);
}

TEST_F(SceneRenderTest, FrameSettingsFollowTheMainCamera) {
    Camera& cam = camera("Eye", {3, 4, 5});
    // Pitch and yaw are both set, so a view matrix that ignores or swaps a rotation shows up in
    // the eye-space checks.
    cam.gameObject().transform().localRotation = quatFromEulerDegrees({10, 30, 0});
    cam.fieldOfView = 80.0f;
    cam.nearClipPlane = 0.3f;
    cam.farClipPlane = 200.0f;
    const FrameSettings s = sceneFrameSettings(world, {1280, 720});

    EXPECT_EQ(s.viewportSize, glm::ivec2(1280, 720));
    // The aspect ratio comes from the viewport handed in, 1280 / 720, while the angle and the clip
    // planes come from the camera.
    const glm::mat4 expected = perspectiveProjection(80.0f, 1280.0f / 720.0f, 0.3f, 200.0f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_FLOAT_EQ(s.projection[c][r], expected[c][r]) << c << r;
    // The projection's far plane: a point 200 ahead lands on depth 1, farther ones beyond.
    const GameObject& eye = cam.gameObject();
    // Depth of a point straight ahead after the perspective divide. It runs from -1 on the near
    // plane to 1 on the far plane, and values above 1 are clipped.
    auto depthAt = [&](float distance) {
        // Read from right to left: the world point goes through the view into eye space, then
        // through the projection into clip space.
        const glm::vec4 clip = s.projection * s.view * glm::vec4(eye.position() + eye.forward() * distance, 1.0f);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(depthAt(200.0f), 1.0f, 1e-3f);
    EXPECT_GT(depthAt(210.0f), 1.0f);
    EXPECT_NEAR(depthAt(0.3f), -1.0f, 1e-3f);

    // Eye space: forward is -Z, the object's right is +X, its up is +Y.
    const glm::vec3 ahead = glm::vec3(s.view * glm::vec4(eye.position() + eye.forward(), 1.0f));
    const glm::vec3 right = glm::vec3(s.view * glm::vec4(eye.position() + eye.right(), 1.0f));
    const glm::vec3 up = glm::vec3(s.view * glm::vec4(eye.position() + eye.up(), 1.0f));
    // Compared by distance and not component by component, as the rotations leave small rounding
    // errors.
    EXPECT_NEAR(glm::distance(ahead, glm::vec3(0, 0, -1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(right, glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(up, glm::vec3(0, 1, 0)), 0.0f, 1e-5f);
    // The vertical field of view: a point 40 degrees up sits on the top edge.
    const glm::vec3 edge = cam.worldToScreen(eye.position() + glm::angleAxis(glm::radians(-40.0f), eye.right()) *
                                                                     eye.forward() * 10.0f,
                                             {1280, 720});
    // Half of the 80 degree field is 40. The negative angle turns forward upwards, and screen y
    // counts down from the top, so the edge is y = 0.
    EXPECT_NEAR(edge.y, 0.0f, 0.05f);
    // The point was turned about the right axis only, so it stays in the middle column, 1280 / 2.
    EXPECT_NEAR(edge.x, 640.0f, 0.05f);
    // z is the distance along forward and not the length of the line to the point: 10 * cos 40 =
    // 7.66.
    EXPECT_NEAR(edge.z, 10.0f * std::cos(glm::radians(40.0f)), 1e-3f);
    EXPECT_TRUE(s.drawSky);
}

TEST_F(SceneRenderTest, LightAndEnvironmentShapeTheFrameAndDefaultsStandIn) {
    camera();
    const FrameSettings defaults = sceneFrameSettings(world, {640, 480});
    // Settings as constructed, which is what a scene without Light or Environment has to give.
    const FrameSettings plain;
    EXPECT_EQ(defaults.lightDirection, plain.lightDirection);
    EXPECT_EQ(defaults.sky.zenith, plain.sky.zenith);
    EXPECT_EQ(defaults.fog.end, plain.fog.end);

    GameObject& sun = object("Sun");
    // Pitch 50 points forward down with y = -sin 50 = -0.766, under the -0.7 checked below.
    sun.transform().localRotation = quatFromEulerDegrees({50, -30, 0});
    auto& light = sun.addComponent<Light>();
    light.color = {1.0f, 0.8f, 0.6f, 1};
    // Multiplies the colour only: (1, 0.8, 0.6) becomes (1.5, 1.2, 0.9), while the ambient colour
    // goes through unscaled.
    light.intensity = 1.5f;
    light.ambientColor = {0.2f, 0.3f, 0.4f, 1};
    auto& env = object("Environment").addComponent<Environment>();
    env.skyZenith = {0.1f, 0.2f, 0.9f, 1};
    env.skyHorizon = {0.8f, 0.8f, 0.9f, 1};
    env.fog = FogMode::Exponential;
    env.fogColor = {0.5f, 0.5f, 0.6f, 1};
    env.fogStart = 20;
    env.fogEnd = 150;
    env.fogDensity = 0.02f;
    object("Second").addComponent<Environment>().fogEnd = 999; // one per scene: the first counts

    const FrameSettings s = sceneFrameSettings(world, {640, 480});
    EXPECT_NEAR(glm::distance(s.lightDirection, sun.forward()), 0.0f, 1e-6f);
    EXPECT_LT(s.lightDirection.y, -0.7f) << "pitched 50 degrees down";
    EXPECT_NEAR(glm::distance(s.lightColor, glm::vec3(1.5f, 1.2f, 0.9f)), 0.0f, 1e-6f);
    // Exact comparison works here, as the values are passed on without arithmetic and only alpha
    // is left out.
    EXPECT_EQ(s.ambientColor, glm::vec3(0.2f, 0.3f, 0.4f));
    EXPECT_EQ(s.sky.zenith, glm::vec3(0.1f, 0.2f, 0.9f));
    EXPECT_EQ(s.sky.horizon, glm::vec3(0.8f, 0.8f, 0.9f));
    EXPECT_EQ(s.fog.mode, FogMode::Exponential);
    EXPECT_EQ(s.fog.color, glm::vec3(0.5f, 0.5f, 0.6f));
    EXPECT_EQ(s.fog.start, 20.0f);
    EXPECT_EQ(s.fog.end, 150.0f);
    EXPECT_EQ(s.fog.density, 0.02f);

    // A solid-colour camera turns the sky off and clears to its colour.
    Camera& cam = *Camera::main(world);
    cam.clearFlags = CameraClear::Color;
    cam.backgroundColor = {0.1f, 0.1f, 0.1f, 1};
    const FrameSettings solid = sceneFrameSettings(world, {640, 480});
    EXPECT_FALSE(solid.drawSky);
    // The background colour also replaces the Environment's fog colour, so distant objects fade
    // into the colour behind them.
    EXPECT_EQ(solid.fog.color, glm::vec3(0.1f, 0.1f, 0.1f));
}

TEST_F(SceneRenderTest, WithoutACameraOnlyTheFrameBeginsAndEnds) {
    scene();
    // Placed in front of a default camera, so an empty draw list can only come from the missing
    // camera.
    box("Crate", {0, 0, 5});
    frame();
    // The frame is still begun and ended without a camera, so the renderer gets a complete, empty
    // frame.
    EXPECT_EQ(recorder.frames, 1);
    EXPECT_FALSE(recorder.settings.drawSky);
    EXPECT_TRUE(recorder.draws.empty());
    EXPECT_FALSE(scene().lastCounts().camera);
    camera();
    frame();
    // The same box is drawn as soon as a camera exists.
    EXPECT_EQ(recorder.draws.size(), 1u);
    EXPECT_TRUE(recorder.settings.drawSky);
}

} // namespace
} // namespace rl::test
