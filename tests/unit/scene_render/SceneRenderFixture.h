/*
 * Lets tests run world frames without a GPU by giving the scene renderer a recorder to draw into.
 * A test calls scene() to install the rendering hook, adds objects with camera() and box(), runs
 * frame(), and then inspects the recorder. Without the scene() call the world still steps, but no
 * scene draws reach the recorder.
 */
#pragma once
// A world with the scene-rendering types and a renderer that records what the
// scene side hands it.
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/Renderer.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/MeshRenderer.h"
#include "platform/render/scene/SceneRenderTypes.h"
#include "platform/render/scene/SceneRenderer.h"

namespace rl::test {

// Creation counters run over the whole test, while draws and particles hold just the latest frame.
// Tests compare the counters before and after a frame to see whether anything was rebuilt.
class RecordingRenderer final : public Renderer {
public:
    struct Draw {
        MeshId mesh;
        Material material;
        glm::mat4 world;
    };
    std::map<std::uint32_t, std::size_t> liveMeshes; // id -> vertex count
    int meshesCreated = 0;
    int texturesCreated = 0;
    int lastTextureWidth = 0;
    FrameSettings settings;
    std::vector<Draw> draws;
    std::vector<Particle> particles;
    int frames = 0;

    MeshId createMesh(const MeshData& mesh) override {
        ++meshesCreated;
        liveMeshes[next_] = mesh.vertices.size();
        // The id returned is the key stored on the line above; the increment comes after both.
        return MeshId{next_++};
    }
    // Erasing lets a test prove that a replaced mesh was really released.
    void releaseMesh(MeshId mesh) override { liveMeshes.erase(mesh.value); }
    TextureId createTexture(int width, int, const std::uint8_t*, bool, bool) override {
        ++texturesCreated;
        lastTextureWidth = width;
        return TextureId{next_++};
    }
    void releaseTexture(TextureId) override {}
    void releaseFont(const Font&) override {}
    // The lists are cleared here rather than in endFrame, so a finished frame stays readable until
    // the next one begins. Copy ids out before then.
    void beginFrame(const FrameSettings& s) override {
        settings = s;
        draws.clear();
        particles.clear();
    }
    void drawMesh(MeshId mesh, const Material& material, const glm::mat4& world) override {
        draws.push_back({mesh, material, world});
    }
    void drawParticle(const Particle& particle) override { particles.push_back(particle); }
    void drawQuad(const Rect&, const Rect&, TextureId, const glm::vec4&) override {}
    void drawImage(const Rect&, const Rect&, TextureId, const glm::vec4&, FillMethod, float) override {}
    void drawText(const Font&, std::string_view, glm::vec2, float, const glm::vec4&, const TextBox&) override {}
    void endFrame() override { ++frames; }
    FrameStats frameStats() const override { return {}; }
    Image readPixels() const override { return {}; }

    // Gives 0 for an id that was released or never created.
    std::size_t vertexCount(MeshId mesh) const {
        auto it = liveMeshes.find(mesh.value);
        return it == liveMeshes.end() ? 0 : it->second;
    }

private:
    // Meshes and textures share this counter, so their ids never coincide, and 0 is never handed
    // out.
    std::uint32_t next_ = 1;
};

class SceneRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerSceneRenderTypes();
        DebugLog::instance().setEcho(false);
        // The log is a process-wide singleton; clearing it keeps one test's messages out of the
        // next test's counts.
        DebugLog::instance().clear();
    }

    GameObject& object(const std::string& name, glm::vec3 position = glm::vec3(0.0f), GameObject* parent = nullptr) {
        GameObject& o = world.createObject(name, parent);
        o.transform().localPosition = position;
        return o;
    }
    // An unrotated camera looks along +Z, so the default place sees boxes at positive z.
    Camera& camera(const std::string& name = "Camera", glm::vec3 position = {0, 2, -10}) {
        return object(name, position).addComponent<Camera>();
    }
    MeshRenderer& box(const std::string& name, glm::vec3 position, bool isStatic = false, Color color = Color::white(),
                      const std::string& texture = "") {
        auto& m = object(name, position).addComponent<MeshRenderer>();
        m.isStatic = isStatic;
        m.baseColor = color;
        m.texture = texture;
        return m;
    }
    // One frame of the world with the scene hook drawing into `recorder`.
    void frame() {
        world.frame(1.0f / 60.0f);
        finishSceneFrame(recorder);
    }
    // Installs on the first call and returns the same scene renderer afterwards, so tests may call
    // it freely as an accessor.
    SceneRenderer& scene() {
        if (!installed_) {
            installed_ = &installSceneRendering(world, recorder, [] { return glm::ivec2(1280, 720); });
        }
        return *installed_;
    }

    // The recorder outlives the world, whose hooks own the scene renderer.
    RecordingRenderer recorder;
    // Members are destroyed in reverse order, so this must stay declared after recorder.
    World world;

private:
    SceneRenderer* installed_ = nullptr;
};

} // namespace rl::test
