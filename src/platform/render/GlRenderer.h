#pragma once
// The OpenGL ES 3.0 renderer. Draws into the current context's default
// framebuffer: instanced opaque meshes, the sky, transparent meshes,
// particles, then UI in submission order. At High a world with particles is
// drawn offscreen first (GlSceneTarget) so the particles can soften against
// its depth. Create and destroy it while the
// window's context is current.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/DrawQueue.h"
#include "platform/render/GlResources.h"
#include "platform/render/GlShader.h"
#include "platform/render/LazyShader.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/offscreen/GlSceneTarget.h"
#include "platform/render/shadow/GlShadowMap.h"
#include "platform/render/shadow/SunShadowFit.h"
#include "platform/render/uicache/UiFrameCache.h"

namespace rl {

class GlRenderer final : public Renderer {
public:
    // Null and a reason when there is no usable GLES 3 context or a shader fails.
    static std::unique_ptr<GlRenderer> create(std::string& error);
    ~GlRenderer() override;

    MeshId createMesh(const MeshData& mesh) override;
    void releaseMesh(MeshId mesh) override;
    TextureId createTexture(int width, int height, const std::uint8_t* rgba, bool repeat, bool mipmaps) override;
    void releaseTexture(TextureId texture) override;
    void releaseFont(const Font& font) override;

    void beginFrame(const FrameSettings& settings) override;
    void drawMesh(MeshId mesh, const Material& material, const glm::mat4& world) override;
    void drawParticle(const Particle& particle) override;
    void drawQuad(const Rect& rect, const Rect& uvRect, TextureId texture, const glm::vec4& tint) override;
    void drawImage(const Rect& rect, const Rect& uvRect, TextureId texture, const glm::vec4& tint,
                   FillMethod method, float fillAmount) override;
    void drawText(const Font& font, std::string_view utf8, glm::vec2 position, float pixelSize,
                  const glm::vec4& color, const TextBox& box) override;
    void endFrame() override;
    // Compiles one program the world will need (the start-up frame draws none of them).
    bool prepareOne() override;

    bool frameAlreadyShown() const override { return alreadyShown_; }
    void windowPictureLost() override { uiCache_.windowPictureLost(); }

    FrameStats frameStats() const override { return finished_; }
    Image readPixels() const override;

private:
    GlRenderer();
    bool initialise(std::string& error);
    TextureId fontAtlas(const Font& font);
    GLuint textureOr(TextureId id, GLuint fallback) const;

    // The passes, in drawing order (GlRenderPasses.cpp).
    void uploadInstances();
    // High quality: the opaque lit batches into the sun's shadow map; false
    // when the frame goes without shadows.
    bool drawShadowMap();
    void bindInstances(const DrawBatch& batch, const GlMesh& mesh) const;
    void bindWorldPass(bool blended);
    void drawSky(); // after opaque geometry: it fills only what is left uncovered
    // The batches of the world program, or (water) only those of water.
    void drawBatches(const std::vector<DrawBatch>& batches, bool water = false);
    void drawWater(); // the opaque water batches, with the water program
    // With `program` null, the sprite program.
    void drawSprites(const SpriteBatch& batch, const glm::mat4& matrix, GLuint defaultTexture, bool depthTested,
                     const GlShader* program = nullptr);
    // The scene target of this frame's size when its particles are to be
    // softened, else null (the world draws straight into the window).
    const GlSceneTarget* softParticleTarget(const glm::ivec2& size);
    // Particles read the world's depth and fade into it; drawn into `target`.
    void drawSoftParticles(const GlSceneTarget& target);
    void reportGlErrors();
    // An interface-only frame equal to the last one: drawn once into the
    // kept picture and copied, then left as the window shows it (UiFrameCache);
    // false when it is drawn as usual.
    bool drawKeptInterface(const glm::ivec2& size);
    // The frame's counts, once its passes are drawn.
    void finishStats();

    LazyShader worldShader_;
    LazyShader shadowedWorldShader_; // the world with sun shadows
    LazyShader shadowShader_;
    LazyShader waterShader_;         // compiled when water is first drawn
    LazyShader shadowedWaterShader_; // water with sun shadows
    const GlShader* activeWorld_ = nullptr; // the world program of this frame, null without one
    bool shadowedFrame_ = false;            // activeWorld_ is the shadowed one
    std::unique_ptr<GlShadowMap> shadowMap_;
    bool shadowMapFailed_ = false;
    SunShadowView sunShadow_;
    RenderQuality frameQuality_ = RenderQuality::Low;
    LazyShader skyShader_;
    LazyShader detailedSkyShader_; // clouds per pixel and the sun's disc (High)
    std::unique_ptr<GlShader> spriteShader_; // made with the renderer: every frame draws with it
    std::unique_ptr<GlShader> glyphShader_;  // the sprite program for text
    LazyShader softParticleShader_;          // particles fading into the world's depth (High)
    std::unique_ptr<GlSceneTarget> sceneTarget_;
    bool sceneTargetFailed_ = false;
    GLuint instanceBuffer_ = 0;
    GLuint spriteArray_ = 0;
    GLuint spriteVertices_ = 0;
    GLuint spriteIndices_ = 0;
    GLuint skyArray_ = 0; // the sky's grid: indices only, no vertex data
    GLuint skyIndices_ = 0;
    std::unique_ptr<GlResources> resources_;
    TextureId whiteTexture_;
    TextureId particleTexture_;
    struct FontAtlas {
        TextureId texture;
        std::uint64_t revision = 0;
    };
    std::unordered_map<std::uint64_t, FontAtlas> fontAtlases_;

    FrameSettings settings_;
    bool inFrame_ = false;
    DrawQueue queue_;
    std::vector<Particle> particles_;
    SpriteBatch particleBatch_;
    SpriteBatch uiBatch_;
    FrameStats current_;
    FrameStats finished_;
    int errorsReported_ = 0;
    bool drawnOnce_ = false;
    UiFrameCache uiCache_;
    std::uint64_t texturesSeen_ = 0; // textureChanges() at the last frame
    FrameStats keptStats_;          // what the kept interface picture holds
    bool alreadyShown_ = false;     // the last frame drew nothing: the window shows the kept picture
};

} // namespace rl
