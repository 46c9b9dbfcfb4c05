// Draws the shipped loading panel with the real GL renderer offscreen and
// probes its pixels. The picture is written to the build's bin folder
// (startup_loading.png) for a look.
#include <cstdlib>

#include "ContentFixture.h"
#include "menu/Loading.h"
#include "platform/reflect/ContentLibrary.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ridgeline::test {
namespace {

TEST_F(StartupTest, LoadingPanelDrawsTitleTipBarAndBanner) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    rl::WindowConfig config;
    config.width = 1280;
    config.height = 720;
    config.vsync = false;
    auto window = rl::Window::create(config, error);
    if (!window) GTEST_SKIP() << error;
    auto renderer = rl::GlRenderer::create(error);
    if (!renderer) GTEST_SKIP() << error;

    ASSERT_GT(rl::registerContentScenes(world, RIDGELINE_CONTENT_DIR), 0);
    load("Startup");
    frames(); // the first tip and the first banner picture
    Loading& loading = *world.findComponent<Loading>();
    loading.loadingTopImage->fillAmount = 0.62f;
    loading.loadingScreenProgress->text = "61 %";

    rl::UiSystem& ui = rl::UiSystem::forWorld(world);
    ui.setScreenSize(window->drawableSize());
    ui.setRenderer(renderer.get());
    rl::FrameSettings settings;
    settings.viewportSize = window->drawableSize();
    settings.drawSky = false;
    renderer->beginFrame(settings);
    ui.draw(*renderer);
    renderer->endFrame();
    const rl::Image pixels = renderer->readPixels();
    ui.sprites().releaseTextures();
    ASSERT_EQ(pixels.width, 1280);
    rl::writePng(std::string(RIDGELINE_BIN_DIR) + "/startup_loading.png", pixels);

    auto rectOf = [&](const std::string& path) { return component<rl::ui::RectTransform>(path).screenRect; };
    auto at = [&](const rl::Rect& r, float fx, float fy) {
        return pixels.pixel(static_cast<int>(r.x + r.width * fx), static_cast<int>(r.y + r.height * fy));
    };
    const std::string panel = "LoadingCanvas/LoadingScreen/";
    const rl::Rect track = rectOf(panel + "ProgressTrack");
    const glm::u8vec4 filled = at(track, 0.3f, 0.5f), empty = at(track, 0.9f, 0.5f);
    EXPECT_GT(filled.r, 200) << "orange where the bar is filled";
    EXPECT_GT(filled.r, filled.b + 100);
    EXPECT_LT(empty.r, 90) << "dark track beyond the fill";

    // Bright glyphs inside the title's box, and some in the tip's.
    auto brightIn = [&](const rl::Rect& r) {
        int bright = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                const glm::u8vec4 p = pixels.pixel(x, y);
                bright += p.r > 200 && p.g > 200 && p.b > 190;
            }
        }
        return bright;
    };
    EXPECT_GT(brightIn(rectOf(panel + "Title")), 2000);
    EXPECT_GT(brightIn(rectOf(panel + "Tips/Tip")), 300);

    // The banner shows its picture, not a flat patch: its pixels differ a lot.
    const rl::Rect banner = rectOf(panel + "Banner");
    int lo = 255 * 3, hi = 0;
    for (float fx = 0.1f; fx < 0.95f; fx += 0.1f) {
        for (float fy = 0.2f; fy < 0.9f; fy += 0.2f) {
            const glm::u8vec4 p = at(banner, fx, fy);
            lo = std::min(lo, p.r + p.g + p.b);
            hi = std::max(hi, p.r + p.g + p.b);
        }
    }
    EXPECT_GT(hi - lo, 200);
}

} // namespace
} // namespace ridgeline::test
