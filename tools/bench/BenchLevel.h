#pragma once
// A world that can load the shipped levels, on a fresh in-memory store
// holding the choice of a mission (the first campaign mission unless told
// otherwise): the level benchmarks play in it.
#include <memory>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/reflect/ContentLibrary.h"
#include "platform/store/Prefs.h"
#include "platform/store/SettingsStore.h"
#include "progress/StaticKey.h"
#include "registration/AllTypes.h"

namespace rl::bench {

inline constexpr float kStep = 1.0f / 60.0f;

struct LevelWorld {
    explicit LevelWorld(int mode = 0) {
        DebugLog::instance().setEcho(false);
        registerAllTypes();
        installPhysics(world);
        Random::global().seed(1);
        registerContentScenes(world, defaultContentRoot());
        using ridgeline::StaticKey;
        store->setInt(StaticKey::LastModeIndex, mode);
        store->setInt(StaticKey::LastStoryIndex, 0);
        store->setInt(StaticKey::lastMissionIndexOf(0), 0);
        store->setInt(StaticKey::LevelToPlay, 1);
        store->setInt(StaticKey::VantorPrimaryWeapon, 2);
    }
    void seconds(float s) {
        for (float t = 0.0f; t < s; t += kStep) world.frame(kStep);
    }

    std::unique_ptr<SettingsStore> store = SettingsStore::openMemory();
    PrefsScope prefs{*store};
    World world;
};

} // namespace rl::bench
