// What the player sees, drawn on the offscreen GL driver (llvmpipe here) at
// 1280x720: a shipped level's view with its enemies and HUD at both render
// qualities, and the menu.
// Each case runs the world's whole frame (logic, animation, UI, submission)
// and glFinish, and reports the median. Budgets: a level frame within 16.7 ms,
// the menu within 5 ms.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <GLES3/gl3.h>

#include "RasteriserThreads.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/KitEnemy.h"
#include "platform/reflect/ContentLibrary.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiSystem.h"
#include "progress/StaticKey.h"
#include "registration/AllTypes.h"

namespace rl::bench {
// Named apart: the benchmarks compile several to a unit.
namespace shipped {

constexpr glm::ivec2 kViewport{1280, 720};
constexpr float kStep = 1.0f / 60.0f;

// A window, a GL renderer and a world that draws into it, on a fresh store
// holding the choice of the first campaign mission.
struct ShippedView {
    explicit ShippedView(const std::string& scene) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        DebugLog::instance().setEcho(false);
        fitRasteriserToCores();
        window = Window::create({"shipped view bench", kViewport.x, kViewport.y, false, false, false}, error);
        if (!window) return;
        renderer = GlRenderer::create(error);
        if (!renderer) return;
        registerAllTypes();
        world = std::make_unique<World>();
        installPhysics(*world);
        Random::global().seed(1);
        registerContentScenes(*world, defaultContentRoot());
        using ridgeline::StaticKey;
        store->setInt(StaticKey::LastModeIndex, 0);
        store->setInt(StaticKey::LastStoryIndex, 0);
        store->setInt(StaticKey::lastMissionIndexOf(0), 0);
        store->setInt(StaticKey::LevelToPlay, 1);
        store->setInt(StaticKey::VantorPrimaryWeapon, 2);
        installSceneRendering(*world, *renderer, [] { return kViewport; });
        installUi(*world, renderer.get()).setScreenSize(kViewport);
        world->addPhaseHook(FramePhase::Render, [r = renderer.get()] { finishSceneFrame(*r); });
        if (!world->loadSceneNow(scene)) error = "no scene " + scene;
    }
    ~ShippedView() {
        if (!world) return;
        if (UiSystem* ui = UiSystem::find(*world)) ui->sprites().releaseTextures();
        world.reset();
    }
    bool ready() const { return world && error.empty(); }
    void seconds(float s) {
        for (float t = 0.0f; t < s; t += kStep) world->frame(kStep);
    }

    std::unique_ptr<SettingsStore> store = SettingsStore::openMemory();
    PrefsScope prefs{*store};
    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<World> world;
    std::string error;
};

void timeFrames(benchmark::State& state, ShippedView& view) {
    glFinish();
    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        view.world->frame(kStep);
        glFinish();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        frameMs.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    std::sort(frameMs.begin(), frameMs.end());
    const FrameStats stats = view.renderer->frameStats();
    state.counters["median_ms"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
}

// Level_Desert's first campaign mission from the player's place, after the
// drone shot, with the mission's enemies alive in the village ahead, at Low
// (argument 0) and High (1) render quality. High must stay within 2.5 times Low.
void BM_ShippedLevelView720p(benchmark::State& state) {
    ShippedView view("Level_Desert");
    if (!view.ready()) {
        state.SkipWithError(view.error.c_str());
        return;
    }
    view.renderer->setQuality(state.range(0) == 1 ? RenderQuality::High : RenderQuality::Low);
    view.seconds(9.0f);
    state.counters["living_enemies"] = static_cast<double>(livingEnemies(*view.world).size());
    timeFrames(state, view);
}
BENCHMARK(BM_ShippedLevelView720p)->ArgName("high")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

void BM_ShippedMenuView720p(benchmark::State& state) {
    ShippedView view("Menu");
    if (!view.ready()) {
        state.SkipWithError(view.error.c_str());
        return;
    }
    view.seconds(1.0f);
    timeFrames(state, view);
}
BENCHMARK(BM_ShippedMenuView720p)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

} // namespace shipped
} // namespace rl::bench
