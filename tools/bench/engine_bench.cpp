// Engine overhead: frame passes, waiting routines, scene-file loading.
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/SceneFile.h"

namespace rl::bench {
namespace {

// Times World::frame over 10,000 cheap component updates, then over 10,000 suspended coroutines,
// and times building a generated scene file to the end. Idle takes part in all three: it is the
// component being updated, the owner the coroutines are started on, and the type named in the
// scene file. Worlds and files are prepared ahead of the timed loops, so set-up stays out of the
// results.
class Idle : public Component {
    RL_COMPONENT(Idle)
public:
    int frames = 0;
    float weight = 1.0f;
    Ref<GameObject> link;
    static void reflect(TypeBuilder<Idle>& t) {
        t.field("frames", &Idle::frames).field("weight", &Idle::weight).field("link", &Idle::link);
    }

protected:
    void onUpdate() override { ++frames; }
};
RL_DEFINE_COMPONENT(Idle)

void BM_Frame10kObjectsWithUpdate(benchmark::State& state) {
    DebugLog::instance().setEcho(false);
    World world;
    for (int i = 0; i < 10000; ++i) world.createObject("o").addComponent<Idle>();
    world.frame(1.0f / 60.0f);
    for (auto _ : state) world.frame(1.0f / 60.0f);
    state.SetLabel("budget 1 ms");
}
BENCHMARK(BM_Frame10kObjectsWithUpdate)->Unit(benchmark::kMillisecond);

// A wait of a million seconds lasts 60 million frames at 1/60 s, so the routines stay suspended
// and the benchmark measures the cost of waiting, not of resuming.
Routine sleeper() {
    for (;;) co_await waitSeconds(1e6f);
}

void BM_Frame10kWaitingRoutines(benchmark::State& state) {
    DebugLog::instance().setEcho(false);
    World world;
    auto& owner = world.createObject("owner").addComponent<Idle>();
    for (int i = 0; i < 10000; ++i) owner.startRoutine(sleeper());
    world.frame(1.0f / 60.0f);
    for (auto _ : state) world.frame(1.0f / 60.0f);
    state.SetLabel("budget 1 ms");
}
BENCHMARK(BM_Frame10kWaitingRoutines)->Unit(benchmark::kMillisecond);

// 5,000 objects: 50 roots of 99 children, a component with a reference each.
std::string writeLargeScene() {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "ridgeline-bench-content";
    fs::create_directories(dir / "scenes");
    std::ofstream out(dir / "scenes" / "Large.json");
    out << "{ \"objects\": [\n";
    for (int r = 0; r < 50; ++r) {
        // The comma goes before each element but the first, since JSON allows none after the last.
        out << (r ? ",\n" : "") << "{ \"name\": \"Root" << r << "\", \"position\": [" << r << ", 0, 0], \"children\": [";
        for (int c = 0; c < 99; ++c) {
            out << (c ? "," : "") << "{ \"name\": \"C" << c << "\", \"position\": [0, " << c
                << ", 0], \"components\": [{ \"type\": \"Idle\", \"weight\": 2.5, \"link\": \"..\" }] }";
        }
        out << "] }";
    }
    out << "\n] }\n";
    // The stream is a local, so it is flushed and closed on return, before a builder opens the
    // file.
    return dir.string();
}

void BM_LoadSceneFile5000Objects(benchmark::State& state) {
    Idle::staticType();
    const std::string root = writeLargeScene();
    for (auto _ : state) {
        SceneFileBuilder builder(root, "scenes/Large.json");
        while (!builder.step()) {
        }
        auto roots = builder.takeRoots();
        benchmark::DoNotOptimize(roots.data());
        // Clearing the roots is kept off the clock; the builder is still destroyed with the clock
        // running.
        state.PauseTiming();
        roots.clear();
        state.ResumeTiming();
    }
    state.SetLabel("budget 50 ms");
}
BENCHMARK(BM_LoadSceneFile5000Objects)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rl::bench
