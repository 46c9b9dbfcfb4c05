#pragma once
// Builds textured quads into one vertex stream: UI in viewport pixels, in call
// order, and camera-facing particles in world space. A run starts only where the
// texture or blend changes, so a HUD of one sprite sheet costs one draw call.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/FillGeometry.h"
#include "platform/render/Particle.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/TextLayout.h"

namespace rl {

// Matches the sprite shader's inputs.
struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::u8vec4 color;
    float distanceField; // 1: alpha holds a glyph distance field, 0: plain texture
    float softDistance;  // particles: Particle::softDistance; 0 for the interface
};

struct SpriteRun {
    TextureId texture; // none: the renderer picks its default (white, or the particle disc)
    ParticleBlend blend = ParticleBlend::Alpha;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool glyphs = false; // distance-field glyphs, drawn by the glyph program
};

class SpriteBatch {
public:
    void clear();

    void addQuad(const Rect& rect, const Rect& uvRect, TextureId texture, const glm::vec4& tint);
    void addFilledImage(const Rect& rect, const Rect& uvRect, TextureId texture, const glm::vec4& tint,
                        FillMethod method, float amount);
    void addText(const Font& font, TextureId atlas, std::string_view utf8, glm::vec2 position, float pixelSize,
                 const glm::vec4& color, const TextBox& box);
    // Alpha particles are ordered far to near; additive ones follow, unordered.
    void addParticles(std::span<const Particle> particles, const glm::mat4& view);

    const std::vector<SpriteVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<SpriteRun>& runs() const { return runs_; }
    int quadCount() const { return quadCount_; }
    bool empty() const { return indices_.empty(); }

private:
    void beginRun(TextureId texture, ParticleBlend blend, bool glyphs = false);
    void pushQuad(const glm::vec3 corners[4], const Rect& uv, glm::u8vec4 color, float distanceField,
                  float softDistance = 0.0f);

    std::vector<SpriteVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<SpriteRun> runs_;
    std::vector<FillVertex> fillScratch_;
    std::vector<std::uint32_t> particleOrder_;
    std::vector<float> particleDepth_;
    TextLayout layout_;
    int quadCount_ = 0;
};

} // namespace rl
