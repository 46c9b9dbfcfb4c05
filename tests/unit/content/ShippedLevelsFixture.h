/*
 * Gives a test a fresh world that can load the shipped level scenes by name. SetUp registers the
 * component types first, then installs physics, seeds the shared random generator and registers
 * the content scenes. No scene is loaded here, so each test picks its own.
 */
#pragma once
// A world with every game type registered and the shipped scenes known by
// name, on an in-memory store: for tests that load the level scenes as the
// game does.
#include <memory>

#include <gtest/gtest.h>

#include "ads/AdsTypes.h"
#include "audio/GameAudioTypes.h"
#include "inventory/InventoryTypes.h"
#include "levelplay/LevelPlayTypes.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemyAiTypes.h"
#include "platform/kits/shooter/ShooterTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/reflect/ContentLibrary.h"
#include "platform/render/scene/SceneRenderTypes.h"
#include "platform/store/Prefs.h"
#include "platform/ui/UiTypes.h"
#include "progress/ProgressTypes.h"

namespace ridgeline::test {

class ShippedLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rl::DebugLog::instance().setEcho(false);
        rl::registerUiTypes();
        rl::registerAnimationTypes();
        rl::registerAudioTypes();
        rl::registerPhysicsTypes();
        rl::registerSceneRenderTypes();
        rl::registerShooterTypes();
        rl::registerEnemyAiTypes();
        registerProgressTypes();
        registerGameAudioTypes();
        registerInventoryTypes();
        registerLevelPlayTypes();
        registerAdsTypes();
        rl::installPhysics(world);
        // A fixed seed restarts the shared generator for each test, so random choices don't depend
        // on which tests ran before.
        rl::Random::global().seed(1);
        ASSERT_GT(rl::registerContentScenes(world, RIDGELINE_CONTENT_DIR), 0);
    }

    // Declaration order matters: members are destroyed in reverse, so the world goes while the
    // preferences scope and its store still exist.
    std::unique_ptr<rl::SettingsStore> store = rl::SettingsStore::openMemory();
    rl::PrefsScope prefsScope{*store};
    rl::World world;
};

} // namespace ridgeline::test
