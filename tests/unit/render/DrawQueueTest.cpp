/*
 * Submits meshes with materials and positions to a DrawQueue and checks the batches that come out:
 * what is merged, in which order it draws and what is culled. A frame runs as begin(), submit()
 * calls, build() and then reading the results; the fixture's SetUp does the begin(). Opaque and
 * transparent batches are separate lists, but both point into one shared instance array through
 * firstInstance and instanceCount.
 */
#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/render/DrawQueue.h"
#include "platform/render/FrameSettings.h"

namespace rl {
namespace {

// A camera at (0, 2, 10) looking at the origin, far plane 200.
class DrawQueueTest : public testing::Test {
protected:
    void SetUp() override {
        queue.begin(glm::lookAt(glm::vec3(0, 2, 10), glm::vec3(0), glm::vec3(0, 1, 0)),
                    perspectiveProjection(60.0f, 1.5f, 0.1f, 200.0f));
    }
    bool submit(MeshId mesh, const Material& m, glm::vec3 at) {
        // The result is false when the draw was culled.
        return queue.submit(mesh, unitSphere, m, glm::translate(glm::mat4(1.0f), at));
    }

    DrawQueue queue;
    // Both meshes use this one sphere, so culling and depth differ by position alone.
    const BoundingSphere unitSphere{{0, 0, 0}, 0.9f};
    const MeshId box{1};
    const MeshId barrel{2};
};

TEST_F(DrawQueueTest, RepeatedMeshAndMaterialBecomeOneInstancedBatch) {
    Material m;
    for (int i = 0; i < 100; ++i) {
        m.baseColor = {i / 100.0f, 0.5f, 0.5f, 1.0f}; // colour travels per instance, not per batch
        // Ten columns from x -5 to 4 and, by integer division, ten rows from z 0 back to -18.
        submit(box, m, {(i % 10) - 5.0f, 0, -(i / 10) * 2.0f});
    }
    queue.build();
    ASSERT_EQ(queue.opaqueBatches().size(), 1u);
    EXPECT_EQ(queue.opaqueBatches()[0].instanceCount, 100u);
    EXPECT_EQ(queue.instances().size(), 100u);
    // Near to far inside the batch, so early depth testing rejects hidden pixels.
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 2, 10), glm::vec3(0), glm::vec3(0, 1, 0));
    float previous = 0.0f;
    for (const InstanceData& inst : queue.instances()) {
        // The view looks down its negative z axis, so the negated z is the distance ahead.
        // Instances in one row can be equally far, hence the check allows equal depths.
        const float depth = -(view * inst.world[3]).z;
        EXPECT_GE(depth, previous);
        previous = depth;
    }
}

TEST_F(DrawQueueTest, BatchesSplitByMeshTextureLightingAndUvScale) {
    Material plain;
    Material textured;
    textured.texture = TextureId{7};
    Material unlit;
    unlit.lit = false;
    Material tiled;
    tiled.uvScale = {4, 4};
    for (int i = 0; i < 5; ++i) {
        for (const Material& m : {plain, textured, unlit, tiled}) {
            submit(box, m, {i * 1.0f, 0, 0});
            submit(barrel, m, {i * 1.0f, 0, -3});
        }
    }
    queue.build();
    // A copy, because the sort below reorders it and the queue's own list is const or in draw
    // order.
    std::vector<DrawBatch> batches = queue.opaqueBatches();
    // Two meshes times four materials give 8 batches of 5, so firstInstance runs 0, 5, 10 up to 35
    // and the sum ends at 40.
    ASSERT_EQ(batches.size(), 8u);
    // Together the batches tile the instance array without gaps or overlaps.
    std::sort(batches.begin(), batches.end(),
              [](const DrawBatch& a, const DrawBatch& b) { return a.firstInstance < b.firstInstance; });
    std::uint32_t next = 0;
    for (const DrawBatch& b : batches) {
        EXPECT_EQ(b.firstInstance, next);
        EXPECT_EQ(b.instanceCount, 5u);
        next += b.instanceCount;
    }
    EXPECT_EQ(next, queue.instances().size());
}

TEST_F(DrawQueueTest, NearestBatchesDrawFirst) {
    Material far;
    far.texture = TextureId{1}; // would sort first by material alone
    submit(box, far, {0, 0, -60});
    submit(barrel, Material{}, {0, 0, 4});
    submit(box, Material{}, {0, 0, -20});
    queue.build();
    const auto& b = queue.opaqueBatches();
    ASSERT_EQ(b.size(), 3u);
    // The draws lie about 6, 30 and 69 units ahead of the camera, the reverse of a plain sort by
    // submission. The two boxes stay apart because their textures differ.
    EXPECT_EQ(b[0].mesh, barrel);
    EXPECT_EQ(b[1].mesh, box);
    EXPECT_EQ(b[1].material.texture, TextureId{});
    EXPECT_EQ(b[2].material.texture, TextureId{1});
}

TEST_F(DrawQueueTest, TransparentDrawsGoFarToNearAfterOpaque) {
    Material glass;
    glass.transparent = true;
    glass.baseColor = {0.5f, 0.7f, 1.0f, 0.4f};
    submit(box, glass, {0, 0, 0});
    submit(box, glass, {0, 0, -40});
    submit(barrel, glass, {0, 0, -20});
    submit(box, Material{}, {0, 0, 5});
    queue.build();
    ASSERT_EQ(queue.opaqueBatches().size(), 1u);
    // The two glass boxes could share a batch, but the barrel lies between them at z -20. Merging
    // them would draw one box out of order, and blending depends on the order.
    ASSERT_EQ(queue.transparentBatches().size(), 3u);
    const auto& t = queue.transparentBatches();
    EXPECT_FLOAT_EQ(queue.instances()[t[0].firstInstance].world[3].z, -40.0f);
    EXPECT_EQ(t[1].mesh, barrel);
    EXPECT_FLOAT_EQ(queue.instances()[t[2].firstInstance].world[3].z, 0.0f);
    EXPECT_FLOAT_EQ(queue.instances()[t[2].firstInstance].color.a, 0.4f);
}

TEST_F(DrawQueueTest, CulledDrawsAreCountedAndLeftOut) {
    EXPECT_TRUE(submit(box, Material{}, {0, 0, 0}));
    EXPECT_FALSE(submit(box, Material{}, {0, 0, 30}));   // behind the camera
    EXPECT_FALSE(submit(box, Material{}, {0, 0, -300})); // past the far plane
    EXPECT_FALSE(submit(box, Material{}, {200, 0, 0}));  // off to the side
    queue.build();
    // Culled draws still count as submitted: 4 submitted less 3 culled leaves 1 instance.
    EXPECT_EQ(queue.submittedCount(), 4);
    EXPECT_EQ(queue.culledCount(), 3);
    EXPECT_EQ(queue.instances().size(), 1u);
}

TEST_F(DrawQueueTest, BeginStartsAnEmptyFrame) {
    submit(box, Material{}, {0, 0, 0});
    queue.build();
    // Calls begin() again on a used queue; the earlier draw and the counters must be gone, and
    // build() has to accept an empty frame.
    SetUp();
    queue.build();
    EXPECT_TRUE(queue.opaqueBatches().empty());
    EXPECT_TRUE(queue.instances().empty());
    EXPECT_EQ(queue.submittedCount(), 0);
}

} // namespace
} // namespace rl
