/*
 * Keeps the live handles in two sets and builds a frame's counts in current_. beginFrame clears
 * them and endFrame copies them to finished_, so frameStats still reports the last finished frame
 * while the next one is being submitted.
 */
#include "platform/render/NullRenderer.h"

#include <glm/common.hpp>

namespace rl {

MeshId NullRenderer::createMesh(const MeshData&) {
    // Meshes and textures draw from one counter, which starts at 1 because 0 means none.
    const MeshId id{nextId_++};
    meshes_.insert(id.value);
    return id;
}

void NullRenderer::releaseMesh(MeshId mesh) { meshes_.erase(mesh.value); }

TextureId NullRenderer::createTexture(int, int, const std::uint8_t*, bool, bool) {
    const TextureId id{nextId_++};
    textures_.insert(id.value);
    return id;
}

void NullRenderer::releaseTexture(TextureId texture) { textures_.erase(texture.value); }

void NullRenderer::beginFrame(const FrameSettings& settings) {
    // A viewport of 0 by 600 becomes 1 by 600, so readPixels has at least one pixel to return.
    viewport_ = glm::max(settings.viewportSize, glm::ivec2(1));
    current_ = {};
}

void NullRenderer::drawMesh(MeshId, const Material&, const glm::mat4&) { ++current_.meshesSubmitted; }

void NullRenderer::drawParticle(const Particle&) { ++current_.particles; }

void NullRenderer::drawQuad(const Rect&, const Rect&, TextureId, const glm::vec4&) { ++current_.uiQuads; }

void NullRenderer::drawImage(const Rect&, const Rect&, TextureId, const glm::vec4&, FillMethod, float) {
    ++current_.uiQuads;
}

void NullRenderer::drawText(const Font&, std::string_view, glm::vec2, float, const glm::vec4&, const TextBox&) {
    ++current_.textRuns;
}

void NullRenderer::endFrame() { finished_ = current_; }

Image NullRenderer::readPixels() const { return Image(viewport_.x, viewport_.y, {0, 0, 0, 255}); }

} // namespace rl
