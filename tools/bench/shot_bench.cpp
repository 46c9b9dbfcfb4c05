// The shot's costs. Rifle rounds in flight, headless: each frame every round
// moves along its path and casts the piece it flew (budget 1 us a round a
// frame). And a shipped level drawn at 1280x720 on the offscreen GL driver
// (llvmpipe here) through the scope against the same view unscoped, in turns
// within one run (budget: scoped at most 1.2x unscoped).
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <GLES3/gl3.h>

#include "RasteriserThreads.h"
#include "BenchLevel.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/kits/shooter/ballistics/BulletFlights.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Window.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/ui/UiSystem.h"

namespace rl::bench {
namespace {

// N rounds kept in flight over a field of 400 boxes: those that land are sent again.
void BM_RoundsInFlight(benchmark::State& state) {
    DebugLog::instance().setEcho(false);
    registerPhysicsTypes();
    registerShooterTypes();
    World world;
    installPhysics(world);
    GameObject& ground = world.createObject("Ground");
    ground.setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>().size = {2000, 1, 2000};
    for (int i = 0; i < 400; ++i) {
        GameObject& box = world.createObject("Box");
        box.setPosition({static_cast<float>(i % 20) * 20.0f - 200.0f, 1.0f, static_cast<float>(i / 20) * 30.0f + 50.0f});
        box.addComponent<BoxCollider>().size = {2, 2, 2};
    }
    auto& flights = world.createObject("Weapons").addComponent<BulletFlights>();
    flights.windSpeed = 4.0f;
    flights.windDirection = 90.0f;
    world.frame(1.0f / 60.0f);
    const auto rounds = static_cast<int>(state.range(0));
    Random random(3);
    auto refill = [&] {
        for (int i = flights.inFlight(); i < rounds; ++i) {
            const glm::vec3 dir(random.range(-0.3f, 0.3f), random.range(-0.01f, 0.03f), 1.0f);
            flights.launch({0, 1.6f, 0}, dir, 850.0f, 800.0f, {}, {100.0f, 0.0f, 800.0f});
        }
    };
    for (auto _ : state) {
        state.PauseTiming();
        refill();
        state.ResumeTiming();
        flights.advance(1.0f / 60.0f);
    }
    state.counters["rounds"] = rounds;
    state.counters["per_round"] = benchmark::Counter(static_cast<double>(state.iterations()) * rounds,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoundsInFlight)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

constexpr glm::ivec2 kScopeViewport{1280, 720};

double timedFrameMs(World& world) {
    const auto start = std::chrono::steady_clock::now();
    world.frame(kStep);
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianMs(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Sniper mode on Level_Desert from the roost, its HUD and enemies: the same
// view with the rifle lowered and through the scope at its first step, 30
// frames of each in turn.
void BM_ScopedFrame720p(benchmark::State& state) {
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    fitRasteriserToCores();
    auto window = Window::create({"shot bench", kScopeViewport.x, kScopeViewport.y, false, false, false}, error);
    auto renderer = window ? GlRenderer::create(error) : nullptr;
    if (!renderer) {
        state.SkipWithError(("no GL: " + error).c_str());
        return;
    }
    {
        LevelWorld level(1);
        World& world = level.world;
        installSceneRendering(world, *renderer, [] { return kScopeViewport; });
        installUi(world, renderer.get()).setScreenSize(kScopeViewport);
        world.addPhaseHook(FramePhase::Render, [r = renderer.get()] { finishSceneFrame(*r); });
        if (!world.loadSceneNow("Level_Desert")) {
            state.SkipWithError("no Level_Desert scene");
            return;
        }
        level.seconds(8.0f); // past the drone's cut shot
        WeaponSet* set = world.findComponent<WeaponSet>();
        ShooterPlayer* player = world.findComponent<ShooterPlayer>();
        if (!set || !player) {
            state.SkipWithError("no player");
            return;
        }
        player->maximumHitPoints = player->hitPoints = 1e9f;
        std::vector<double> plain, scoped;
        bool through = false;
        for (auto _ : state) {
            for (int turn = 0; turn < 2; ++turn) {
                set->ToggleScope();
                through = !through;
                for (int i = 0; i < 10; ++i) world.frame(kStep); // the zoom settles
                for (int i = 0; i < 30; ++i) (through ? scoped : plain).push_back(timedFrameMs(world));
            }
        }
        const double a = medianMs(plain), b = medianMs(scoped);
        state.counters["unscoped_ms"] = a;
        state.counters["scoped_ms"] = b;
        state.counters["ratio"] = a > 0.0 ? b / a : 0.0;
        if (UiSystem* ui = UiSystem::find(world)) ui->sprites().releaseTextures();
    }
    if (previousContext) SDL_GL_MakeCurrent(previousWindow, previousContext);
}
BENCHMARK(BM_ScopedFrame720p)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace rl::bench
