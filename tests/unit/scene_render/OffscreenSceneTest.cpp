// Real frames through the GL renderer offscreen (SDL "offscreen" driver, Mesa
// llvmpipe): the view convention, and the showcase scene with pixel probes.
// The showcase picture is written to the build's bin folder (showcase.png).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "SceneRenderFixture.h"
#include "demo/DemoComponents.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/reflect/SceneFile.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/Window.h"
#include "platform/render/scene/Light.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTypes.h"

namespace rl::test {
namespace {

constexpr glm::ivec2 kSize{1280, 720};

// Average of a 5x5 patch, so a probe is not fooled by one texel.
glm::vec3 probe(const Image& img, glm::ivec2 at) {
    glm::vec3 sum{0.0f};
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) sum += glm::vec3(img.pixel(at.x + dx, at.y + dy));
    return sum / 25.0f;
}

class OffscreenSceneTest : public SceneRenderTest {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowConfig config;
        config.title = "scene render test";
        config.width = kSize.x;
        config.height = kSize.y;
        config.resizable = false;
        config.vsync = false;
        window = Window::create(config, setupError);
        if (window) gl = GlRenderer::create(setupError);
    }
    static void TearDownTestSuite() {
        gl.reset();
        window.reset();
    }
    void SetUp() override {
        SceneRenderTest::SetUp();
        if (!gl) GTEST_SKIP() << "no GL context in this environment: " << setupError;
    }
    // The world's hooks own GPU resources; they go before the renderer does.
    void TearDown() override {
        if (UiSystem* ui = UiSystem::find(world)) ui->sprites().releaseTextures();
    }
    Image render(int frames, float step = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) world.frame(step);
        return gl->readPixels();
    }

    static std::unique_ptr<Window> window;
    static std::unique_ptr<GlRenderer> gl;
    static std::string setupError;
};

std::unique_ptr<Window> OffscreenSceneTest::window;
std::unique_ptr<GlRenderer> OffscreenSceneTest::gl;
std::string OffscreenSceneTest::setupError;

TEST_F(OffscreenSceneTest, TheCamerasRightIsTheScreensRightAndFrontFacesShow) {
    installSceneRendering(world, *gl, [] { return kSize; });
    world.addPhaseHook(FramePhase::Render, [] { finishSceneFrame(*gl); });
    Camera& cam = camera("Eye", {0, 0, 0});
    cam.clearFlags = CameraClear::Color;
    cam.backgroundColor = Color::black();
    // Turned a little so the camera is not axis-aligned; the sun shines along the view,
    // onto the faces turned to the camera. Were those culled, the unlit far faces would show.
    cam.gameObject().transform().localRotation = quatFromEulerDegrees({0, 25, 0});
    object("Sun").transform().localRotation = cam.gameObject().transform().localRotation;
    world.find("Sun")->addComponent<Light>();
    const GameObject& eye = cam.gameObject();
    const glm::vec3 ahead = eye.forward() * 6.0f;
    MeshRenderer& right = box("Right", ahead + eye.right() * 2.0f, false, {1, 0, 0, 1});
    MeshRenderer& left = box("Left", ahead - eye.right() * 2.0f, true, {0, 0, 1, 1});
    right.gameObject().transform().localRotation = left.gameObject().transform().localRotation = eye.transform().localRotation;
    const Image shot = render(1);

    const glm::vec3 r = cam.worldToScreen(right.gameObject().position(), kSize);
    const glm::vec3 l = cam.worldToScreen(left.gameObject().position(), kSize);
    EXPECT_GT(r.x, kSize.x * 0.6f);
    EXPECT_LT(l.x, kSize.x * 0.4f);
    const glm::vec3 red = probe(shot, {static_cast<int>(r.x), static_cast<int>(r.y)});
    const glm::vec3 blue = probe(shot, {static_cast<int>(l.x), static_cast<int>(l.y)});
    EXPECT_GT(red.r, 180.0f) << "the sunlit front face";
    EXPECT_LT(red.g + red.b, 10.0f);
    EXPECT_GT(blue.b, 180.0f) << "the sunlit front face of the baked box";
    EXPECT_LT(blue.r + blue.g, 10.0f);
    EXPECT_EQ(probe(shot, {kSize.x / 2, kSize.y / 2}), glm::vec3(0, 0, 0));
}

