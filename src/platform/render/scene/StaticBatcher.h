#pragma once
// Bakes static mesh renderers into merged meshes: one per material and area
// cell (cells bound each batch's sphere, so the renderer can still cull a far
// part of a level). A renderer's colour goes into the vertex colours, so
// renderers that differ only in baseColor share a batch. A batch is rebuilt
// on the frame after one of its renderers moved, changed its shape or
// material, or left (disabled, deactivated, destroyed, no longer static);
// a steady frame only compares each renderer with what was baked.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/scene/MeshShape.h"

namespace rl {

class Renderer;
class MeshRenderer;
struct CachedMesh;

class StaticBatcher {
public:
    explicit StaticBatcher(Renderer& renderer, float cellSize = 64.0f) : renderer_(renderer), cellSize_(cellSize) {}
    ~StaticBatcher();
    StaticBatcher(const StaticBatcher&) = delete;
    StaticBatcher& operator=(const StaticBatcher&) = delete;

    // Call once per frame before the renderers of this frame are offered.
    void beginFrame();
    // A static renderer seen this frame, with its resolved mesh, texture and world matrix.
    void offer(const MeshRenderer& renderer, const CachedMesh& mesh, TextureId texture, const glm::mat4& world);
    // Drops renderers not offered this frame and rebuilds the batches that changed.
    void endFrame();
    // Draws every batch.
    void submit(Renderer& renderer) const;

    std::size_t batchCount() const;
    std::size_t memberCount() const { return index_.size(); }
    // Batches built since the batcher was made (a rebuild counts again).
    int buildCount() const { return builds_; }

private:
    struct BatchKey {
        Material material; // baseColor kept white: colours are baked
        glm::ivec2 cell{0};
        bool operator==(const BatchKey& o) const { return material.sameBatchAs(o.material) && cell == o.cell; }
    };
    struct Member {
        const MeshRenderer* renderer = nullptr;
        LifeTokenPtr life; // tells a new renderer at a reused address from the old one
        const CachedMesh* mesh = nullptr;
        glm::mat4 world{1.0f};
        glm::vec4 color{1.0f};
        std::uint64_t seenFrame = 0;
    };
    struct Batch {
        BatchKey key;
        std::vector<Member> members;
        MeshId mesh;
        bool dirty = true;
    };
    struct Place {
        std::size_t batch = 0;
        std::size_t member = 0;
    };

    std::size_t batchFor(const BatchKey& key);
    void removeMember(std::size_t batch, std::size_t member);
    void rebuild(Batch& batch);

    Renderer& renderer_;
    float cellSize_;
    std::vector<Batch> batches_;
    std::unordered_map<const MeshRenderer*, Place> index_;
    std::uint64_t frame_ = 0;
    int builds_ = 0;
};

} // namespace rl
