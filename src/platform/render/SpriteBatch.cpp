/*
 * Turns quads, filled images, text and particles into vertices and indices, cut into runs that
 * share texture, blend and glyph flag. The add methods first turn away input that would show
 * nothing, then call beginRun to open or continue a run, and then append to it. Runs therefore
 * follow each other through the index list without gaps. Everything accumulates until clear is
 * called.
 */
#include "platform/render/SpriteBatch.h"

#include <algorithm>
#include <cmath>

namespace rl {
namespace {

// Colours outside 0 to 1 are clamped first, then rounded: 0.5 gives 127.5, which becomes 128.
glm::u8vec4 toBytes(const glm::vec4& c) {
    return glm::u8vec4(glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f);
}

float alignOffset(float box, float content, int mode) {
    // mode 0 start, 1 middle, 2 end; a zero box aligns around the anchor point.
    if (mode == 0) return 0.0f;
    // With content 40 wide, a box of 100 gives 30 for middle and 60 for end; a box of 0 gives -20
    // and -40, so the content is centred on the anchor or ends at it.
    const float free = box - content;
    return mode == 1 ? free * 0.5f : free;
}

} // namespace

void SpriteBatch::clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    quadCount_ = 0;
}

// Looks only at the last run, since joining an earlier one would change the draw order: textures
// A, B, A make three runs.
void SpriteBatch::beginRun(TextureId texture, ParticleBlend blend, bool glyphs) {
    if (!runs_.empty() && runs_.back().texture == texture && runs_.back().blend == blend &&
        runs_.back().glyphs == glyphs) {
        return;
    }
    // The run starts at the current end of the index list, so this must happen before its indices
    // are appended.
    runs_.push_back({texture, blend, static_cast<std::uint32_t>(indices_.size()), 0, glyphs});
}

// Needs an open run, whose count it extends. Corners go top-left, top-right, bottom-right,
// bottom-left to match the uvs; with 8 vertices already stored, the indices are 8, 9, 10 and 8,
// 10, 11.
void SpriteBatch::pushQuad(const glm::vec3 corners[4], const Rect& uv, glm::u8vec4 color, float distanceField,
                           float softDistance) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height},
                              {uv.x, uv.y + uv.height}};
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], color, distanceField, softDistance});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    runs_.back().indexCount += 6;
    ++quadCount_;
}

void SpriteBatch::addQuad(const Rect& r, const Rect& uvRect, TextureId texture, const glm::vec4& tint) {
    // Only a size of exactly 0 is dropped; a negative width or height still makes a quad, mirrored
    // about its origin.
    if (tint.a <= 0.0f || r.width == 0.0f || r.height == 0.0f) return;
    beginRun(texture, ParticleBlend::Alpha);
    const glm::vec3 corners[4] = {{r.x, r.y, 0.0f}, {r.x + r.width, r.y, 0.0f},
                                  {r.x + r.width, r.y + r.height, 0.0f}, {r.x, r.y + r.height, 0.0f}};
    pushQuad(corners, uvRect, toBytes(tint), 0.0f);
}

void SpriteBatch::addFilledImage(const Rect& rect, const Rect& uvRect, TextureId texture, const glm::vec4& tint,
                                 FillMethod method, float amount) {
    if (tint.a <= 0.0f) return;
    fillScratch_.clear();
    appendFillGeometry(rect, uvRect, method, amount, fillScratch_);
    // Checked before beginRun, so an image with nothing filled leaves no empty run behind.
    if (fillScratch_.empty()) return;
    beginRun(texture, ParticleBlend::Alpha);
    const glm::u8vec4 color = toBytes(tint);
    // Vertices are used one after another without sharing, so each gets its own index, and the
    // whole image counts as one quad.
    for (const FillVertex& v : fillScratch_) {
        indices_.push_back(static_cast<std::uint32_t>(vertices_.size()));
        vertices_.push_back({{v.position, 0.0f}, v.uv, color, 0.0f, 0.0f});
    }
    runs_.back().indexCount += static_cast<std::uint32_t>(fillScratch_.size());
    ++quadCount_;
}

