#pragma once
// A level for the shooter kit: flat ground, the kit's player prefab
// (content/kits/player.json), a recording GameController and whatever a test
// adds, in a world with physics and a console over it. The scene is written
// to a scratch content folder that holds a copy of the prefab, since scenes
// may include only files inside their content folder.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "LevelProbe.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/console/Console.h"
#include "platform/console/ConsoleHost.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/MouseLook.h"
#include "platform/kits/shooter/ShooterCommands.h"
#include "platform/kits/shooter/ShooterNpc.h"
#include "platform/kits/shooter/ShooterPlayer.h"
#include "platform/kits/shooter/ShooterTypes.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/kits/shooter/WeaponSet.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/SceneFile.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/SceneRenderTypes.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiTypes.h"

namespace rl::test {

inline constexpr float kStep = 1.0f / 60.0f;

// Weapon positions of the fixed slot order.
namespace slot {
inline constexpr int Hands = 0, Pistol = 1, Carbine = 2, Shotgun = 5, Marksman = 7, Grenade = 10, ServiceRifle = 15,
                     ServicePistol = 17, SniperRifle = 25;
}

class KitHost final : public ConsoleHost {
public:
    explicit KitHost(World& world) : world_(world) {}
    World& world() override { return world_; }
    SettingsStore& store() override { return *store_; }
    void advanceFrame() override { world_.frame(kStep); }
    float frameSeconds() const override { return kStep; }

private:
    World& world_;
    std::unique_ptr<SettingsStore> store_ = SettingsStore::openMemory();
};

class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerPhysicsTypes();
        registerSceneRenderTypes();
        registerAnimationTypes();
        registerAudioTypes();
        registerUiTypes();
        registerShooterTypes();
        registerShooterCommands();
        GameController::staticType();
        DebugLog::instance().setEcho(false);
        Random::global().seed(1);
        installPhysics(world);
    }
    void TearDown() override {
        if (!root_.empty()) std::filesystem::remove_all(root_);
    }

    // Ground, the player at the origin facing +z, the GameController, and
    // `extraObjects` (JSON objects, comma separated); then one frame.
    void loadLevel(const std::string& extraObjects = "") {
        root_ = scratchFolder();
        std::filesystem::create_directories(root_ / "kits");
        for (const char* file : {"kits/player.json", "kits/enemies.json"}) {
            std::filesystem::copy_file(std::filesystem::path(RIDGELINE_CONTENT_DIR) / file, root_ / file);
        }
        // Scene roots may not be includes: the player goes in a holder.
        std::ofstream(root_ / "level.json") << R"({ "objects": [
            { "name": "Ground", "position": [0, -0.5, 0], "components": [ { "type": "BoxCollider", "size": [400, 1, 400] } ] },
            { "name": "Players", "children": [ { "$include": "kits/player.json" } ] },
            { "name": "GameController", "components": [ { "type": "GameController" } ] })"
                                            << (extraObjects.empty() ? "" : ", " + extraObjects) << "] }";
        const std::string contentRoot = root_.string();
        world.registerScene("KitLevel", [contentRoot] { return std::make_unique<SceneFileBuilder>(contentRoot, "level.json"); });
        ASSERT_TRUE(world.loadSceneNow("KitLevel"));
        frames(1);
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(kStep);
    }
    void seconds(float s) { frames(static_cast<int>(s / kStep + 0.5f)); }

    GameController& level() const { return *world.find("GameController")->getComponent<GameController>(); }
    ShooterPlayer& player() const { return *world.findComponent<ShooterPlayer>(); }
    WeaponSet& set() const { return *player().weaponSet(); }
    Weapon& weapon(int position) const { return *set().weapon(position); }
    MouseLook& look() const { return *set().mouseLook(); }
    Camera& camera() const { return *set().camera(); }
    GameObject& body() const { return *player().body(); }

    // Gives the weapon with `ammo` in reserve, takes it in hand and waits until it is raised.
    Weapon& arm(int position, int ammo) {
        Weapon& w = weapon(position);
        w.haveWeapon = true;
        w.ammo = ammo;
        set().SelectWeapon(position);
        seconds(0.5f);
        return w;
    }

    BoxCollider& block(const std::string& name, const glm::vec3& centre, const glm::vec3& size, int layer = 0,
                       const std::string& tag = "Untagged") {
        GameObject& o = world.createObject(name);
        o.setPosition(centre);
        o.setLayer(layer);
        o.setTag(tag);
        auto& box = o.addComponent<BoxCollider>();
        box.size = size;
        return box;
    }

    // A kit character standing at `feet`: a "Torso" and a "Head" part on layer 13, the head worth 3x.
    ShooterNpc& dummy(const std::string& name, const glm::vec3& feet, float hitPoints = 100.0f) {
        GameObject& root = world.createObject(name);
        root.setPosition(feet);
        auto& npc = root.addComponent<ShooterNpc>();
        npc.hitPoints = hitPoints;
        npc.partMultipliers = {BodyPartDamage{"Head", 3.0f}};
        GameObject& torso = world.createObject("Torso", &root);
        torso.transform().localPosition = {0, 1.15f, 0};
        torso.setLayer(13);
        torso.addComponent<BoxCollider>().size = {0.5f, 0.8f, 0.3f};
        GameObject& head = world.createObject("Head", &root);
        head.transform().localPosition = {0, 1.7f, 0};
        head.setLayer(13);
        head.addComponent<BoxCollider>().size = {0.25f, 0.28f, 0.25f};
        npc.head = &head;
        return npc;
    }

    // Runs a console line that must succeed and returns what it printed.
    std::string out(const std::string& line) {
        const LineResult r = console.runLine(line, "test");
        EXPECT_TRUE(r.ok) << line << " -> " << r.text;
        return r.text;
    }

    PhysicsWorld physics; // before the world: outlives its colliders
    World world;
    KitHost host{world};
    Console console{host};

private:
    static std::filesystem::path scratchFolder() {
        static std::atomic<int> serial{0};
        return std::filesystem::temp_directory_path() /
               ("rl_kit_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    }

    std::filesystem::path root_;
};

} // namespace rl::test
