/*
 * Drives the renderer that draws nothing through the normal frame cycle and checks the bookkeeping
 * callers can still observe. Submissions between beginFrame and endFrame become the stats of that
 * frame, and readPixels returns an image sized by the last viewport.
 */
#include <gtest/gtest.h>

#include "FontTestSupport.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/NullRenderer.h"

namespace rl {
namespace {

TEST(NullRenderer, CountsEachFramesSubmissions) {
    NullRenderer r;
    const MeshId box = r.createMesh(MeshBuilder::box({1, 1, 1}));
    const TextureId tex = r.createTexture(1, 1, nullptr, false, false);
    EXPECT_TRUE(box.valid());
    EXPECT_TRUE(tex.valid());
    // Meshes and textures share one run of ids, so a handle's number is unique across both kinds.
    EXPECT_NE(box.value, tex.value);

    FrameSettings settings;
    r.beginFrame(settings);
    for (int i = 0; i < 3; ++i) r.drawMesh(box, {}, glm::mat4(1.0f));
    r.drawParticle({});
    r.drawQuad({0, 0, 1, 1}, {0, 0, 1, 1}, tex, glm::vec4(1));
    r.drawImage({0, 0, 1, 1}, {0, 0, 1, 1}, tex, glm::vec4(1), FillMethod::Radial360, 0.5f);
    r.drawText(test::regularFont(), "hi", {0, 0}, 12, glm::vec4(1), {});
    EXPECT_EQ(r.frameStats().meshesSubmitted, 0); // counts land when the frame ends
    r.endFrame();
    const FrameStats s = r.frameStats();
    EXPECT_EQ(s.meshesSubmitted, 3);
    EXPECT_EQ(s.particles, 1);
    // The plain quad and the radially filled image count as one quad each.
    EXPECT_EQ(s.uiQuads, 2);
    EXPECT_EQ(s.textRuns, 1);
    EXPECT_EQ(s.drawCalls, 0);

    r.beginFrame(settings);
    r.endFrame();
    // An empty frame replaces the earlier totals instead of adding to them.
    EXPECT_EQ(r.frameStats().meshesSubmitted, 0);
}

TEST(NullRenderer, ReleasesResourcesAndReadsAViewportSizedImage) {
    NullRenderer r;
    const MeshId a = r.createMesh({});
    r.createMesh({});
    r.releaseMesh(a);
    // Releasing the same id twice must not lower the count again, so one of the two meshes stays
    // live.
    r.releaseMesh(a);
    EXPECT_EQ(r.liveMeshCount(), 1u);

    FrameSettings settings;
    settings.viewportSize = {320, 180};
    r.beginFrame(settings);
    r.endFrame();
    const Image shot = r.readPixels();
    EXPECT_EQ(shot.width, 320);
    EXPECT_EQ(shot.height, 180);

    settings.viewportSize = {0, 0}; // minimised window
    r.beginFrame(settings);
    r.endFrame();
    // A zero-sized viewport is raised to at least one pixel wide.
    EXPECT_EQ(r.readPixels().width, 1);
}

} // namespace
} // namespace rl
