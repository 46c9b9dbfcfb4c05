// The per-frame matrix cache agrees with the hierarchy, across growth and frames.
#include "SceneRenderFixture.h"
#include "platform/render/scene/WorldMatrixCache.h"

namespace rl::test {
namespace {

void expectSame(const glm::mat4& a, const glm::mat4& b, const std::string& what) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) ASSERT_NEAR(a[c][r], b[c][r], 1e-4f) << what << " [" << c << "][" << r << "]";
}

TEST_F(SceneRenderTest, CachedWorldMatricesMatchTheHierarchyAndForgetMovesBetweenFrames) {
    // Chains of three under 300 roots: enough to grow the table several times.
    std::vector<GameObject*> leaves;
    for (int i = 0; i < 300; ++i) {
        GameObject& root = object("Root", {i * 1.0f, 0, 0});
        root.transform().localRotation = quatFromEulerDegrees({0, i * 7.0f, 0});
        GameObject& mid = object("Mid", {0, 1, 2}, &root);
        mid.transform().localScale = {2, 2, 2};
        leaves.push_back(&object("Leaf", {0.5f, 0, 0}, &mid));
    }
    WorldMatrixCache cache;
    for (int frame = 0; frame < 3; ++frame) {
        cache.beginFrame();
        for (GameObject* leaf : leaves) {
            expectSame(cache.worldMatrix(*leaf), leaf->worldMatrix(), "leaf, frame " + std::to_string(frame));
            expectSame(cache.worldMatrix(*leaf->parent()), leaf->parent()->worldMatrix(), "mid");
        }
        EXPECT_EQ(cache.cachedCount(), 900u);
        // Within a frame the cache holds its answer; the next frame sees the move.
        GameObject& root = *leaves[17]->parent()->parent();
        const glm::mat4 before = cache.worldMatrix(*leaves[17]);
        root.transform().localPosition.y += 5.0f;
        expectSame(cache.worldMatrix(*leaves[17]), before, "same frame");
    }
}

} // namespace
} // namespace rl::test