void SpriteBatch::addText(const Font& font, TextureId atlas, std::string_view utf8, glm::vec2 position,
                          float pixelSize, const glm::vec4& color, const TextBox& box) {
    if (utf8.empty() || color.a <= 0.0f || pixelSize <= 0.0f) return;
    // A wrap width of 0 is passed when wrapping is off, even if the box has a width for alignment.
    layout_.build(font, utf8, pixelSize, box.wrap ? box.width : 0.0f);
    const TextMetrics m = layout_.metrics();
    beginRun(atlas, ParticleBlend::Alpha, true);
    const glm::u8vec4 bytes = toBytes(color);
    const float scale = layout_.scale();
    const float top = position.y + alignOffset(box.height, m.height, static_cast<int>(box.verticalAlign));
    for (std::size_t lineIndex = 0; lineIndex < layout_.lines().size(); ++lineIndex) {
        const TextLine& line = layout_.lines()[lineIndex];
        // Whole-pixel pen origins keep small text sharp.
        const float left = std::round(position.x + alignOffset(box.width, line.width, static_cast<int>(box.align)));
        // Rounded for each line from the unrounded top, so errors do not add up: top 10, ascent
        // 12.4 and line height 20.3 give baselines 22 and 43.
        const float baseline = std::round(top + layout_.ascent() + layout_.lineHeight() * lineIndex);
        for (std::uint32_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            const PlacedGlyph& p = layout_.glyphs()[i];
            const Glyph& g = *p.glyph;
            // Nothing to draw, and the next glyph does not move, as its position comes from the
            // layout.
            if (g.width == 0) continue;
            const float x0 = left + p.x + g.offsetX * scale;
            const float y0 = baseline + g.offsetY * scale;
            const float x1 = x0 + g.width * scale;
            const float y1 = y0 + g.height * scale;
            const glm::vec3 corners[4] = {{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x1, y1, 0.0f}, {x0, y1, 0.0f}};
            pushQuad(corners, g.uv, bytes, 1.0f);
        }
    }
}

void SpriteBatch::addParticles(std::span<const Particle> particles, const glm::mat4& view) {
    if (particles.empty()) return;
    particleOrder_.resize(particles.size());
    particleDepth_.resize(particles.size());
    // Indices are sorted in place of the particles, which the caller owns and which stay in their
    // order.
    for (std::uint32_t i = 0; i < particleOrder_.size(); ++i) {
        particleOrder_[i] = i;
        particleDepth_[i] = (view * glm::vec4(particles[i].position, 1.0f)).z; // negative ahead
    }
    std::sort(particleOrder_.begin(), particleOrder_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const Particle& pa = particles[a];
        const Particle& pb = particles[b];
        // Alpha particles come first, with the smallest view z leading: -20 is drawn before -5, as
        // blending over needs far to near. Adding light gives the same sum in either order, so
        // additive ones are grouped by texture to save runs.
        if (pa.blend != pb.blend) return pa.blend == ParticleBlend::Alpha;
        if (pa.blend == ParticleBlend::Alpha) return particleDepth_[a] < particleDepth_[b];
        return pa.texture < pb.texture;
    });
    // The camera's right and up axes are the first two rows of the view rotation.
    const glm::vec3 right{view[0][0], view[1][0], view[2][0]};
    const glm::vec3 up{view[0][1], view[1][1], view[2][1]};
    const Rect fullUv{0.0f, 0.0f, 1.0f, 1.0f};
    for (std::uint32_t i : particleOrder_) {
        const Particle& p = particles[i];
        if (p.size <= 0.0f || p.color.a <= 0.0f) continue;
        beginRun(p.texture, p.blend);
        const glm::vec3 r = right * (p.size * 0.5f);
        const glm::vec3 u = up * (p.size * 0.5f);
        // Same corner order as the interface quads, but y points up here, so the top corners add
        // u.
        const glm::vec3 corners[4] = {p.position - r + u, p.position + r + u, p.position + r - u,
                                      p.position - r - u};
        pushQuad(corners, fullUv, toBytes(p.color), 0.0f, std::max(p.softDistance, 0.0f));
    }
}

} // namespace rl
