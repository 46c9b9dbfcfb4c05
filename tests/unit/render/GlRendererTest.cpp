// Renders real frames offscreen (SDL "offscreen" driver, Mesa llvmpipe) and
// checks pixels where the scene puts known things.
#include <algorithm>
#include <cstdio>
#include <vector>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include <SDL2/SDL.h>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "FontTestSupport.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/TextureGenerator.h"
#include "platform/render/Window.h"

namespace rl {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;

float luminance(glm::u8vec4 p) { return 0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b; }

// Average of a 5x5 patch, so a probe is not fooled by one texel.
glm::vec3 probe(const Image& img, glm::ivec2 at) {
    glm::vec3 sum{0.0f};
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) sum += glm::vec3(img.pixel(at.x + dx, at.y + dy));
    return sum / 25.0f;
}

class GlRendererTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window = Window::create({"render test", kWidth, kHeight, false, false, false}, setupError);
        if (window) renderer = GlRenderer::create(setupError);
    }
    static void TearDownTestSuite() {
        renderer.reset();
        window.reset();
    }
    void SetUp() override {
        if (!renderer) GTEST_SKIP() << "no GL context in this environment: " << setupError;
    }

    static FrameSettings scene(glm::ivec2 size = {kWidth, kHeight}) {
        FrameSettings s;
        s.viewportSize = size;
        s.view = glm::lookAt(glm::vec3(7, 3.2f, 9.5f), glm::vec3(0, 1.4f, 0), glm::vec3(0, 1, 0));
        s.projection = perspectiveProjection(55.0f, aspectRatio(size), 0.1f, 1000.0f);
        s.lightDirection = {-1.0f, -0.75f, -0.25f}; // sun from +X: the +X faces are lit
        s.fog = {FogMode::Linear, s.sky.horizon, 40.0f, 300.0f, 0.0f};
        return s;
    }
    static glm::ivec2 pixelOf(const FrameSettings& s, glm::vec3 world) {
        const glm::vec4 clip = s.projection * s.view * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return {static_cast<int>((ndc.x * 0.5f + 0.5f) * s.viewportSize.x),
                static_cast<int>((0.5f - ndc.y * 0.5f) * s.viewportSize.y)};
    }

    static std::unique_ptr<Window> window;
    static std::unique_ptr<GlRenderer> renderer;
    static std::string setupError;
};

std::unique_ptr<Window> GlRendererTest::window;
std::unique_ptr<GlRenderer> GlRendererTest::renderer;
std::string GlRendererTest::setupError;

