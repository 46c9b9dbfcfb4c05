/*
 * Fills sprite batches on the CPU and inspects the vertices, indices and runs that come out;
 * nothing is drawn. A run is a stretch of indices sharing one texture and blend, so the tests
 * check both what goes into a run and where the next one starts. Text placement is judged from the
 * extreme vertex positions, comparing one batch with another or with the box. Particles go through
 * the same batch, but take a view matrix to orient and sort them.
 */
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "FontTestSupport.h"
#include "platform/render/SpriteBatch.h"

namespace rl {
namespace {

const Rect kFullUv{0, 0, 1, 1};

TEST(SpriteBatch, RunsFollowSubmissionOrderAndBreakOnlyOnTextureChange) {
    SpriteBatch batch;
    const TextureId sheet{3}, atlas{9};
    batch.addQuad({0, 0, 10, 10}, kFullUv, sheet, glm::vec4(1));
    batch.addQuad({10, 0, 10, 10}, kFullUv, sheet, glm::vec4(1));
    // The text sits between draws of the same sheet, so the later sheet image cannot join the
    // first run: that would paint it before the text.
    batch.addText(test::regularFont(), atlas, "Ok", {0, 20}, 16, glm::vec4(1), {});
    batch.addFilledImage({0, 40, 10, 10}, kFullUv, sheet, glm::vec4(1), FillMethod::Radial360, 0.5f);
    batch.addQuad({0, 60, 10, 10}, kFullUv, sheet, {1, 1, 1, 0}); // invisible: skipped
    ASSERT_EQ(batch.runs().size(), 3u);
    EXPECT_EQ(batch.runs()[0].texture, sheet);
    // Two quads of six indices each.
    EXPECT_EQ(batch.runs()[0].indexCount, 12u);
    EXPECT_EQ(batch.runs()[1].texture, atlas);
    EXPECT_EQ(batch.runs()[1].indexCount, 12u); // two glyphs
    EXPECT_EQ(batch.runs()[2].texture, sheet);
    // Follows the 12 sheet indices and the 12 glyph indices, which fill 0 to 23.
    EXPECT_EQ(batch.runs()[2].firstIndex, 24u);
    // Two plain quads, two glyphs and the half-filled image, which counts as one; the quad with
    // zero alpha adds nothing.
    EXPECT_EQ(batch.quadCount(), 5);
    std::uint32_t total = 0;
    for (const SpriteRun& r : batch.runs()) total += r.indexCount;
    EXPECT_EQ(total, batch.indices().size());
    // Indices refer to the whole batch's vertex array, not to the start of their run.
    for (std::uint32_t index : batch.indices()) EXPECT_LT(index, batch.vertices().size());
}

TEST(SpriteBatch, GlyphQuadsUseTheDistanceFieldAndQuadsDoNot) {
    SpriteBatch batch;
    batch.addQuad({0, 0, 10, 10}, kFullUv, {}, glm::vec4(1));
    batch.addText(test::regularFont(), TextureId{2}, "W", {0, 0}, 16, glm::vec4(1), {});
    // The flag travels in each vertex, so front and back are enough to tell the quad, added first,
    // from the glyph, added last.
    EXPECT_EQ(batch.vertices().front().distanceField, 0.0f);
    EXPECT_EQ(batch.vertices().back().distanceField, 1.0f);
}

// Left/top placement shifted by half (or all) of the free space in the box.
float minX(const SpriteBatch& b) {
    // An empty batch would return this start value, so callers must have added something visible.
    float x = 1e9f;
    for (const SpriteVertex& v : b.vertices()) x = std::min(x, v.position.x);
    return x;
}
float minY(const SpriteBatch& b) {
    float y = 1e9f;
    for (const SpriteVertex& v : b.vertices()) y = std::min(y, v.position.y);
    return y;
}

TEST(SpriteBatch, TextAlignsInsideItsBox) {
    const Font& font = test::regularFont();
    const TextMetrics m = font.measure("Play", 24);
    // Each call fills a new batch with the same text in the same 200 by 80 box at (100, 50). Only
    // the alignment differs, so glyph bearings and padding cancel out when two results are
    // subtracted.
    auto place = [&](TextAlign h, TextVerticalAlign v) {
        SpriteBatch b;
        b.addText(font, TextureId{1}, "Play", {100, 50}, 24, glm::vec4(1), {200, 80, h, v, false});
        return b;
    };
    const SpriteBatch topLeft = place(TextAlign::Left, TextVerticalAlign::Top);
    const SpriteBatch centred = place(TextAlign::Center, TextVerticalAlign::Middle);
    const SpriteBatch bottomRight = place(TextAlign::Right, TextVerticalAlign::Bottom);
    // Centring moves the text by half the free width. A measured width of 50, for example, would
    // leave 150 free and give a shift of 75.
    EXPECT_NEAR(minX(centred) - minX(topLeft), (200 - m.width) / 2, 1.0f);
    EXPECT_NEAR(minX(bottomRight) - minX(topLeft), 200 - m.width, 1.0f);
    EXPECT_NEAR(minY(centred) - minY(topLeft), (80 - m.height) / 2, 1.0f);
    EXPECT_NEAR(minY(bottomRight) - minY(topLeft), 80 - m.height, 1.0f);
}

TEST(SpriteBatch, WrappedTextStaysInsideTheBoxWidth) {
    SpriteBatch b;
    const TextBox box{150, 0, TextAlign::Left, TextVerticalAlign::Top, true};
    b.addText(test::regularFont(), TextureId{1}, "Reach the extraction point before the timer runs out", {0, 0}, 20,
              glm::vec4(1), box);
    float maxX = 0.0f;
    for (const SpriteVertex& v : b.vertices()) maxX = std::max(maxX, v.position.x);
    // Glyph quads carry distance-field padding beyond the ink; allow for it.
    EXPECT_LT(maxX, 150.0f + 6.0f);
}

TEST(SpriteBatch, ParticlesFaceTheCameraAndAlphaOnesSortFarToNear) {
    // The camera is at z = 10 facing -Z, so the particles at z = 5, 0 and -5 are 5, 10 and 15
    // units away. Alpha blending needs the farthest painted first, which reverses the order of the
    // two alpha particles in the array.
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 10), glm::vec3(0), glm::vec3(0, 1, 0));
    const Particle particles[] = {
        {{0, 0, 5}, 1.0f, {1, 0, 0, 1}, ParticleBlend::Alpha, {}},
        {{0, 0, 0}, 1.0f, {1, 1, 0, 1}, ParticleBlend::Additive, {}},
        {{0, 0, -5}, 2.0f, {0, 1, 0, 1}, ParticleBlend::Alpha, {}},
    };
    SpriteBatch b;
    b.addParticles(particles, view);
    ASSERT_EQ(b.runs().size(), 2u);
    EXPECT_EQ(b.runs()[0].blend, ParticleBlend::Alpha);
    EXPECT_EQ(b.runs()[1].blend, ParticleBlend::Additive);
    // The far green particle comes first; its quad is 2 units wide and flat to the camera.
    const auto& v = b.vertices();
    // Vertices come four to a quad: 0 to 3 belong to the green particle and 4 starts the red one.
    EXPECT_EQ(v[0].color, glm::u8vec4(0, 255, 0, 255));
    EXPECT_NEAR(v[1].position.x - v[0].position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(v[0].position.z, -5.0f, 1e-5f);
    EXPECT_NEAR(v[2].position.z, -5.0f, 1e-5f);
    EXPECT_EQ(v[4].color, glm::u8vec4(255, 0, 0, 255));
}

} // namespace
} // namespace rl
