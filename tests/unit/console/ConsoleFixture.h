#pragma once
// A console over a bare world: a fixed 1/60 s step, an in-memory store and
// this hierarchy (creation order = component order):
//
//   Level {Recorder "level": buddy Gun, peer Gun's Recorder,
//          friends [Enemies, Head], rewards [{10 "first" [1 2 3]}, {25 "second" []}]}
//     Player
//       Gun {Recorder "gun", Probe}
//       Pack [inactive]
//         Ammo {Recorder "ammo"}
//     Enemies
//       Grunt
//       Grunt            (same name, second child)
//     Note: read me
//   Other
//     Player
//       Head
//   Keeper {Keeper}      (kept alive)
#include <gtest/gtest.h>

#include <memory>

#include "ConsoleTestComponents.h"
#include "platform/console/Console.h"
#include "platform/console/ConsoleHost.h"
#include "platform/engine/Log.h"
#include "platform/store/SettingsStore.h"

namespace rl::test {

class TestHost final : public ConsoleHost {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    World& world() override { return world_; }
    SettingsStore& store() override { return *store_; }
    void advanceFrame() override {
        world_.frame(kStep);
        ++frames;
    }
    float frameSeconds() const override { return kStep; }

    int frames = 0;

private:
    World world_;
    std::unique_ptr<SettingsStore> store_ = SettingsStore::openMemory();
};

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerConsoleTestComponents();
        DebugLog::instance().setEcho(false);
        Keeper::instance = nullptr;
        World& w = host.world();

        level = &w.createObject("Level");
        levelRec = &level->addComponent<Recorder>();
        levelRec->label = "level";
        player = &w.createObject("Player", level);
        gun = &w.createObject("Gun", player);
        gunRec = &gun->addComponent<Recorder>();
        gunRec->label = "gun";
        probe = &gun->addComponent<Probe>();
        pack = &w.createObject("Pack", player);
        ammo = &w.createObject("Ammo", pack);
        ammo->addComponent<Recorder>().label = "ammo";
        pack->setActive(false);
        enemies = &w.createObject("Enemies", level);
        grunt1 = &w.createObject("Grunt", enemies);
        grunt2 = &w.createObject("Grunt", enemies);
        note = &w.createObject("Note: read me", level);
        other = &w.createObject("Other");
        GameObject& otherPlayer = w.createObject("Player", other);
        head = &w.createObject("Head", &otherPlayer);
        keeper = &w.createObject("Keeper");
        keeper->addComponent<Keeper>().serial = 7;

        levelRec->buddy = gun;
        levelRec->peer = gunRec;
        levelRec->friends = {Ref<GameObject>(enemies), Ref<GameObject>(head)};
        levelRec->rewards = {Reward{10, "first", {1, 2, 3}}, Reward{25, "second", {}}};
    }

    // The output of a line that must succeed.
    std::string out(const std::string& line) {
        const LineResult r = console.runLine(line, "test");
        EXPECT_TRUE(r.ok) << line << " -> " << r.text;
        return r.text;
    }
    // The message of a line that must fail.
    std::string fails(const std::string& line) {
        const LineResult r = console.runLine(line, "test");
        EXPECT_FALSE(r.ok) << line << " -> " << r.text;
        return r.text;
    }

    TestHost host;
    Console console{host};
    GameObject *level, *player, *gun, *pack, *ammo, *enemies, *grunt1, *grunt2, *note, *other, *head, *keeper;
    Recorder *levelRec, *gunRec;
    Probe* probe;
};

} // namespace rl::test
