/*
 * Collects meshes, particles and interface quads between beginFrame and endFrame, then draws them
 * in a fixed order of passes. Draw calls outside that span are dropped. endFrame builds the queue,
 * uploads the instances once, and either reuses a kept picture of the interface or draws shadows,
 * world, sky, particles and interface. Counts gather in current_ and reach finished_ when the
 * frame is done. The GL context must be current from create to destruction.
 */
#include "platform/render/GlRenderer.h"

#include <cstdio>
#include <cstring>
#include <optional>

#include <glm/common.hpp>

#include "platform/engine/Log.h"
#include "platform/render/DriverSetupScope.h"
#include "platform/render/Font.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/TextureGenerator.h"
#include "platform/render/sky/SkyGrid.h"

namespace rl {

// The variants share their sources and differ by defines, so an edit to the world source reaches
// the plain, shadowed and water programs alike. Shadowed water needs both defines and gets them by
// nesting. No error comes out of here; the passes check get() for null and fall back or skip.
GlRenderer::GlRenderer()
    : worldShader_("world", shaders::kWorldVertex, shaders::kWorldFragment),
      shadowedWorldShader_("shadowed world", shaders::withDefine(shaders::kWorldVertex, "SUN_SHADOWS"),
                           shaders::withDefine(shaders::kWorldFragment, "SUN_SHADOWS")),
      shadowShader_("shadow", shaders::kShadowVertex, shaders::kShadowFragment),
      waterShader_("water", shaders::withDefine(shaders::kWorldVertex, "WATER"),
                   shaders::withDefine(shaders::kWorldFragment, "WATER")),
      shadowedWaterShader_("shadowed water",
                           shaders::withDefine(shaders::withDefine(shaders::kWorldVertex, "SUN_SHADOWS").c_str(), "WATER"),
                           shaders::withDefine(shaders::withDefine(shaders::kWorldFragment, "SUN_SHADOWS").c_str(), "WATER")),
      skyShader_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      detailedSkyShader_("detailed sky", shaders::withDefine(shaders::kSkyVertex, "CLOUDS_PER_PIXEL"),
                         shaders::withDefine(shaders::kSkyFragment, "CLOUDS_PER_PIXEL")),
      softParticleShader_("soft particles", shaders::withDefine(shaders::kSpriteVertex, "SOFT_PARTICLES"),
                          shaders::withDefine(shaders::kSpriteFragment, "SOFT_PARTICLES")) {}

std::unique_ptr<GlRenderer> GlRenderer::create(std::string& error) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // glGetString returns null when no context is current, and no other GL call would work then
    // either.
    if (version == nullptr) {
        error = "no current OpenGL ES context";
        return nullptr;
    }
    // Compares the first 11 characters, so "OpenGL ES 3.2" passes, while "OpenGL ES 2.0" and a
    // desktop string such as "4.6.0" are refused.
    if (std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        error = std::string("OpenGL ES 3.0 or newer is needed, the context is ") + version;
        return nullptr;
    }
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    if (!renderer->initialise(error)) return nullptr;
    return renderer;
}

