/*
 * Turns one frame's draw submissions into instanced batches. A frame runs begin, then submit for
 * each object, then build once; the batches and instances are complete only after build.
 * Submissions that pass the frustum test wait in an opaque or a transparent list, and build sorts
 * both and writes them into one shared instance array, which the batches address by offset and
 * count.
 */
#include "platform/render/DrawQueue.h"

#include <algorithm>
#include <tuple>

namespace rl {
namespace {

// Base colour is left out because it travels per instance, so differently tinted copies of a mesh
// can still share a batch.
auto batchKey(const Material& m, MeshId mesh) {
    return std::make_tuple(m.texture.value, m.lit, m.uvScale.x, m.uvScale.y, mesh.value);
}

} // namespace

void DrawQueue::begin(const glm::mat4& view, const glm::mat4& projection) {
    view_ = view;
    frustum_ = Frustum(projection * view);
    opaque_.clear();
    transparent_.clear();
    opaqueBatches_.clear();
    transparentBatches_.clear();
    instances_.clear();
    submitted_ = 0;
    culled_ = 0;
}

bool DrawQueue::submit(MeshId mesh, const BoundingSphere& localBounds, const Material& material,
                       const glm::mat4& world) {
    ++submitted_;
    const BoundingSphere sphere = transformSphere(localBounds, world);
    if (!frustum_.intersects(sphere)) {
        ++culled_;
        return false;
    }
    // View space looks down negative z, so the sign flip makes depth grow away from the camera: a
    // centre at z = -5 has depth 5.
    const float depth = -(view_ * glm::vec4(sphere.center, 1.0f)).z;
    (material.transparent ? transparent_ : opaque_).push_back({mesh, material, world, depth});
    return true;
}

void DrawQueue::build() {
    // Opaque: group by material and mesh, near to far inside a group so early
    // depth rejection saves fragment work.
    std::sort(opaque_.begin(), opaque_.end(), [](const Entry& a, const Entry& b) {
        const auto ka = batchKey(a.material, a.mesh);
        const auto kb = batchKey(b.material, b.mesh);
        if (ka != kb) return ka < kb;
        return a.depth < b.depth;
    });
    // Transparent: far to near for correct blending; only neighbours merge.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
    instances_.reserve(opaque_.size() + transparent_.size());
    appendBatches(opaque_, opaqueBatches_);
    // Batches whose nearest instance is closest go first: what they cover is
    // then rejected by the depth test before it is shaded.
    std::vector<float>& nearest = batchDepth_;
    nearest.clear();
    // An opaque batch's firstInstance also indexes opaque_, because the opaque entries are the
    // first to go into the empty instances_. The depth sort inside each group makes that entry the
    // batch's nearest. Appending the transparent entries earlier would break this lookup.
    for (const DrawBatch& b : opaqueBatches_) nearest.push_back(opaque_[b.firstInstance].depth);
    batchOrder_.resize(opaqueBatches_.size());
    for (std::size_t i = 0; i < batchOrder_.size(); ++i) batchOrder_[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(batchOrder_.begin(), batchOrder_.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return nearest[a] < nearest[b]; });
    std::vector<DrawBatch> ordered;
    ordered.reserve(opaqueBatches_.size());
    for (std::uint32_t i : batchOrder_) ordered.push_back(opaqueBatches_[i]);
    opaqueBatches_.swap(ordered);
    appendBatches(transparent_, transparentBatches_);
}

void DrawQueue::appendBatches(const std::vector<Entry>& entries, std::vector<DrawBatch>& batches) {
    for (const Entry& e : entries) {
        // Only the last batch is compared, so the caller's sort decides what merges and the draw
        // order is kept.
        if (batches.empty() || batches.back().mesh != e.mesh || !batches.back().material.sameBatchAs(e.material)) {
            batches.push_back({e.mesh, e.material, static_cast<std::uint32_t>(instances_.size()), 0});
        }
        instances_.push_back({e.world, e.material.baseColor});
        ++batches.back().instanceCount;
    }
}

} // namespace rl
