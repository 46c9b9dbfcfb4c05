/*
 * Merges static renderers into one mesh per material and ground cell. In each frame offer either
 * marks an unchanged member as seen or moves a changed one to the batch that now fits; endFrame
 * then removes the unseen and rebuilds only dirty batches, ready for submit. index_ maps each
 * renderer to its batch and member position, so whatever shifts members must update it too.
 */
#include "platform/render/scene/StaticBatcher.h"

#include <cmath>

#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/render/scene/MeshCache.h"
#include "platform/render/scene/MeshRenderer.h"

namespace rl {

StaticBatcher::~StaticBatcher() {
    for (const Batch& b : batches_) {
        if (b.mesh.valid()) renderer_.releaseMesh(b.mesh);
    }
}

void StaticBatcher::beginFrame() { ++frame_; }

void StaticBatcher::offer(const MeshRenderer& renderer, const CachedMesh& mesh, TextureId texture,
                          const glm::mat4& world) {
    const glm::vec4 color = renderer.tint();
    BatchKey key;
    key.material = renderer.material(texture);
    key.material.baseColor = glm::vec4(1.0f);
    // Floor rather than a plain cast: with 64-unit cells x = -10 lands in cell -1, where
    // truncation would give 0 and make the cells around the origin twice as wide. Height plays no
    // part.
    key.cell = {static_cast<int>(std::floor(world[3].x / cellSize_)),
                static_cast<int>(std::floor(world[3].z / cellSize_))};

    if (auto it = index_.find(&renderer); it != index_.end()) {
        // Copied because removeMember erases the entry that it points to.
        const Place place = it->second;
        Member& m = batches_[place.batch].members[place.member];
        // Matrices are compared exactly, so a static renderer that moves every frame forces a
        // rebuild every frame.
        if (m.life == renderer.lifeToken() && m.mesh == &mesh && m.world == world && m.color == color &&
            batches_[place.batch].key == key) {
            m.seenFrame = frame_;
            return;
        }
        removeMember(place.batch, place.member);
    }
    const std::size_t b = batchFor(key);
    // Taken after batchFor, which may grow batches_ and move its elements.
    Batch& batch = batches_[b];
    batch.members.push_back({&renderer, renderer.lifeToken(), &mesh, world, color, frame_});
    batch.dirty = true;
    index_[&renderer] = {b, batch.members.size() - 1};
}

void StaticBatcher::endFrame() {
    for (std::size_t b = 0; b < batches_.size(); ++b) {
        std::vector<Member>& members = batches_[b].members;
        // Backwards, because removeMember fills the gap with the last member. Walking down, that
        // one has already been checked; walking up, it could be missed.
        for (std::size_t i = members.size(); i-- > 0;) {
            if (members[i].seenFrame != frame_) removeMember(b, i);
        }
    }
    for (Batch& batch : batches_) {
        if (batch.dirty) rebuild(batch);
    }
}

void StaticBatcher::submit(Renderer& renderer) const {
    // World matrices are already baked into the vertices.
    const glm::mat4 identity{1.0f};
    for (const Batch& batch : batches_) {
        if (batch.mesh.valid()) renderer.drawMesh(batch.mesh, batch.key.material, identity);
    }
}

std::size_t StaticBatcher::batchCount() const {
    std::size_t n = 0;
    for (const Batch& b : batches_) n += b.mesh.valid() ? 1 : 0;
    return n;
}

std::size_t StaticBatcher::batchFor(const BatchKey& key) {
    for (std::size_t b = 0; b < batches_.size(); ++b) {
        if (batches_[b].key == key) return b;
    }
    batches_.push_back({key, {}, {}, true});
    return batches_.size() - 1;
}

void StaticBatcher::removeMember(std::size_t b, std::size_t i) {
    Batch& batch = batches_[b];
    index_.erase(batch.members[i].renderer);
    if (i + 1 != batch.members.size()) {
        batch.members[i] = std::move(batch.members.back());
        index_[batch.members[i].renderer] = {b, i};
    }
    batch.members.pop_back();
    batch.dirty = true;
}

void StaticBatcher::rebuild(Batch& batch) {
    batch.dirty = false;
    if (batch.mesh.valid()) renderer_.releaseMesh(batch.mesh);
    batch.mesh = {};
    // An emptied batch stays in the list without a mesh. Erasing it would shift the batch numbers
    // held in index_, and batchFor can fill it again.
    if (batch.members.empty()) return;
    std::vector<MeshPart> parts;
    parts.reserve(batch.members.size());
    for (const Member& m : batch.members) parts.push_back({&m.mesh->data, m.world, m.color});
    // The cached meshes are already wound for the scene's view; merging keeps that.
    batch.mesh = renderer_.createMesh(MeshBuilder::merge(parts));
    ++builds_;
}

} // namespace rl