// The sprite and glyph programs are built here and not lazily because drawSprites uses both
// without a null check; losing either one stops start-up. On a false return create drops the
// object, and the destructor releases what was made so far.
bool GlRenderer::initialise(std::string& error) {
    spriteShader_ = GlShader::create("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment, error);
    if (!spriteShader_) return false;
    glyphShader_ = GlShader::create("glyphs", shaders::kSpriteVertex,
                                    shaders::withDefine(shaders::kSpriteFragment, "GLYPHS").c_str(), error);
    if (!glyphShader_) return false;

    // Has to come before GlResources, which is given the buffer's name.
    glGenBuffers(1, &instanceBuffer_);
    resources_ = std::make_unique<GlResources>(instanceBuffer_);

    glGenVertexArrays(1, &skyArray_);
    glGenBuffers(1, &skyIndices_);
    glBindVertexArray(skyArray_);
    // Bound while skyArray_ is current so that the array records it. The sky sets up no vertex
    // attributes; its draw is driven by the indices alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyIndices_);
    const std::vector<std::uint16_t> skyGrid = sky::gridIndices();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(skyGrid.size() * sizeof(std::uint16_t)),
                 skyGrid.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    glGenVertexArrays(1, &spriteArray_);
    glGenBuffers(1, &spriteVertices_);
    glGenBuffers(1, &spriteIndices_);
    glBindVertexArray(spriteArray_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, spriteIndices_);
    using namespace shaders;
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(kSpritePosition);
    glVertexAttribPointer(kSpritePosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(kSpriteUv);
    glVertexAttribPointer(kSpriteUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(kSpriteColor);
    // Four bytes per colour, normalised: the shader receives 255 as 1.0 and 128 as about 0.5.
    glVertexAttribPointer(kSpriteColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
    glEnableVertexAttribArray(kSpriteDistanceField);
    glVertexAttribPointer(kSpriteDistanceField, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(SpriteVertex, distanceField)));
    glEnableVertexAttribArray(kSpriteSoftDistance);
    glVertexAttribPointer(kSpriteSoftDistance, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(SpriteVertex, softDistance)));
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    // Stands in wherever a quad or material has no texture: multiplying by white leaves the tint
    // as it is, and one repeating pixel gives the same answer at any uv.
    whiteTexture_ = resources_->createTexture(1, 1, white, true, false);
    const Image disc = TextureGenerator::softDisc(64);
    // Used for particles without a texture of their own. Mipmaps keep the disc smooth when it is
    // drawn much smaller than 64 pixels.
    particleTexture_ = resources_->createTexture(disc.width, disc.height, disc.rgba.data(), false, true);

    // GL keeps an error flag until it is read, so one check at the end covers the calls above.
    if (glGetError() != GL_NO_ERROR) {
        error = "OpenGL reported an error while setting up the renderer";
        return false;
    }
    return true;
}

// Runs with the context still current. The resources were given instanceBuffer_, so they go before
// that buffer is deleted.
GlRenderer::~GlRenderer() {
    resources_.reset();
    shadowMap_.reset();
    sceneTarget_.reset();
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &spriteVertices_);
    glDeleteBuffers(1, &spriteIndices_);
    glDeleteVertexArrays(1, &spriteArray_);
    glDeleteVertexArrays(1, &skyArray_);
    glDeleteBuffers(1, &skyIndices_);
}

MeshId GlRenderer::createMesh(const MeshData& mesh) { return resources_->createMesh(mesh); }
void GlRenderer::releaseMesh(MeshId mesh) { resources_->releaseMesh(mesh); }

TextureId GlRenderer::createTexture(int width, int height, const std::uint8_t* rgba, bool repeat, bool mipmaps) {
    return resources_->createTexture(width, height, rgba, repeat, mipmaps);
}

void GlRenderer::releaseTexture(TextureId texture) { resources_->releaseTexture(texture); }

// A font that never drew text has no entry and is ignored. Erasing the entry makes a later
// drawText with the same font upload its atlas afresh.
void GlRenderer::releaseFont(const Font& font) {
    const auto it = fontAtlases_.find(font.serial());
    if (it == fontAtlases_.end()) return;
    resources_->releaseTexture(it->second.texture);
    fontAtlases_.erase(it);
}

// Keeps one texture per font, found by serial number, together with the atlas revision it holds.
// The first use uploads the whole atlas. The font must be baked before this call, or newly needed
// glyphs would be missing from the upload.
TextureId GlRenderer::fontAtlas(const Font& font) {
    const AlphaImage& atlas = font.atlas();
    const auto it = fontAtlases_.find(font.serial());
    if (it == fontAtlases_.end()) {
        const TextureId id = resources_->createAlphaTexture(atlas.width, atlas.height, atlas.alpha.data());
        fontAtlases_.emplace(font.serial(), FontAtlas{id, font.atlasRevision()});
        return id;
    }
    // Glyphs baked since the last upload: only their rows go up.
    if (it->second.revision != font.atlasRevision()) {
        // Asked with the old revision, so it has to come before the revision is overwritten below.
        const auto [top, bottom] = font.rowsChangedSince(it->second.revision);
        resources_->updateAlphaRows(it->second.texture, atlas.width, top, bottom, atlas.alpha.data());
        it->second.revision = font.atlasRevision();
    }
    return it->second.texture;
}

// Covers both an invalid id and a valid one whose lookup gives 0, the name GL reserves for no
// texture.
GLuint GlRenderer::textureOr(TextureId id, GLuint fallback) const {
    const GLuint handle = id.valid() ? resources_->texture(id) : 0;
    return handle != 0 ? handle : fallback;
}

// Starts a frame by copying the settings and emptying the lists of the last one. The quality is
// read once here, so a change in the middle of a frame cannot make its passes disagree.
void GlRenderer::beginFrame(const FrameSettings& settings) {
    settings_ = settings;
    frameQuality_ = quality();
    // A minimised window reports a zero size; keep every later division safe.
    settings_.viewportSize = glm::max(settings.viewportSize, glm::ivec2(1));
    inFrame_ = true;
    // finished_ is left alone, so the last completed frame's counts remain while this one is
    // collected.
    current_ = {};
    queue_.begin(settings_.view, settings_.projection);
    particles_.clear();
    particleBatch_.clear();
    uiBatch_.clear();
}

// Passes the mesh's local bounds along with the world matrix, which is what culling needs. An
// unknown id is dropped here, before it can reach the queue.
void GlRenderer::drawMesh(MeshId id, const Material& material, const glm::mat4& world) {
    const GlMesh* mesh = resources_->mesh(id);
    if (!inFrame_ || mesh == nullptr) return;
    queue_.submit(id, mesh->bounds, material, world);
}

void GlRenderer::drawParticle(const Particle& particle) {
    if (inFrame_) particles_.push_back(particle);
}

void GlRenderer::drawQuad(const Rect& rect, const Rect& uvRect, TextureId texture, const glm::vec4& tint) {
    if (inFrame_) uiBatch_.addQuad(rect, uvRect, texture, tint);
}

void GlRenderer::drawImage(const Rect& rect, const Rect& uvRect, TextureId texture, const glm::vec4& tint,
                           FillMethod method, float fillAmount) {
    if (inFrame_) uiBatch_.addFilledImage(rect, uvRect, texture, tint, method, fillAmount);
}

void GlRenderer::drawText(const Font& font, std::string_view utf8, glm::vec2 position, float pixelSize,
                          const glm::vec4& color, const TextBox& box) {
    if (!inFrame_) return;
    ++current_.textRuns;
    // Baking may raise the atlas revision, which fontAtlas then compares. In the other order this
    // text would be drawn from a texture without its new glyphs.
    font.bake(utf8);
    uiBatch_.addText(font, fontAtlas(font), utf8, position, pixelSize, color, box);
}

// Clearing inFrame_ first makes a second endFrame without a beginFrame do nothing.
void GlRenderer::endFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    const glm::ivec2 size = settings_.viewportSize;
    // Comes first because the upload and all the checks on batches below read what it produces.
    queue_.build();
    uploadInstances();
    // The driver's one-time set-up of its first draws happens in here.
    std::optional<DriverSetupScope> driverSetup;
    // An optional lets the scope outlive this if and close when the function returns, by whichever
    // path, on the first frame alone.
    if (!drawnOnce_) driverSetup.emplace();
    drawnOnce_ = true;
    const bool hasWorld = !queue_.opaqueBatches().empty() || !queue_.transparentBatches().empty();
    if (drawKeptInterface(size)) return;
    const bool shadows = drawShadowMap();
    // Null when there is no world to draw or its program is missing, so the passes below test it.
    // In the shadowed case drawShadowMap has already found the program present.
    activeWorld_ = !hasWorld ? nullptr : shadows ? shadowedWorldShader_.get() : worldShader_.get();
    shadowedFrame_ = shadows;
    const GlSceneTarget* target = hasWorld ? softParticleTarget(size) : nullptr;
    // Bound before the viewport and the clear so that both apply to the target that receives the
    // world.
    if (target) target->bindWorld();
    glViewport(0, 0, size.x, size.y);
    // glClear skips the depth buffer while depth writes are off, and the sky and sprite passes of
    // the previous frame leave them off.
    glDepthMask(GL_TRUE);
    glClearColor(settings_.fog.color.r, settings_.fog.color.g, settings_.fog.color.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!queue_.opaqueBatches().empty() && activeWorld_) {
        bindWorldPass(false);
        drawBatches(queue_.opaqueBatches());
        drawWater();
    }
    if (settings_.drawSky) drawSky();
    if (!queue_.transparentBatches().empty() && activeWorld_) {
        bindWorldPass(true);
        drawBatches(queue_.transparentBatches());
    }

    particleBatch_.addParticles(particles_, settings_.view);
    if (target) {
        // Presented before the interface, which is then drawn straight over the result.
        drawSoftParticles(*target);
        target->present();
    } else {
        drawSprites(particleBatch_, settings_.projection * settings_.view, resources_->texture(particleTexture_), true);
    }

    // Maps pixels with the origin at the top left to clip space. At 1280 by 720, x = 640 gives 0,
    // y = 0 gives 1 and y = 720 gives -1.
    const glm::mat4 pixels{glm::vec4(2.0f / size.x, 0, 0, 0), glm::vec4(0, -2.0f / size.y, 0, 0),
                           glm::vec4(0, 0, 1, 0), glm::vec4(-1, 1, 0, 1)};
    drawSprites(uiBatch_, pixels, resources_->texture(whiteTexture_), false);
    finishStats();
}

