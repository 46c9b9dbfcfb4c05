#pragma once
// The frame's 3D submissions: culls against the frustum, then sorts opaque draws
// by material and mesh so equal ones become one instanced batch (batches ordered
// nearest first), and transparent draws back to front. Pure CPU work, shared by the GL renderer and tests.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Frustum.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"
#include "platform/render/RenderTypes.h"

namespace rl {

// Matches the per-instance vertex attributes of the world shader.
struct InstanceData {
    glm::mat4 world;
    glm::vec4 color;
};

struct DrawBatch {
    MeshId mesh;
    Material material;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
};

class DrawQueue {
public:
    void begin(const glm::mat4& view, const glm::mat4& projection);
    // False when the mesh is culled and will not be drawn.
    bool submit(MeshId mesh, const BoundingSphere& localBounds, const Material& material, const glm::mat4& world);
    // Sorts the frame's draws into batches over one shared instance array.
    void build();

    const std::vector<DrawBatch>& opaqueBatches() const { return opaqueBatches_; }
    const std::vector<DrawBatch>& transparentBatches() const { return transparentBatches_; }
    const std::vector<InstanceData>& instances() const { return instances_; }
    int submittedCount() const { return submitted_; }
    int culledCount() const { return culled_; }

private:
    struct Entry {
        MeshId mesh;
        Material material;
        glm::mat4 world;
        float depth; // distance along the view axis, for ordering
    };

    void appendBatches(const std::vector<Entry>& entries, std::vector<DrawBatch>& batches);

    glm::mat4 view_{1.0f};
    Frustum frustum_;
    std::vector<Entry> opaque_;
    std::vector<Entry> transparent_;
    std::vector<DrawBatch> opaqueBatches_;
    std::vector<DrawBatch> transparentBatches_;
    std::vector<InstanceData> instances_;
    std::vector<float> batchDepth_;
    std::vector<std::uint32_t> batchOrder_;
    int submitted_ = 0;
    int culled_ = 0;
};

} // namespace rl