TEST_F(GlRendererTest, SceneWithSkyLitBoxesAndUi) {
    GlRenderer& r = *renderer;
    const Image grass = TextureGenerator::grass(256, 4);
    const Image concrete = TextureGenerator::concrete(128, 2);
    const Image panel = TextureGenerator::roundedPanel(64, 14, {0.08f, 0.1f, 0.14f, 0.8f}, {1, 1, 1, 0.35f}, 2);
    const TextureId grassTex = r.createTexture(grass.width, grass.height, grass.rgba.data(), true, true);
    const TextureId concreteTex = r.createTexture(concrete.width, concrete.height, concrete.rgba.data(), true, true);
    const TextureId panelTex = r.createTexture(panel.width, panel.height, panel.rgba.data(), false, false);
    const MeshId ground = r.createMesh(MeshBuilder::plane(600, 600, 16));
    const MeshId box = r.createMesh(MeshBuilder::box({2, 2, 2}));
    const MeshId barrel = r.createMesh(MeshBuilder::cylinder(0.5f, 1.2f, 20));

    const FrameSettings s = scene();
    r.beginFrame(s);
    r.drawMesh(ground, {glm::vec4(1), grassTex, true, false, {120, 120}}, glm::mat4(1.0f));
    r.drawMesh(box, {{0.85f, 0.42f, 0.28f, 1}, {}, true, false, {1, 1}}, glm::translate(glm::mat4(1), {0, 1, 0}));
    for (int i = 0; i < 6; ++i) {
        const glm::vec3 at{-6.0f + i * 2.6f, 1.0f, -6.0f - (i % 2) * 3.0f};
        r.drawMesh(box, {glm::vec4(0.9f), concreteTex, true, false, {1, 1}}, glm::translate(glm::mat4(1), at));
    }
    for (int i = 0; i < 3; ++i) {
        r.drawMesh(barrel, {{0.25f, 0.4f, 0.3f, 1}, {}, true, false, {1, 1}},
                   glm::translate(glm::mat4(1), {2.2f + i * 1.1f, 0.6f, 1.8f - i * 0.4f}));
    }
    r.drawQuad({12, 12, 60, 30}, {0, 0, 1, 1}, {}, {1, 0, 0, 1});
    // Later calls draw over earlier ones: green under red here, red under green there.
    r.drawQuad({90, 12, 40, 30}, {0, 0, 1, 1}, {}, {0, 1, 0, 1});
    r.drawQuad({110, 12, 40, 30}, {0, 0, 1, 1}, {}, {1, 0, 0, 1});
    r.drawQuad({170, 12, 40, 30}, {0, 0, 1, 1}, {}, {1, 0, 0, 1});
    r.drawQuad({190, 12, 40, 30}, {0, 0, 1, 1}, {}, {0, 1, 0, 1});
    r.drawQuad({12, 196, 300, 62}, {0, 0, 1, 1}, panelTex, glm::vec4(1));
    r.drawText(test::regularFont(), "Ridgeline \xE2\x80\x94 Mission 1", {24, 204}, 26, glm::vec4(1), {});
    r.drawText(test::regularFont(), "Eliminate the target  $1,250", {24, 236}, 15, {1.0f, 0.85f, 0.4f, 1}, {});
    r.drawImage({420, 12, 48, 48}, {0, 0, 1, 1}, {}, {1, 1, 1, 0.85f}, FillMethod::Radial360, 0.7f);
    r.endFrame();
    const Image shot = r.readPixels();
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    const std::string path = testing::TempDir() + "ridgeline_render_scene.png";
    ASSERT_TRUE(writePng(path, shot));
    std::ifstream png(path, std::ios::binary);
    char signature[4] = {};
    png.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    std::printf("scene written to %s\n", path.c_str());

    // Sky near the top: between horizon and zenith colour, clearly blue.
    const glm::vec3 sky = probe(shot, {kWidth / 2, 4}) / 255.0f;
    for (int c = 0; c < 3; ++c) {
        EXPECT_GE(sky[c], std::min(s.sky.zenith[c], s.sky.horizon[c]) - 0.03f) << c;
        EXPECT_LE(sky[c], std::max(s.sky.zenith[c], s.sky.horizon[c]) + 0.03f) << c;
    }
    EXPECT_GT(sky.b, sky.r + 0.1f);

    // The sunlit +X face of the near box outshines its +Z face.
    const glm::vec3 litFace = probe(shot, pixelOf(s, {1.0f, 1.2f, 0.0f}));
    const glm::vec3 shadedFace = probe(shot, pixelOf(s, {0.0f, 1.2f, 1.0f}));
    EXPECT_GT(litFace.r, shadedFace.r + 40.0f);
    EXPECT_GT(litFace.r, litFace.b); // and it is still the box's warm colour

    EXPECT_EQ(shot.pixel(40, 27), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(shot.pixel(120, 27), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(shot.pixel(200, 27), glm::u8vec4(0, 255, 0, 255));

    // Text: white glyph pixels inside the dark panel, and panel showing between them.
    int bright = 0, dark = 0;
    for (int y = 206; y < 232; ++y)
        for (int x = 24; x < 200; ++x) {
            const float l = luminance(shot.pixel(x, y));
            bright += l > 220.0f;
            dark += l < 60.0f;
        }
    EXPECT_GT(bright, 150);
    EXPECT_GT(dark, 1000);

    const FrameStats stats = r.frameStats();
    EXPECT_EQ(stats.meshesSubmitted, 11);
    EXPECT_EQ(stats.instanceBatches, 4); // ground, plain box, concrete box, barrel
    EXPECT_EQ(stats.textRuns, 2);
}

TEST_F(GlRendererTest, DrawCallsGrowWithMaterialsNotObjects) {
    GlRenderer& r = *renderer;
    const MeshId box = r.createMesh(MeshBuilder::box({0.5f, 0.5f, 0.5f}));
    const Image metal = TextureGenerator::metal(32);
    const TextureId tex = r.createTexture(32, 32, metal.rgba.data(), true, false);
    FrameSettings s = scene();
    s.drawSky = false;
    r.beginFrame(s);
    for (int i = 0; i < 400; ++i) {
        Material m;
        m.texture = i % 2 ? tex : TextureId{};
        m.baseColor = {0.5f + (i % 5) * 0.1f, 0.5f, 0.5f, 1.0f};
        r.drawMesh(box, m, glm::translate(glm::mat4(1), {(i % 20) * 0.6f - 6.0f, 0.25f, -(i / 20) * 0.6f}));
    }
    r.drawMesh(box, {}, glm::translate(glm::mat4(1), {0, 0, 40})); // behind the camera
    r.endFrame();
    const FrameStats stats = r.frameStats();
    EXPECT_EQ(stats.meshesSubmitted, 401);
    EXPECT_EQ(stats.meshesCulled, 1);
    EXPECT_EQ(stats.instanceBatches, 2);
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.triangles, 400 * 12);
    r.releaseMesh(box);
    r.releaseTexture(tex);
}

TEST_F(GlRendererTest, DistantGeometryFadesIntoFog) {
    GlRenderer& r = *renderer;
    const MeshId box = r.createMesh(MeshBuilder::box({1, 1, 1}, 0.0f));
    FrameSettings s = scene();
    s.view = glm::lookAt(glm::vec3(0, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
    s.sky = {{0.05f, 0.05f, 0.3f}, {0.05f, 0.05f, 0.3f}, {0.05f, 0.05f, 0.3f}};
    s.fog = {FogMode::Linear, {0.9f, 0.6f, 0.3f}, 10.0f, 100.0f, 0.0f};
    r.beginFrame(s);
    const Material unlitWhite{glm::vec4(1), {}, false, false, {1, 1}};
    r.drawMesh(box, unlitWhite, glm::translate(glm::mat4(1), {-1.2f, 0, -4}));
    r.drawMesh(box, unlitWhite, glm::scale(glm::translate(glm::mat4(1), {20, 0, -300}), glm::vec3(40)));
    r.endFrame();
    const Image shot = r.readPixels();
    const glm::vec3 near = probe(shot, pixelOf(s, {-1.2f, 0, -3.5f}));
    const glm::vec3 far = probe(shot, pixelOf(s, {20, 0, -280}));
    EXPECT_GT(near.b, 245.0f); // white, no fog this close
    EXPECT_NEAR(far.r, 0.9f * 255, 3.0f);
    EXPECT_NEAR(far.g, 0.6f * 255, 3.0f);
    EXPECT_NEAR(far.b, 0.3f * 255, 3.0f);
    r.releaseMesh(box);
}

TEST_F(GlRendererTest, BlendedDrawsAndParticlesMixWithWhatIsBehind) {
    GlRenderer& r = *renderer;
    const MeshId box = r.createMesh(MeshBuilder::box({1, 1, 1}, 0.0f));
    FrameSettings s = scene();
    s.view = glm::lookAt(glm::vec3(0, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
    s.fog.mode = FogMode::None;
    r.beginFrame(s);
    r.drawMesh(box, {{0, 0, 1, 1}, {}, false, false, {1, 1}}, glm::scale(glm::translate(glm::mat4(1), {0, 0, -6}), glm::vec3(3)));
    r.drawMesh(box, {{1, 0, 0, 0.5f}, {}, false, true, {1, 1}}, glm::translate(glm::mat4(1), {-0.8f, 0, -3}));
    r.drawParticle({{0.8f, 0, -3}, 0.8f, {1, 1, 0, 1}, ParticleBlend::Additive, {}});
    r.endFrame();
    const Image shot = r.readPixels();
    const glm::vec3 glass = probe(shot, pixelOf(s, {-0.8f, 0, -2.5f}));
    EXPECT_NEAR(glass.r, 128, 8);
    EXPECT_NEAR(glass.b, 128, 8);
    const glm::vec3 spark = probe(shot, pixelOf(s, {0.8f, 0, -3}));
    EXPECT_GT(spark.r, 200); // additive yellow over blue turns white-ish
    EXPECT_GT(spark.g, 200);
    EXPECT_GT(spark.b, 200);
    EXPECT_EQ(r.frameStats().particles, 1);
    r.releaseMesh(box);
}

// Interface-only frames that repeat are copied from a kept picture: what is
// shown must follow every change, whether the frame before was drawn, kept or
// copied, and a world under the interface is drawn again.
TEST_F(GlRendererTest, RepeatedInterfaceFramesShowEveryChange) {
    GlRenderer& r = *renderer;
    FrameSettings ui = scene();
    ui.drawSky = false;
    ui.fog.color = {0.0f, 0.0f, 0.2f};
    const MeshId box = r.createMesh(MeshBuilder::box({2, 2, 2}));
    struct Frame {
        glm::vec4 quad;
        bool world;
        glm::vec3 clear;
    };
    const glm::vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1};
    const glm::vec3 navy{0, 0, 0.2f}, grey{0.5f, 0.5f, 0.5f};
    const Frame frames[] = {
        {red, false, navy}, {red, false, navy}, {red, false, navy},       // drawn, kept, copied
        {green, false, navy}, {green, false, navy}, {green, false, navy}, // a change, then kept again
        {green, true, navy}, {green, false, navy}, {green, false, navy},  // a world in between
        {green, false, grey}, {green, false, grey},                       // the background's colour
    };
    int index = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(testing::Message() << "frame " << index++);
        ui.fog.color = f.clear;
        r.beginFrame(ui);
        if (f.world) r.drawMesh(box, {{0.85f, 0.42f, 0.28f, 1}, {}, true, false, {1, 1}}, glm::mat4(1.0f));
        r.drawQuad({20, 20, 80, 60}, {0, 0, 1, 1}, {}, f.quad);
        r.endFrame();
        const Image shot = r.readPixels();
        const glm::vec3 inside = probe(shot, {60, 50});
        EXPECT_NEAR(inside.r, f.quad.r * 255.0f, 2.0f);
        EXPECT_NEAR(inside.g, f.quad.g * 255.0f, 2.0f);
        const glm::vec3 corner = probe(shot, {kWidth - 10, kHeight - 10});
        if (!f.world) {
            EXPECT_NEAR(corner.b, f.clear.b * 255.0f, 2.0f);
        }
        EXPECT_EQ(r.frameStats().uiQuads, 1) << "a copied frame counts what it shows";
        EXPECT_GE(r.frameStats().drawCalls, 1);
    }
    r.releaseMesh(box);
}

// Once the window shows the kept interface picture, a repeated frame leaves
// the window's buffer alone and asks not to be swapped; readPixels still
// returns the picture, and a window that lost its picture gets it back.
TEST_F(GlRendererTest, RepeatedInterfaceFramesLeaveTheShownPictureAlone) {
    GlRenderer& r = *renderer;
    FrameSettings ui = scene();
    ui.drawSky = false;
    ui.fog.color = {0.0f, 0.0f, 0.2f};
    const auto windowPixel = [](glm::ivec2 at) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glm::u8vec4 p{0};
        glReadPixels(at.x, kHeight - 1 - at.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &p);
        return p;
    };
    const auto frame = [&] {
        r.beginFrame(ui);
        r.drawQuad({20, 20, 80, 60}, {0, 0, 1, 1}, {}, {1, 0, 0, 1});
        r.endFrame();
    };
    const auto smudgeWindow = [] {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    frame(); // drawn
    EXPECT_FALSE(r.frameAlreadyShown());
    frame(); // kept and copied
    EXPECT_FALSE(r.frameAlreadyShown());
    EXPECT_EQ(windowPixel({60, 50}), glm::u8vec4(255, 0, 0, 255));

    smudgeWindow(); // what a buffer the frame must not touch would hold
    frame();
    EXPECT_TRUE(r.frameAlreadyShown());
    EXPECT_EQ(windowPixel({60, 50}), glm::u8vec4(255, 0, 255, 255)) << "nothing is drawn into the window";
    const Image shot = r.readPixels();
    EXPECT_NEAR(probe(shot, {60, 50}).r, 255.0f, 2.0f);
    EXPECT_NEAR(probe(shot, {kWidth - 10, kHeight - 10}).b, 0.2f * 255.0f, 2.0f);
    EXPECT_EQ(r.frameStats().uiQuads, 1);

    r.windowPictureLost();
    frame();
    EXPECT_FALSE(r.frameAlreadyShown());
    EXPECT_EQ(windowPixel({60, 50}), glm::u8vec4(255, 0, 0, 255)) << "a lost picture is copied back";
    frame();
    EXPECT_TRUE(r.frameAlreadyShown());

    ui.fog.color = {0.5f, 0.5f, 0.5f}; // a change draws into the window again
    frame();
    EXPECT_FALSE(r.frameAlreadyShown());
    EXPECT_NEAR(windowPixel({kWidth - 10, kHeight - 10}).r, 128.0f, 2.0f);
}

// Small text: a stroke thinner than a pixel still inks the pixels it
// crosses, wherever it falls between their centres, so the bar of an "e"
// does not fade out and turn it into a "c". Dashes at sizes a quarter pixel
// apart put their bars at every phase; the ink each leaves must follow its
// size, not the phase.
TEST_F(GlRendererTest, ThinStrokesOfSmallTextKeepTheirInk) {
    GlRenderer& r = *renderer;
    FrameSettings ui = scene();
    ui.drawSky = false;
    ui.fog.color = {0.0f, 0.0f, 0.0f};
    r.beginFrame(ui);
    constexpr int kCount = 16;
    for (int i = 0; i < kCount; ++i) {
        r.drawText(test::regularFont(), "-", {20.0f + 25.0f * i, 100.0f}, 8.0f + 0.25f * i, glm::vec4(1), {});
    }
    r.endFrame();
    const Image shot = r.readPixels();
    std::vector<double> inkPerArea;
    for (int i = 0; i < kCount; ++i) {
        const float size = 8.0f + 0.25f * i;
        double ink = 0.0;
        for (int y = 95; y < 125; ++y) {
            for (int x = 18 + 25 * i; x < 40 + 25 * i; ++x) ink += shot.pixel(x, y).r;
        }
        inkPerArea.push_back(ink / (size * size));
    }
    const auto [least, most] = std::minmax_element(inkPerArea.begin(), inkPerArea.end());
    EXPECT_GE(*least, *most * 0.6) << "a bar that fell between pixel centres lost its ink";
}

// Water mirrors the sky where it is seen at a grazing angle and shows its
// own colour looking down into it; its ripples move with time.
TEST_F(GlRendererTest, WaterMirrorsTheSkyAtGrazingAnglesAndMoves) {
    GlRenderer& r = *renderer;
    const MeshId sea = r.createMesh(MeshBuilder::plane(800, 800, 64));
    FrameSettings s = scene();
    s.view = glm::lookAt(glm::vec3(0, 3, 0), glm::vec3(0, 2.2f, -10), glm::vec3(0, 1, 0));
    const glm::vec3 pink{0.95f, 0.55f, 0.65f};
    s.sky = {pink, pink, pink};
    s.fog.mode = FogMode::None;
    Material water{{0.05f, 0.12f, 0.3f, 1.0f}, {}, true, false, {1, 1}};
    water.waves = 0.3f;
    const auto frameAt = [&](float time) {
        s.time = time;
        r.beginFrame(s);
        r.drawMesh(sea, water, glm::mat4(1.0f));
        r.endFrame();
        return r.readPixels();
    };
    const Image first = frameAt(0.0f);
    const glm::vec3 far = probe(first, pixelOf(s, {0, 0, -300}));
    const glm::vec3 below = probe(first, pixelOf(s, {0, 0, -6.0f}));
    EXPECT_GT(far.r, 150.0f) << "the pink sky, mirrored";
    EXPECT_GT(far.r, far.b);
    EXPECT_LT(below.r, 90.0f) << "the water's own dark blue";
    EXPECT_GT(below.b, below.r);

    const Image later = frameAt(1.3f);
    float change = 0.0f;
    for (int y = kHeight / 2 + 10; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4) change += glm::length(glm::vec3(first.pixel(x, y)) - glm::vec3(later.pixel(x, y)));
    EXPECT_GT(change, 500.0f) << "ripples moved";
    EXPECT_EQ(r.frameStats().instanceBatches, 1);
    r.releaseMesh(sea);
}

// Clouds cover more of the sky as the cover grows, at both qualities (per
// vertex at Low, per pixel at High); at High the sun shows a disc; haze
// pales the sky over the horizon towards the horizon colour.
TEST_F(GlRendererTest, TheSkyHasCloudsTheSunsDiscAndHaze) {
    GlRenderer& r = *renderer;
    FrameSettings s = scene();
    s.view = glm::lookAt(glm::vec3(0, 0, 0), glm::vec3(0, 0.6f, -1), glm::vec3(0, 1, 0));
    s.sky = {{0.1f, 0.25f, 0.7f}, {0.1f, 0.25f, 0.7f}, {0.2f, 0.2f, 0.2f}};
    s.sky.cloudColor = {1.0f, 1.0f, 1.0f};
    s.lightDirection = -glm::normalize(glm::vec3(0.35f, 0.3f, -1.0f));
    const auto shot = [&](RenderQuality quality, float cover, float haze) {
        r.setQuality(quality);
        s.sky.cloudCover = cover;
        s.sky.haze = haze;
        r.beginFrame(s);
        r.endFrame();
        return r.readPixels();
    };
    const auto redInUpperSky = [](const Image& img) {
        float sum = 0.0f;
        for (int y = 0; y < kHeight / 2; y += 3)
            for (int x = 0; x < kWidth; x += 3) sum += img.pixel(x, y).r;
        return sum / ((kHeight / 6) * (kWidth / 3));
    };
    for (const RenderQuality q : {RenderQuality::Low, RenderQuality::High}) {
        SCOPED_TRACE(std::string(qualityName(q)));
        const float clear = redInUpperSky(shot(q, 0.0f, 0.0f));
        const float some = redInUpperSky(shot(q, 0.4f, 0.0f));
        const float overcast = redInUpperSky(shot(q, 1.0f, 0.0f));
        EXPECT_GT(some, clear + 8);
        EXPECT_GT(overcast, some + 15);
    }
    const glm::vec3 toSun = -s.lightDirection;
    const Image clear = shot(RenderQuality::High, 0.0f, 0.0f);
    const glm::vec3 disc = probe(clear, pixelOf(s, toSun * 100.0f));
    const glm::vec3 beside = probe(clear, pixelOf(s, glm::normalize(toSun + glm::vec3(-0.12f, 0, 0)) * 100.0f));
    EXPECT_GT(disc.r, 230.0f);
    EXPECT_GT(disc.r, beside.r + 60.0f);

    s.view = glm::lookAt(glm::vec3(0, 0, 0), glm::vec3(0, 0.05f, 1), glm::vec3(0, 1, 0)); // away from the sun
    s.sky.zenith = {0.0f, 0.0f, 0.5f};
    s.sky.horizon = {0.9f, 0.8f, 0.6f};
    const glm::vec3 low{0.0f, 0.08f, 1.0f}; // about 5 degrees over the horizon
    r.setQuality(RenderQuality::Low);
    const glm::vec3 plain = probe(shot(RenderQuality::Low, 0.0f, 0.0f), pixelOf(s, low * 50.0f));
    const glm::vec3 hazy = probe(shot(RenderQuality::Low, 0.0f, 1.0f), pixelOf(s, low * 50.0f));
    EXPECT_GT(hazy.r, plain.r + 20.0f) << "paler, towards the horizon colour";
}

// At High, particles fade over their soft distance in front of the surface
// behind them instead of cutting a line into it; at Low they keep the hard
// edge. Behind a wall they are hidden at both, and the offscreen picture
// follows the viewport's size and leaves nothing behind for a Low frame.
TEST_F(GlRendererTest, ParticlesSoftenAgainstTheWorldAtHigh) {
    GlRenderer& r = *renderer;
    const MeshId box = r.createMesh(MeshBuilder::box({8, 4, 1}, 0.0f));
    const float wall = -4.5f; // the box's face towards the camera
    struct Puff {
        glm::vec3 at;
        float softDistance;
        float highShare; // of the Low picture's red, at High
    };
    const Puff puffs[] = {
        {{-2.4f, 0, wall + 0.05f}, 0.5f, 0.1f}, // touching the wall: almost gone
        {{-0.8f, 0, wall + 0.25f}, 0.5f, 0.5f}, // half-way through its fade
        {{0.8f, 0, wall + 2.5f}, 0.5f, 1.0f},   // well clear of it
        {{2.4f, 0, wall + 0.05f}, 0.0f, 1.0f},  // hard-edged by choice
    };
    const glm::vec3 hidden{0, 1.2f, wall - 1.5f}; // behind the wall
    const auto shot = [&](RenderQuality quality, glm::ivec2 size) {
        FrameSettings s = scene(size);
        s.view = glm::lookAt(glm::vec3(0, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
        s.fog.mode = FogMode::None;
        r.setQuality(quality);
        r.beginFrame(s);
        r.drawMesh(box, {{0, 0, 1, 1}, {}, false, false, {1, 1}}, glm::translate(glm::mat4(1), {0, 0, wall - 0.5f}));
        for (const Puff& p : puffs) r.drawParticle({p.at, 0.8f, {1, 0, 0, 1}, ParticleBlend::Alpha, {}, p.softDistance});
        r.drawParticle({hidden, 0.8f, {1, 0, 0, 1}, ParticleBlend::Alpha, {}, 0.5f});
        r.endFrame();
        return std::make_pair(r.readPixels(), s);
    };
    for (const glm::ivec2 size : {glm::ivec2(kWidth, kHeight), glm::ivec2(kWidth / 2, kHeight / 2)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        const auto [low, s] = shot(RenderQuality::Low, size);
        const Image high = shot(RenderQuality::High, size).first;
        for (const Puff& p : puffs) {
            SCOPED_TRACE(testing::Message() << "puff at x " << p.at.x);
            const glm::vec3 hard = probe(low, pixelOf(s, p.at));
            const glm::vec3 soft = probe(high, pixelOf(s, p.at));
            ASSERT_GT(hard.r, 180.0f) << "drawn over the wall at Low";
            EXPECT_NEAR(soft.r, hard.r * p.highShare, 16.0f);
            EXPECT_NEAR(soft.b, 255.0f - (255.0f - hard.b) * p.highShare, 16.0f) << "the wall shows through";
        }
        for (const Image* img : {&low, &high}) {
            const glm::vec3 behind = probe(*img, pixelOf(s, hidden));
            EXPECT_LT(behind.r, 8.0f);
            EXPECT_GT(behind.b, 245.0f);
        }
        EXPECT_EQ(r.frameStats().particles, 5);
        EXPECT_EQ(shot(RenderQuality::Low, size).first.rgba, low.rgba) << "a High frame changes no later Low one";
    }
    r.setQuality(RenderQuality::Low);
    r.releaseMesh(box);
}

TEST_F(GlRendererTest, TinyAndZeroViewportsStillRender) {
    GlRenderer& r = *renderer;
    for (const glm::ivec2 size : {glm::ivec2(1, 1), glm::ivec2(0, 0), glm::ivec2(0, 300)}) {
        FrameSettings s = scene(size);
        r.beginFrame(s);
        r.drawQuad({0, 0, 1, 1}, {0, 0, 1, 1}, {}, glm::vec4(1));
        r.drawText(test::regularFont(), "x", {0, 0}, 12, glm::vec4(1), {});
        r.endFrame();
        const Image shot = r.readPixels();
        EXPECT_EQ(shot.width, std::max(size.x, 1));
        EXPECT_EQ(shot.height, std::max(size.y, 1));
    }
    SDL_MinimizeWindow(window->sdlWindow());
    const glm::ivec2 drawable = window->drawableSize();
    EXPECT_GE(drawable.x, 1);
    EXPECT_GE(drawable.y, 1);
    SDL_RestoreWindow(window->sdlWindow());
}

TEST(Window, OneByOneWindowHasAUsableDrawable) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    const auto window = Window::create({"tiny", 1, 1, false, true, true}, error);
    if (!window) GTEST_SKIP() << error;
    EXPECT_EQ(window->drawableSize(), glm::ivec2(1, 1));
    const auto renderer = GlRenderer::create(error);
    ASSERT_NE(renderer, nullptr) << error;
    FrameSettings settings;
    settings.viewportSize = {1, 1};
    renderer->beginFrame(settings);
    renderer->endFrame();
    EXPECT_EQ(renderer->readPixels().width, 1);
    window->swapBuffers();
}

TEST(WindowDeathTest, NoVideoDriverSuggestsHeadless) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            std::string error;
            const auto window = Window::create({}, error);
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(window ? 0 : 2);
        },
        testing::ExitedWithCode(2), "--headless");
}

} // namespace
} // namespace rl
