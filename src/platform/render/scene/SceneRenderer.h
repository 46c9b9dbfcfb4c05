#pragma once
// Turns a world's scene into render-server submissions once per frame.
//
// Order contract (all in the world's Render phase, whose hooks run in the
// order they were added):
//   1. the scene hook installSceneRendering adds: renderer.beginFrame(settings
//      from the main camera, light and environment), then every active mesh
//      renderer (static ones as baked batches) and every emitter's particles;
//   2. whatever draws over the 3D image: UI (installUi's hook), overlays;
//   3. finishSceneFrame(renderer): renderer.endFrame(); then screenshots
//      (readPixels) and the buffer swap.
// So the app calls installSceneRendering first, then installUi, then adds a
// last Render hook that ends with finishSceneFrame. World::redraw() may run
// the phase again between frames; submitting is repeatable and advances
// nothing (particles move in the per-frame entries, not here).
//
// A steady frame allocates nothing: meshes and textures are resolved once
// per renderer and kept until its shape, size or texture changes, world
// matrices are cached per frame (parents worked out once), and static
// renderers only compare themselves with what was baked.
#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "platform/render/FrameSettings.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/scene/MeshCache.h"
#include "platform/render/scene/StaticBatcher.h"
#include "platform/render/scene/WorldMatrixCache.h"

namespace rl {

class World;
class Renderer;
class MeshRenderer;

struct SceneRenderCounts {
    bool camera = false;   // a camera rendered this frame
    int dynamicMeshes = 0; // drawn one by one (the renderer still instances equal ones)
    int staticMeshes = 0;  // baked into batches
    int staticBatches = 0;
    int particles = 0;
};

class SceneRenderer {
public:
    // The renderer must outlive this (its meshes and textures are released here).
    SceneRenderer(World& world, Renderer& renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The world's scene renderer, null when none is installed.
    static SceneRenderer* find(const World& world);

    // Step 1 of the contract: beginFrame and every 3D submission.
    void render(glm::ivec2 viewportSize);

    const FrameSettings& lastSettings() const { return settings_; }
    const SceneRenderCounts& lastCounts() const { return counts_; }
    MeshCache& meshes() { return *meshes_; }
    const StaticBatcher& statics() const { return *statics_; }
    World& world() const { return world_; }

private:
    void submitMesh(MeshRenderer& meshRenderer);
    // A new render quality starts a fresh cache (surfaces at the new size) and bakes again.
    void followQuality();

    World& world_;
    Renderer& renderer_;
    std::unique_ptr<MeshCache> meshes_;
    std::unique_ptr<StaticBatcher> statics_;
    RenderQuality builtFor_ = RenderQuality::Low;
    bool highDetail_ = false;
    WorldMatrixCache matrices_;
    FrameSettings settings_;
    SceneRenderCounts counts_;
};

// Creates the world's scene renderer (once; a second call returns the first)
// and adds the Render hook of step 1, asking viewportSize for the drawable
// size each frame. The hook owns the scene renderer, so it lives as long as
// the world's hooks.
SceneRenderer& installSceneRendering(World& world, Renderer& renderer, std::function<glm::ivec2()> viewportSize);

// Step 3 of the contract: ends the frame the scene hook began.
void finishSceneFrame(Renderer& renderer);

} // namespace rl
