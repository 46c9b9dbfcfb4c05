// Static renderers are baked per material, so draw calls follow materials, not objects.
#include "SceneRenderFixture.h"

namespace rl::test {
namespace {

// Checks that static renderers are merged into one mesh per material and rebuilt only when one of
// their members changes. yard() fills the world with two materials' worth of boxes, frame() bakes
// and draws them, and drawWithTexture() finds a batch in the recorded draws. Rebuilds are seen in
// three ways: the build counter, a new mesh id, and the old id leaving the recorder's live meshes.
class StaticBatchTest : public SceneRenderTest {
protected:
    // `count` static unit boxes on a grid, alternating concrete and wood, each a
    // little different in colour (colours are baked, so they do not split batches).
    std::vector<MeshRenderer*> yard(int count) {
        std::vector<MeshRenderer*> boxes;
        for (int i = 0; i < count; ++i) {
            // Twenty to a row, 1.5 apart: box 25 stands at x = 5 * 1.5 + 1 = 8.5, z = 1 * 1.5 + 2
            // = 3.5.
            const glm::vec3 at{(i % 20) * 1.5f + 1.0f, 0.5f, (i / 20) * 1.5f + 2.0f};
            // Red repeats every ten boxes. Box 1 gets 0.52, a value the "recoloured" undo further
            // down repeats and must keep matching.
            const Color tint{0.5f + 0.02f * (i % 10), 0.6f, 0.7f, 1.0f};
            boxes.push_back(&box("Box " + std::to_string(i), at, true, tint, i % 2 ? "wood" : "concrete"));
        }
        return boxes;
    }
    // Returns null when no such batch was drawn. The pointer reaches into recorder.draws, so it is
    // good only until the next frame.
    const RecordingRenderer::Draw* drawWithTexture(TextureId texture) const {
        for (const auto& d : recorder.draws)
            if (d.material.texture == texture && d.world == glm::mat4(1.0f)) return &d; // batches sit at the origin
        return nullptr;
    }
};

TEST_F(StaticBatchTest, DrawCallsGrowWithMaterialsNotObjects) {
    scene();
    camera();
    for (int count : {10, 200}) {
        std::vector<MeshRenderer*> boxes = yard(count);
        frame();
        EXPECT_EQ(recorder.draws.size(), 2u) << count << " boxes";
        EXPECT_EQ(scene().lastCounts().staticMeshes, count);
        EXPECT_EQ(scene().lastCounts().staticBatches, 2);
        std::size_t vertices = 0;
        for (const auto& d : recorder.draws) {
            vertices += recorder.vertexCount(d.mesh);
            EXPECT_EQ(d.material.baseColor, glm::vec4(1.0f)) << "colours travel in the vertices";
            EXPECT_EQ(d.world, glm::mat4(1.0f)) << "baked in world space";
        }
        // A box has 24 vertices, four for each of six faces so that every face keeps its own
        // normal: 10 boxes make 240.
        EXPECT_EQ(vertices, static_cast<std::size_t>(count) * 24u);
        // Empties the yard so the next count starts from nothing; the frame after it shows that
        // emptied batches stop drawing.
        for (MeshRenderer* b : boxes) destroy(b->gameObject());
        frame();
        EXPECT_TRUE(recorder.draws.empty());
    }
    // A dynamic renderer still draws on its own, beside the batches.
    yard(4);
    box("Loose", {0, 0.5f, 0});
    frame();
    // Two batches for the four yard boxes plus the loose one.
    EXPECT_EQ(recorder.draws.size(), 3u);
    EXPECT_EQ(scene().lastCounts().dynamicMeshes, 1);
}

TEST_F(StaticBatchTest, SteadyFramesBuildNothingAndAChangeRebuildsOnlyItsBatch) {
    scene();
    camera();
    std::vector<MeshRenderer*> boxes = yard(40);
    frame();
    // The counter is cumulative, so the checks compare it with an earlier reading.
    const int builds = scene().statics().buildCount();
    const int created = recorder.meshesCreated;
    EXPECT_EQ(builds, 2);
    frame();
    frame();
    EXPECT_EQ(scene().statics().buildCount(), builds);
    EXPECT_EQ(recorder.meshesCreated, created);

    const TextureId wood = scene().meshes().texture("wood");
    const TextureId concrete = scene().meshes().texture("concrete");
    // The id is copied out because the next frame clears the draw it came from.
    const MeshId woodBatch = drawWithTexture(wood)->mesh;
    const MeshId concreteBatch = drawWithTexture(concrete)->mesh;

    // Each kind of change rebuilds the moved renderer's batch (box 1 is wood) and nothing else.
    struct Change {
        const char* what;
        std::function<void(MeshRenderer&)> apply;
        std::function<void(MeshRenderer&)> undo;
        std::size_t woodVertices; // after the change
    };
    // Half of the 40 boxes are wood, so a full batch has 20 * 24 = 480 vertices, and 456 once box
    // 1 leaves it. A 0 skips the vertex check, as for the sphere, whose count differs from a
    // box's.
    const Change changes[] = {
        {"moved", [](MeshRenderer& m) { m.gameObject().transform().localPosition.y += 2.0f; },
         [](MeshRenderer& m) { m.gameObject().transform().localPosition.y -= 2.0f; }, 20 * 24},
        {"deactivated", [](MeshRenderer& m) { m.gameObject().setActive(false); },
         [](MeshRenderer& m) { m.gameObject().setActive(true); }, 19 * 24},
        {"disabled", [](MeshRenderer& m) { m.setEnabled(false); }, [](MeshRenderer& m) { m.setEnabled(true); }, 19 * 24},
        {"no longer static", [](MeshRenderer& m) { m.isStatic = false; }, [](MeshRenderer& m) { m.isStatic = true; }, 19 * 24},
        {"recoloured", [](MeshRenderer& m) { m.baseColor = {1, 0, 0, 1}; }, [](MeshRenderer& m) { m.baseColor = {0.52f, 0.6f, 0.7f, 1}; }, 20 * 24},
        {"reshaped", [](MeshRenderer& m) { m.shape = MeshShape::Sphere; }, [](MeshRenderer& m) { m.shape = MeshShape::Box; }, 0},
    };
    MeshId lastWood = woodBatch;
    for (const Change& c : changes) {
        // Read anew for each change, because the previous undo caused a rebuild as well.
        const int before = scene().statics().buildCount();
        c.apply(*boxes[1]);
        frame();
        EXPECT_EQ(scene().statics().buildCount(), before + 1) << c.what;
        const auto* w = drawWithTexture(wood);
        ASSERT_NE(w, nullptr) << c.what;
        EXPECT_NE(w->mesh, lastWood) << c.what << ": the wood batch is new";
        if (c.woodVertices) {
            EXPECT_EQ(recorder.vertexCount(w->mesh), c.woodVertices) << c.what;
        }
        EXPECT_EQ(drawWithTexture(concrete)->mesh, concreteBatch) << c.what << ": the concrete batch stays";
        EXPECT_EQ(recorder.liveMeshes.count(lastWood.value), 0u) << c.what << ": the old batch was released";
        c.undo(*boxes[1]);
        frame();
        // The undo replaced the batch again; without this update the next round would compare
        // against a mesh already released.
        lastWood = drawWithTexture(wood)->mesh;
    }

    // A moving parent moves its static children out of their bake too.
    GameObject& parent = object("Shelf", {0, 0, 10});
    box("On Shelf", {0, 0, 0}, true).gameObject().setParent(&parent);
    // Bakes the child in its starting place before the baseline is read.
    frame();
    const int before = scene().statics().buildCount();
    // Only the parent's transform is touched, so the change must be noticed through the child's
    // world placement, not its own fields.
    parent.transform().localPosition.x = 3.0f;
    frame();
    EXPECT_EQ(scene().statics().buildCount(), before + 1);
}

TEST_F(StaticBatchTest, TransparentStaticRenderersAreNotBaked) {
    scene();
    camera();
    for (int i = 0; i < 3; ++i) box("Glass " + std::to_string(i), {i * 2.0f, 1, 5}, true).transparent = true;
    frame();
    // The three differ only in position, so baking would have merged them into a single draw.
    EXPECT_EQ(recorder.draws.size(), 3u);
    EXPECT_EQ(scene().lastCounts().staticBatches, 0);
}

} // namespace
} // namespace rl::test
