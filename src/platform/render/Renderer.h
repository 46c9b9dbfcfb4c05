#pragma once
// The render server's interface. The scene side feeds it every frame:
//   beginFrame(settings); drawMesh(...) / drawParticle(...); UI calls; endFrame();
// UI calls draw in call order over the 3D image, in viewport pixels (y down).
// Resources are created up front and live until released or the renderer dies.
#include <cstdint>
#include <string_view>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/FillGeometry.h"
#include "platform/render/FrameSettings.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"
#include "platform/render/Particle.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/TextLayout.h"

namespace rl {

class Font;

struct FrameStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;
    int meshesSubmitted = 0;
    int meshesCulled = 0;
    int instanceBatches = 0; // instanced 3D draw calls, opaque and transparent
    int particles = 0;
    int uiQuads = 0;         // quads, filled images and glyphs
    int textRuns = 0;
    int shadowCasters = 0;   // instanced draws into the sun's shadow map
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual MeshId createMesh(const MeshData& mesh) = 0;
    virtual void releaseMesh(MeshId mesh) = 0;
    // rgba holds w*h*4 bytes, rows top to bottom.
    virtual TextureId createTexture(int width, int height, const std::uint8_t* rgba, bool repeat,
                                    bool mipmaps) = 0;
    virtual void releaseTexture(TextureId texture) = 0;
    // Drops the atlas texture uploaded for a font before the font goes away.
    virtual void releaseFont(const Font& font) = 0;

    // Takes effect from the next frame; Low until set.
    void setQuality(RenderQuality quality) { quality_ = quality; }
    RenderQuality quality() const { return quality_; }

    virtual void beginFrame(const FrameSettings& settings) = 0;
    virtual void drawMesh(MeshId mesh, const Material& material, const glm::mat4& world) = 0;
    virtual void drawParticle(const Particle& particle) = 0;
    virtual void drawQuad(const Rect& rect, const Rect& uvRect, TextureId texture, const glm::vec4& tint) = 0;
    virtual void drawImage(const Rect& rect, const Rect& uvRect, TextureId texture, const glm::vec4& tint,
                           FillMethod method, float fillAmount) = 0;
    // position is the top-left of the alignment box.
    virtual void drawText(const Font& font, std::string_view utf8, glm::vec2 position, float pixelSize,
                          const glm::vec4& color, const TextBox& box) = 0;
    virtual void endFrame() = 0;
    // Between frames: one piece of set-up a later frame would otherwise do
    // itself; false when nothing is left.
    virtual bool prepareOne() { return false; }

    // The last frame drew nothing because the window already shows its
    // picture: the window is not swapped for it (after a swap the back
    // buffer holds no defined picture), and readPixels still returns it.
    virtual bool frameAlreadyShown() const { return false; }
    // The window lost its picture (uncovered, restored): the next frame puts it back.
    virtual void windowPictureLost() {}

    // Counts for the last finished frame.
    virtual FrameStats frameStats() const = 0;
    // The last frame's pixels, right side up. Call after endFrame and before the
    // window swaps buffers.
    virtual Image readPixels() const = 0;

private:
    RenderQuality quality_ = RenderQuality::Low;
};

} // namespace rl
