#pragma once
// The headless renderer: accepts every call, draws nothing and counts what it
// was given, so game logic and scripts run without a window or GL.
#include <unordered_set>

#include "platform/render/Renderer.h"

namespace rl {

class NullRenderer final : public Renderer {
public:
    MeshId createMesh(const MeshData& mesh) override;
    void releaseMesh(MeshId mesh) override;
    TextureId createTexture(int width, int height, const std::uint8_t* rgba, bool repeat, bool mipmaps) override;
    void releaseTexture(TextureId texture) override;
    void releaseFont(const Font&) override {}

    void beginFrame(const FrameSettings& settings) override;
    void drawMesh(MeshId mesh, const Material& material, const glm::mat4& world) override;
    void drawParticle(const Particle& particle) override;
    void drawQuad(const Rect& rect, const Rect& uvRect, TextureId texture, const glm::vec4& tint) override;
    void drawImage(const Rect& rect, const Rect& uvRect, TextureId texture, const glm::vec4& tint,
                   FillMethod method, float fillAmount) override;
    void drawText(const Font& font, std::string_view utf8, glm::vec2 position, float pixelSize,
                  const glm::vec4& color, const TextBox& box) override;
    void endFrame() override;

    FrameStats frameStats() const override { return finished_; }
    // A black image of the viewport size, so screenshot commands still work.
    Image readPixels() const override;

    std::size_t liveMeshCount() const { return meshes_.size(); }
    std::size_t liveTextureCount() const { return textures_.size(); }

private:
    std::unordered_set<std::uint32_t> meshes_;
    std::unordered_set<std::uint32_t> textures_;
    std::uint32_t nextId_ = 1;
    glm::ivec2 viewport_{1, 1};
    FrameStats current_;
    FrameStats finished_;
};

} // namespace rl
