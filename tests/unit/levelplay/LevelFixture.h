#pragma once
// A small level scene written by the tests: a catalog with one story of
// three missions, a player with the kit's 26 weapon slots, level objects
// with start objects, spawn points and "LevelEnemy" markers, the heads-up
// objects and a GameController wired to all of them, over an in-memory
// store. The store is prepared before `load()`, because the controller reads
// it when it is created.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AdsManagerStandIn.h"
#include "levelplay/GameController.h"
#include "levelplay/ShooterRig.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {

struct LevelSpec {
    int levels = 4;          // children of AllLevels
    int enemies = 5;         // markers under each level's LevelEnemy
    int campaignPoints = 3;  // spawn points under PlayerPosition
    int sniperPoints = 2;    // spawn points under PlayerPositionSniper
    bool withAds = true;     // an ad facade in the scene
    bool withDrone = false;  // the real drone rig (DroneShots, Animator, CallByEvent)
    float droneSeconds = 1.0f;
};

// Mission 0 of story 0, as the fixture's catalog holds it.
struct FixtureMission {
    static constexpr const char* title = "Dunes";
    static constexpr int primaryAmmo = 30;
    static constexpr int secondaryAmmo = 12;
    static constexpr float time = 120.0f;
    static constexpr int cash = 500;
    static constexpr int medals = 2;
};
// Mission 1 gives 3 grenades; mission 0 none.
inline constexpr int kMission1Grenades = 3;

class LevelTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.25f; // exact in binary, so clocks land on exact values

    void SetUp() override;
    void TearDown() override { std::filesystem::remove_all(root); }

    // The stored choices the menu would leave.
    void choose(int mode, int story, int mission) {
        store->setInt(StaticKey::LastModeIndex, mode);
        store->setInt(StaticKey::LastStoryIndex, story);
        store->setInt(StaticKey::lastMissionIndexOf(story), mission);
        store->setInt(StaticKey::LevelToPlay, mission + 1);
    }
    // Writes and loads the level scene: creation entries run, no frame yet.
    void load(const LevelSpec& spec = {});
    void frame(float seconds = kStep) { world.frame(seconds); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void seconds(float s) {
        for (float t = 0.0f; t < s - 1e-4f; t += kStep) frame();
    }
    // Writes catalogs/weapons.json of the scratch content folder.
    void writeWeaponCatalog(const std::string& json) const;

    rl::GameObject* find(const std::string& path) const { return world.find(path); }
    // Finds inactive objects too, by path from a root.
    rl::GameObject* object(const std::string& path) const;
    bool active(const std::string& path) const { return object(path)->activeSelf(); }
    std::string text(const std::string& path) const { return object(path)->getComponent<rl::ui::Text>()->text; }
    GameController& controller() const { return *object("GameController")->getComponent<GameController>(); }
    ShooterRig rig() const { return ShooterRig(object("Player")); }
    rl::Weapon* weapon(int position) const { return rig().weapon(position); }
    AdsManager* ads() const;
    int storedInt(std::string_view key, int fallback = 0) const { return store->getInt(key, fallback); }

    std::filesystem::path root;
    std::unique_ptr<rl::SettingsStore> store = rl::SettingsStore::openMemory();
    rl::PrefsScope prefsScope{*store};
    rl::World world; // last: torn down while the store is still installed
};

} // namespace ridgeline::test