// A pillar on open ground under a low sun: at High quality the ground behind it
// darkens where its shadow falls, at Low it is lit like the ground beside it.
// Moving the camera a little leaves the shadow where it was.
TEST_F(OffscreenSceneTest, HighQualityCastsSunShadowsThatLowDoesNot) {
    installSceneRendering(world, *gl, [] { return kSize; });
    world.addPhaseHook(FramePhase::Render, [] { finishSceneFrame(*gl); });
    Camera& cam = camera("Eye", {0, 9, -4});
    cam.gameObject().transform().localRotation = quatFromEulerDegrees({45, 0, 0});
    object("Sun").transform().localRotation = quatFromEulerDegrees({45, 90, 0}); // down and towards +x
    world.find("Sun")->addComponent<Light>();
    auto& ground = object("Ground").addComponent<MeshRenderer>();
    ground.shape = MeshShape::Plane;
    ground.size = {60, 0, 60};
    ground.isStatic = true;
    ground.baseColor = {0.45f, 0.45f, 0.45f, 1};
    MeshRenderer& pillar = box("Pillar", {0, 1.5f, 6}, true);
    pillar.size = {1, 3, 1};

    const auto ground_at = [&](const Image& shot, glm::vec3 p) {
        const glm::vec3 s = cam.worldToScreen(p, kSize);
        return probe(shot, {static_cast<int>(s.x), static_cast<int>(s.y)});
    };
    const glm::vec3 shaded{2, 0, 6}; // the shadow reaches 3 m past the pillar's far side
    const glm::vec3 open{-3, 0, 6};
    const auto brightness = [](glm::vec3 c) { return c.r + c.g + c.b; };

    gl->setQuality(RenderQuality::High);
    const Image high = render(2);
    cam.gameObject().transform().localPosition += glm::vec3(0.37f, 0, 0.21f);
    const Image moved = render(1);
    gl->setQuality(RenderQuality::Low);
    const Image low = render(2);

    EXPECT_LT(brightness(ground_at(high, shaded)), 0.75f * brightness(ground_at(high, open)));
    EXPECT_LT(brightness(ground_at(moved, shaded)), 0.75f * brightness(ground_at(moved, open)));
    EXPECT_NEAR(brightness(ground_at(low, shaded)), brightness(ground_at(low, open)), 12.0f);
    EXPECT_GT(gl->frameStats().drawCalls, 0);
}

TEST_F(OffscreenSceneTest, ShowcaseShowsSkyGroundGeometryAndTheUiPanel) {
    registerAnimationTypes();
    registerUiTypes();
    demo::registerDemoTypes();
    world.registerScene("Showcase", [] {
        return std::make_unique<SceneFileBuilder>(RIDGELINE_CONTENT_DIR, "scenes/Showcase.json");
    });
    ASSERT_TRUE(world.loadSceneNow("Showcase"));
    SceneRenderer& scene = installSceneRendering(world, *gl, [] { return kSize; });
    UiSystem& ui = installUi(world, gl.get());
    ui.setScreenSize(kSize);
    world.addPhaseHook(FramePhase::Render, [] { finishSceneFrame(*gl); });

    // Two and a half seconds: the smoke has risen and the patrols are under way.
    const Image shot = render(150);
    ASSERT_EQ(shot.width, kSize.x);
    ASSERT_TRUE(writePng(std::string(RIDGELINE_BIN_DIR) + "/showcase.png", shot));

    const Camera* cam = Camera::main(world);
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->fieldOfView, 80.0f);
    EXPECT_EQ(cam->farClipPlane, 200.0f);

    // Sky near the top, right of the panel: blue above the horizon.
    const glm::vec3 sky = probe(shot, {kSize.x * 3 / 4, 6});
    EXPECT_GT(sky.b, sky.r + 40.0f);
    EXPECT_GT(sky.b, 150.0f);
    // Ground near the bottom: grass, greener than it is blue, darker than the sky.
    const glm::vec3 ground = probe(shot, {kSize.x / 8, kSize.y - 8});
    EXPECT_GT(ground.g, ground.b + 15.0f);
    EXPECT_LT(ground.b, sky.b - 60.0f);

    // A crate's sunlit front: wood-coloured (warm), not sky, so front faces draw.
    GameObject* crate = world.find("Compound/Crate 1");
    ASSERT_NE(crate, nullptr);
    const glm::vec3 at = cam->worldToScreen(crate->position() + glm::vec3(0, 0, -0.45f), kSize);
    const glm::vec3 wood = probe(shot, {static_cast<int>(at.x), static_cast<int>(at.y)});
    EXPECT_GT(wood.r, wood.b + 30.0f);

    // The UI panel draws its dark colour over the world at its rect.
    GameObject* panel = world.find("HUD/Panel");
    ASSERT_NE(panel, nullptr);
    const Rect rect = panel->getComponent<ui::RectTransform>()->screenRect;
    EXPECT_NEAR(rect.x, 48.0f * kSize.x / 1920.0f, 1.0f);
    const glm::vec3 inside = probe(shot, {static_cast<int>(rect.x + rect.width * 0.9f), static_cast<int>(rect.y + rect.height * 0.45f)});
    EXPECT_LT(inside.r + inside.g + inside.b, 3 * 60.0f);
    const glm::vec3 outside = probe(shot, {static_cast<int>(rect.x + rect.width + 30), static_cast<int>(rect.y + 30)});
    EXPECT_GT(outside.r + outside.g + outside.b, 3 * 120.0f) << "sky beside the panel";

    // Statics are baked: their draw calls follow materials, a small share of the objects.
    const FrameStats stats = gl->frameStats();
    const SceneRenderCounts& counts = scene.lastCounts();
    std::printf("showcase: %d static meshes in %d batches, %d dynamic, %d mesh draw calls, %d particles\n",
                counts.staticMeshes, counts.staticBatches, counts.dynamicMeshes, stats.instanceBatches, stats.particles);
    EXPECT_GT(counts.staticMeshes, 100);
    EXPECT_LT(counts.staticBatches * 5, counts.staticMeshes);
    EXPECT_LT(stats.instanceBatches, (counts.staticMeshes + counts.dynamicMeshes) / 3);
    EXPECT_GT(stats.particles, 20);
}

} // namespace
} // namespace rl::test