// Returns true when the frame is complete and endFrame should stop, false when it must draw
// everything itself. A frame qualifies as interface-only with no mesh batches, no particles and no
// sky; uiCache_ then chooses between drawing, capturing and reusing.
bool GlRenderer::drawKeptInterface(const glm::ivec2& size) {
    const bool interfaceOnly = queue_.opaqueBatches().empty() && queue_.transparentBatches().empty() &&
                               particles_.empty() && !settings_.drawSky;
    // Equal quads can still look different when a texture behind them has changed. The count is
    // noted on every call, so changes made during world frames are not mistaken for new ones
    // later.
    const bool texturesChanged = resources_->textureChanges() != texturesSeen_;
    texturesSeen_ = resources_->textureChanges();
    const glm::vec3 clear = settings_.fog.color;
    const UiFrameCache::Plan plan = uiCache_.plan(interfaceOnly, uiBatch_, size, clear, texturesChanged);
    // readPixels needs this later: in a frame where nothing is presented, the picture has to come
    // from the cache.
    alreadyShown_ = plan == UiFrameCache::Plan::Shown;
    if (plan == UiFrameCache::Plan::Draw) return false;
    if (plan == UiFrameCache::Plan::Capture) {
        // If the capture cannot start, the frame falls back to ordinary drawing.
        if (!uiCache_.beginCapture(size)) return false;
        glViewport(0, 0, size.x, size.y);
        glClearColor(clear.r, clear.g, clear.b, 1.0f);
        // Colour alone is enough, since the interface is drawn without a depth test.
        glClear(GL_COLOR_BUFFER_BIT);
        const glm::mat4 pixels{glm::vec4(2.0f / size.x, 0, 0, 0), glm::vec4(0, -2.0f / size.y, 0, 0),
                               glm::vec4(0, 0, 1, 0), glm::vec4(-1, 1, 0, 1)};
        drawSprites(uiBatch_, pixels, resources_->texture(whiteTexture_), false);
        uiCache_.endCapture();
        finishStats();
        // Copied after finishStats so that the quad and mesh counts are already in it.
        keptStats_ = current_;
    } else {
        // The picture is what the captured frame drew: its counts stand for this one.
        current_ = keptStats_;
    }
    glViewport(0, 0, size.x, size.y);
    // Runs for a fresh capture as well as a reused one, since the capture itself was drawn outside
    // the window's buffer.
    if (!alreadyShown_) uiCache_.present();
    finished_ = current_;
    reportGlErrors();
    return true;
}

