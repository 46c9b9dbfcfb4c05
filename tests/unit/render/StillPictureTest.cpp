// A kept frame shown again must be the same picture: right side up, same
// colours, over the whole viewport.
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "platform/render/still/StillPicture.h"

namespace rl {
namespace {

TEST(StillPicture, ShowsTheKeptFrameAgainUnchanged) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    const auto window = Window::create({"still", 64, 48, false, false, false}, error);
    if (!window) GTEST_SKIP() << error;
    const auto renderer = GlRenderer::create(error);
    ASSERT_NE(renderer, nullptr) << error;
    const glm::ivec2 size{64, 48};

    // Red over the top half, blue over the bottom: a flipped copy shows at once.
    FrameSettings settings;
    settings.viewportSize = size;
    settings.drawSky = false;
    renderer->beginFrame(settings);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    const TextureId plain = renderer->createTexture(1, 1, white, false, false);
    renderer->drawQuad({0, 0, 64, 24}, {0, 0, 1, 1}, plain, {1, 0, 0, 1});
    renderer->drawQuad({0, 24, 64, 24}, {0, 0, 1, 1}, plain, {0, 0, 1, 1});
    renderer->endFrame();
    const Image original = renderer->readPixels();

    StillPicture still;
    EXPECT_FALSE(still.captured());
    still.capture(*renderer);
    EXPECT_TRUE(still.captured());
    window->swapBuffers();

    still.beginFrame(*renderer, size);
    renderer->drawQuad({60, 0, 4, 4}, {0, 0, 1, 1}, plain, {0, 1, 0, 1}); // drawn over the picture
    renderer->endFrame();
    const Image shown = renderer->readPixels();
    EXPECT_EQ(shown.pixel(10, 5), original.pixel(10, 5));
    EXPECT_EQ(shown.pixel(10, 40), original.pixel(10, 40));
    EXPECT_EQ(shown.pixel(10, 5), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(shown.pixel(10, 40), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(shown.pixel(62, 1), glm::u8vec4(0, 255, 0, 255));

    still.release(*renderer);
    EXPECT_FALSE(still.captured());
    renderer->releaseTexture(plain);
}

} // namespace
} // namespace rl
