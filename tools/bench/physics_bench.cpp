// Collision world: aim rays against a level, the per-frame sync of its
// colliders, explosion queries and character moves.
#include <random>

#include <benchmark/benchmark.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/PhysicsWorld.h"

namespace rl::bench {
namespace {

// 2,000 static boxes (walls, crates, buildings) over 400 x 400 units, a floor,
// and 40 capsule hit boxes on layer 13.
struct Level {
    // The fixed seed repeats the same layout and rays from run to run. Boxes, capsules and rays
    // draw from one generator in turn, so an extra draw early on changes everything placed after
    // it.
    Level() {
        DebugLog::instance().setEcho(false);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> spot(-200.0f, 200.0f), extent(0.5f, 8.0f), tall(0.5f, 12.0f);
        auto& ground = world.createObject("Floor").addComponent<BoxCollider>();
        ground.size = {420, 1, 420};
        // One unit thick and centred at -0.5, the floor has its top at y = 0, where the boxes and
        // capsules stand.
        ground.gameObject().setPosition({0, -0.5f, 0});
        for (int i = 0; i < 2000; ++i) {
            GameObject& o = world.createObject("Box");
            const glm::vec3 size(extent(rng), tall(rng), extent(rng));
            // Raised by half its height so the base rests on the floor: a box 3 high is centred at
            // 1.5.
            o.setPosition({spot(rng), size.y * 0.5f, spot(rng)});
            o.addComponent<BoxCollider>().size = size;
        }
        for (int i = 0; i < 40; ++i) {
            GameObject& o = world.createObject("Enemy");
            o.setLayer(13);
            o.setPosition({spot(rng), 0.9f, spot(rng)});
            auto& c = o.addComponent<CapsuleCollider>();
            c.radius = 0.35f;
            c.height = 1.8f;
        }
        for (int i = 0; i < 10; ++i) physics.step(PhysicsWorld::kFixedStep); // as the first frames would
        // Aim rays from eye height, level-ish, the way a scope sweeps the scene.
        std::uniform_real_distribution<float> angle(0.0f, 6.2831853f), pitch(-0.15f, 0.05f);
        // The horizontal part has length one, so a y of -0.15 to 0.05 tilts a ray from about 8.5
        // degrees down to 3 degrees up.
        for (int i = 0; i < 1000; ++i) {
            const float a = angle(rng);
            origins.emplace_back(spot(rng), 1.7f, spot(rng));
            directions.emplace_back(std::cos(a), pitch(rng), std::sin(a));
        }
    }
    // Declared before the world, so it is built first and destroyed last, and the world's
    // colliders do not outlive it.
    PhysicsWorld physics;
    World world;
    std::vector<glm::vec3> origins, directions;
};

// Built on the first call and shared by the benchmarks below, so one that adds objects must take
// them out again.
Level& level() {
    static Level l;
    return l;
}

void BM_Raycast1000AgainstLevel(benchmark::State& state) {
    Level& l = level();
    int hits = 0;
    for (auto _ : state) {
        // Reset for each pass, so the counter reports the hits of one pass of 1,000 rays and not a
        // sum over iterations.
        hits = 0;
        for (std::size_t i = 0; i < l.origins.size(); ++i) {
            hits += l.physics.raycast(l.origins[i], l.directions[i], 200.0f).has_value() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
    state.SetLabel("1000 rays, 200 units, 2000 boxes + 40 capsules");
}
BENCHMARK(BM_Raycast1000AgainstLevel)->Unit(benchmark::kMicrosecond);

// The same rays with a mask for layer 13, the capsules' layer; compared with the run above, it
// shows what the layer filter saves.
void BM_Raycast1000HitBoxesOnly(benchmark::State& state) {
    Level& l = level();
    for (auto _ : state) {
        int hits = 0;
        for (std::size_t i = 0; i < l.origins.size(); ++i) {
            hits += l.physics.raycast(l.origins[i], l.directions[i], 200.0f, layerBit(13)).has_value() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_Raycast1000HitBoxesOnly)->Unit(benchmark::kMicrosecond);

// The frame's fixed cost: sync 2,041 unmoved colliders and step once.
void BM_StepStaticLevel(benchmark::State& state) {
    Level& l = level();
    for (auto _ : state) l.physics.step(PhysicsWorld::kFixedStep);
}
BENCHMARK(BM_StepStaticLevel)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphereExplosion(benchmark::State& state) {
    Level& l = level();
    std::size_t i = 0;
    for (auto _ : state) {
        // The factor (1, 0, 1) drops the ray's eye height of 1.7 to put the blast on the floor.
        const glm::vec3 at = l.origins[i++ % l.origins.size()] * glm::vec3(1, 0, 1);
        benchmark::DoNotOptimize(l.physics.overlapSphere(at, 6.0f));
    }
}
BENCHMARK(BM_OverlapSphereExplosion)->Unit(benchmark::kMicrosecond);

void BM_CharacterMoveOneFrame(benchmark::State& state) {
    Level& l = level();
    GameObject& o = l.world.createObject("Walker");
    o.setPosition({0, 0.0f, 0});
    auto& m = o.addComponent<CharacterMotor>();
    m.radius = 0.35f;
    m.center = {0, 0.9f, 0};
    int frame = 0;
    for (auto _ : state) {
        const float a = 0.01f * static_cast<float>(frame++);
        // A step of 5 units a second, pressed down at 1, turning 0.01 radians a frame: the path
        // closes after about 628 frames, a circle some 8 units in radius.
        m.Move(glm::vec3(std::cos(a) * 5.0f, -1.0f, std::sin(a) * 5.0f) / 60.0f);
    }
    l.world.destroy(o);
    // A frame of zero length after destroy lets the world complete the removal without advancing
    // time, before another benchmark uses the shared level.
    l.world.frame(0.0f);
}
BENCHMARK(BM_CharacterMoveOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rl::bench