// Adds the totals that the queue and batches keep themselves to the draw counts gathered by the
// passes, then publishes the lot.
void GlRenderer::finishStats() {
    current_.meshesSubmitted = queue_.submittedCount();
    current_.meshesCulled = queue_.culledCount();
    current_.particles = particleBatch_.quadCount();
    current_.uiQuads = uiBatch_.quadCount();
    finished_ = current_;
    reportGlErrors();
}

// Stops at the first program whose prepare() returns true, so a caller can repeat it until it
// returns false and spread the work out. The list is in order of priority, with the plain world
// first.
bool GlRenderer::prepareOne() {
    for (LazyShader* program :
         {&worldShader_, &skyShader_, &shadowedWorldShader_, &shadowShader_, &softParticleShader_}) {
        if (program->prepare()) return true;
    }
    return false;
}

Image GlRenderer::readPixels() const {
    Image image(settings_.viewportSize.x, settings_.viewportSize.y);
    // Rows are packed without padding, as the image's byte array expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (alreadyShown_) uiCache_.bindForReading(); // nothing was drawn into the window's buffer
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    if (alreadyShown_) glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL returns the bottom row first, so the rows are turned over to start at the top.
    image.flipVertically();
    return image;
}

// GL can hold several error flags, so the loop runs until none is left; otherwise old ones would
// be blamed on a later frame. After eight logged lines the flags are still drained, just silently.
void GlRenderer::reportGlErrors() {
    // A broken state repeats every frame; a few lines are enough to find it.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        if (errorsReported_ < 8) {
            char text[64];
            std::snprintf(text, sizeof text, "render: OpenGL error 0x%04X during a frame", e);
            logLine(text);
            ++errorsReported_;
        }
    }
}

} // namespace rl
