/*
 * Reads a finished frame back into a texture and later draws it as one quad that fills the
 * viewport, whatever size it was captured at.
 */
#include "platform/render/still/StillPicture.h"

namespace rl {

void StillPicture::capture(Renderer& renderer) {
    release(renderer);
    const Image pixels = renderer.readPixels();
    if (!pixels.empty()) texture_ = renderer.createTexture(pixels.width, pixels.height, pixels.rgba.data(), false, false);
    // Set even when no pixels came back; beginFrame then starts the frame without a quad.
    // Releasing first keeps a second capture from leaking the old texture.
    captured_ = true;
}

void StillPicture::beginFrame(Renderer& renderer, glm::ivec2 viewportSize) const {
    FrameSettings settings;
    settings.viewportSize = viewportSize;
    settings.drawSky = false;
    renderer.beginFrame(settings);
    if (!texture_.valid()) return;
    const Rect whole{0.0f, 0.0f, static_cast<float>(viewportSize.x), static_cast<float>(viewportSize.y)};
    renderer.drawQuad(whole, Rect{0.0f, 0.0f, 1.0f, 1.0f}, texture_, glm::vec4(1.0f));
}

void StillPicture::release(Renderer& renderer) {
    if (texture_.valid()) renderer.releaseTexture(texture_);
    texture_ = {};
    captured_ = false;
}

} // namespace rl
