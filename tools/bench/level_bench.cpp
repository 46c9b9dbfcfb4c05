// A shipped level played headless: the frame's logic, enemy AI with its
// awareness, and physics with 100 living enemies (budget 1 ms) and with
// 1,000 (budget 4 ms), and loading the level scene from its content files
// (budget 100 ms). The level is Level_Desert's first campaign mission; extra
// soldiers are copies of its own enemy template placed around its spawn
// points. In the first two every one of them is alerted to the player, who
// cannot die, so all of them keep hunting for the whole run: the dearest
// case. In the third the 1,000 start on patrol and find him for themselves.
#include <cmath>
#include <memory>

#include <benchmark/benchmark.h>

#include "ads/AdsTypes.h"
#include "audio/GameAudioTypes.h"
#include "inventory/InventoryTypes.h"
#include "levelplay/GameController.h"
#include "levelplay/LevelPlayTypes.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemyAiTypes.h"
#include "platform/kits/enemyai/awareness/EnemyAwareness.h"
#include "platform/kits/shooter/KitEnemy.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/ShooterTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/reflect/ContentLibrary.h"
#include "platform/render/scene/SceneRenderTypes.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiTypes.h"
#include "progress/ProgressTypes.h"
#include "progress/StaticKey.h"

#include "BenchLevel.h"

namespace rl::bench {
namespace {

// The timed frames, in a function of their own so an instruction counter
// can count them apart from the set-up: valgrind --tool=callgrind
// --toggle-collect='rl::bench::(anonymous namespace)::timedFrames*'
[[gnu::noinline]] void timedFrames(benchmark::State& state, World& world) {
    for (auto _ : state) world.frame(kStep);
}

void levelFrame(benchmark::State& state, int enemies, bool alerted) {
    LevelWorld level;
    World& world = level.world;
    if (!world.loadSceneNow("Level_Desert")) {
        state.SkipWithError("no Level_Desert scene");
        return;
    }
    level.seconds(8.0f); // the drone cut shot, then the mission's own enemies
    auto* controller = world.findComponent<ridgeline::GameController>();
    ShooterPlayer* player = world.findComponent<ShooterPlayer>();
    if (!controller || !player || controller->campaignModeEnemy.empty() || !controller->campaignModeEnemy[0]) {
        state.SkipWithError("the level has no controller, player or enemy template");
        return;
    }
    player->maximumHitPoints = player->hitPoints = 1e9f;

    // More soldiers around the level's spawn points until enough are alive.
    GameObject* points = controller->levelObject()->findChild("PlayerPosition");
    Random random(7);
    for (int i = static_cast<int>(livingEnemies(world).size()); i < enemies; ++i) {
        const glm::vec3 around = points && points->childCount() > 0
                                     ? points->child(static_cast<std::size_t>(i) % points->childCount())->position()
                                     : glm::vec3(0.0f);
        const float angle = random.range(0.0f, 6.2831853f);
        const float radius = random.range(20.0f, 90.0f);
        world.instantiate(*controller->campaignModeEnemy[0], around + glm::vec3(std::cos(angle) * radius, 0.0f,
                                                                               std::sin(angle) * radius),
                          glm::quat(1, 0, 0, 0));
    }
    level.seconds(0.5f); // the new ones settle
    for (KitEnemy* e : livingEnemies(world)) {
        if (EnemyAwareness* a = alerted ? awarenessOf(e->enemyObject()) : nullptr) a->alert(player->presenceEye(), false);
    }
    level.seconds(1.0f); // and set off

    timedFrames(state, world);

    const auto alive = livingEnemies(world).size();
    state.counters["living_enemies"] = static_cast<double>(alive);
    state.counters["alerted"] = static_cast<double>(alertedEnemyCount(world));
    if (alive < static_cast<std::size_t>(enemies)) state.SkipWithError("enemies died during the run");
}

void BM_LevelFrame100Enemies(benchmark::State& state) { levelFrame(state, 100, true); }
BENCHMARK(BM_LevelFrame100Enemies)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_LevelFrame1000Enemies(benchmark::State& state) { levelFrame(state, 1000, true); }
BENCHMARK(BM_LevelFrame1000Enemies)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_LevelFrame1000EnemiesOnPatrol(benchmark::State& state) { levelFrame(state, 1000, false); }
BENCHMARK(BM_LevelFrame1000EnemiesOnPatrol)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Each shipped level: 0 Level_Desert, 1 Level_Harbor, 2 Level_Forest.
void BM_LevelSceneLoad(benchmark::State& state) {
    static const char* const kLevels[] = {"Level_Desert", "Level_Harbor", "Level_Forest"};
    const char* scene = kLevels[state.range(0)];
    LevelWorld level;
    for (auto _ : state) {
        if (!level.world.loadSceneNow(scene)) {
            state.SkipWithError("no such level scene");
            return;
        }
    }
}
BENCHMARK(BM_LevelSceneLoad)->ArgName("level")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace rl::bench
