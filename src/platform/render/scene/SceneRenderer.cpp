/*
 * Draws one world's enabled meshes and particles through a shared Renderer. render first adopts
 * the current quality, then begins the frame, then sends each mesh either straight to the renderer
 * or to the static batcher, whose offers must all fall between its beginFrame and endFrame.
 * Instances list themselves in a process-wide vector, which is how find and installSceneRendering
 * locate the one for a world. The frame stays open until finishSceneFrame.
 */
#include "platform/render/scene/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/engine/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/scene/ParticleEmitter.h"
#include "platform/render/scene/SceneFrame.h"

namespace rl {

namespace {

std::vector<SceneRenderer*>& sceneRenderers() {
    static std::vector<SceneRenderer*> list;
    return list;
}

} // namespace

SceneRenderer::SceneRenderer(World& world, Renderer& renderer)
    : world_(world), renderer_(renderer), meshes_(std::make_unique<MeshCache>(renderer)),
      statics_(std::make_unique<StaticBatcher>(renderer)) {
    sceneRenderers().push_back(this);
}

SceneRenderer::~SceneRenderer() {
    auto& list = sceneRenderers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

SceneRenderer* SceneRenderer::find(const World& world) {
    for (SceneRenderer* s : sceneRenderers()) {
        if (&s->world_ == &world) return s;
    }
    return nullptr;
}

void SceneRenderer::followQuality() {
    const RenderQuality quality = renderer_.quality();
    const QualityProfile profile = qualityProfile(quality);
    highDetail_ = profile.highDetailProps;
    // builtFor_ starts at Low, so at Low the cache made by the constructor stays in use, while at
    // another quality the first frame replaces it.
    if (quality == builtFor_) return;
    builtFor_ = quality;
    statics_.reset(); // its members point into the old cache
    meshes_ = std::make_unique<MeshCache>(renderer_, profile.surfaceTextureSize);
    statics_ = std::make_unique<StaticBatcher>(renderer_);
}

void SceneRenderer::render(glm::ivec2 viewportSize) {
    counts_ = {};
    followQuality();
    settings_ = sceneFrameSettings(world_, viewportSize);
    renderer_.beginFrame(settings_);
    // The frame has already begun here, so later hooks can draw over it and finishSceneFrame has a
    // frame to end, even without a camera.
    if (!Camera::main(world_)) return;
    counts_.camera = true;

    matrices_.beginFrame();
    statics_->beginFrame();
    for (MeshRenderer* m : EnabledRegistry<MeshRenderer>::all()) {
        if ((highDetail_ || !m->highDetail) && rendersIn(*m, world_)) submitMesh(*m);
    }
    // Must follow the last offer: a static renderer not offered by now is dropped from its batch.
    statics_->endFrame();
    statics_->submit(renderer_);
    counts_.staticBatches = static_cast<int>(statics_->batchCount());

    for (ParticleEmitter* e : EnabledRegistry<ParticleEmitter>::all()) {
        if (!rendersIn(*e, world_)) continue;
        e->submit(renderer_);
        counts_.particles += e->aliveCount();
    }
}

void SceneRenderer::submitMesh(MeshRenderer& m) {
    ResolvedResources& res = *m.resolved;
    const MeshKey key = m.meshKey();
    // After a quality change the stored mesh pointer belongs to a destroyed cache although the key
    // still matches; the serial is what exposes that.
    if (res.cache != meshes_->serial() || res.mesh == nullptr || !(res.key == key)) {
        res.mesh = &meshes_->mesh(key);
        res.key = key;
    }
    if (res.cache != meshes_->serial() || res.textureName != m.texture) {
        res.texture = meshes_->texture(m.texture);
        res.textureName = m.texture;
    }
    // Stored only after both checks. Set inside the mesh branch, it would make the texture check
    // pass and keep a texture from the old cache.
    res.cache = meshes_->serial();

    const glm::mat4 world = matrices_.worldMatrix(m.gameObject());
    if (m.batchable()) {
        statics_->offer(m, *res.mesh, res.texture, world);
        ++counts_.staticMeshes;
    } else {
        renderer_.drawMesh(res.mesh->id, m.material(res.texture), world);
        ++counts_.dynamicMeshes;
    }
}

SceneRenderer& installSceneRendering(World& world, Renderer& renderer, std::function<glm::ivec2()> viewportSize) {
    // On a repeated call the new renderer and viewportSize are ignored.
    if (SceneRenderer* existing = SceneRenderer::find(world)) return *existing;
    auto scene = std::make_shared<SceneRenderer>(world, renderer);
    world.addPhaseHook(FramePhase::Render, [scene, size = std::move(viewportSize)] {
        scene->render(size ? size() : glm::ivec2(1280, 720));
    });
    return *scene;
}

void finishSceneFrame(Renderer& renderer) { renderer.endFrame(); }

} // namespace rl
