/*
 * Checks which values FirstRunSetup puts into a fresh settings store, and when. The tests prepare
 * the store, load a scene holding just that component and run frames, then compare the stored keys
 * and values. Loading alone writes nothing; the defaults come with the first frame, and a
 * GameFirstRun value that is already stored holds them back. Calling the CreateGameDefaults
 * operation directly skips that check.
 */
#include <set>
#include <string>

#include "ProgressFixture.h"
#include "progress/FirstRunSetup.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"

namespace ridgeline::test {
namespace {

class FirstRunSetupTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // The scene is only registered here. Each test loads it itself, so it can fill the store
        // before the component's first frame.
        scene("Startup", R"({ "objects": [ { "name": "Setup", "components": [ { "type": "FirstRunSetup" } ] } ] })");
    }
    // Base keys that exist in the store.
    std::set<std::string> storedBaseKeys() const {
        std::set<std::string> out;
        // The list holds base keys only. Keys built per item, such as itemBuyStatusOf(0), do not
        // show up in the result and are checked separately.
        for (std::string_view key : StaticKey::all) {
            if (store->hasKey(key)) out.emplace(key);
        }
        return out;
    }
};

TEST_F(FirstRunSetupTest, FreshStoreGetsTheFirstRunValuesOnTheFirstFrameAndNothingElse) {
    load("Startup");
    EXPECT_FALSE(store->hasKey(StaticKey::GameFirstRun)) << "creation alone writes nothing";
    // One frame of one second, which is enough for the defaults to be written.
    seconds(1);

    struct IntValue {
        std::string key;
        int want;
    };
    const IntValue ints[] = {
        {std::string(StaticKey::GameFirstRun), 1},
        {std::string(StaticKey::Cash), 50},
        {std::string(StaticKey::Medal), 5},
        {std::string(StaticKey::Star), 0},
        {std::string(StaticKey::Grenade), 5},
        {std::string(StaticKey::Armor), 2},
        {std::string(StaticKey::TotalEnemyKillShot), 0},
        {std::string(StaticKey::TotalEnemyKillHeadShot), 0},
        {std::string(StaticKey::GamePlayTime), 0},
        {StaticKey::itemBuyStatusOf(0), 1},
        {std::string(StaticKey::VantorPrimaryWeapon), 2},
        {std::string(StaticKey::VantorSecondaryWeapon), -1},
    };
    for (const IntValue& v : ints) {
        // A default no first-run value has: written zeros must not pass as absent keys.
        EXPECT_EQ(store->getInt(v.key, 12345), v.want) << v.key;
    }
    // Floats are read back as floats only.
    EXPECT_EQ(store->getFloat(StaticKey::ShotAccuracy, 99.0f), 0.0f);
    // As with 12345 above, an absent key would return 99 and not pass for a written zero.
    EXPECT_EQ(store->getFloat(StaticKey::LongestShot, 99.0f), 0.0f);
    EXPECT_FALSE(store->hasKey(StaticKey::itemBuyStatusOf(1))) << "only the first weapon is owned";

    const std::set<std::string> written = {"GameFirstRun", "Cash", "Medal", "Star", "Grenade", "Armor",
                                           "TotalEnemyKillShot", "TotalEnemyKillHeadShot", "ShotAccuracy",
                                           "LongestShot", "GamePlayTime", "VantorPrimaryWeapon",
                                           "VantorSecondaryWeapon"};
    // Comparing whole sets catches an extra key as well as a missing one.
    EXPECT_EQ(storedBaseKeys(), written);
    // So the settings readers still see their own defaults.
    EXPECT_EQ(store->getString(StaticKey::PlayerName, StoredDefaults::PlayerName), "Player");
    EXPECT_EQ(store->getFloat(StaticKey::AIMSensitivity, StoredDefaults::AIMSensitivity), 0.5f);
    EXPECT_EQ(store->getInt(StaticKey::LevelToPlay, StoredDefaults::LevelToPlay), 1);
    EXPECT_TRUE(readFlag(StaticKey::GlobalMusicVolume, StoredDefaults::SoundFlag));
}

TEST_F(FirstRunSetupTest, AnySetFirstRunFlagSuppressesTheDefaultsEvenWithAnEmptyWallet) {
    // The values 2 and -1 show that the flag need not be exactly 1 to count as set.
    for (const int flag : {1, 2, -1}) {
        // The three rounds share one store, so each must start without the keys of the one before.
        store->deleteAll();
        store->setInt(StaticKey::GameFirstRun, flag);
        load("Startup");
        seconds(3);
        // A default of 0 cannot tell an absent balance from a stored zero; the key set on the next
        // line does.
        EXPECT_EQ(store->getInt(StaticKey::Cash, 0), 0) << flag;
        EXPECT_EQ(storedBaseKeys(), std::set<std::string>{"GameFirstRun"}) << flag;
        EXPECT_FALSE(store->hasKey(StaticKey::itemBuyStatusOf(0))) << flag;
    }
}

TEST_F(FirstRunSetupTest, LaterLaunchesKeepWhatTheGameStored) {
    load("Startup");
    seconds(1);
    // None of the three values equals its first-run default (50, 2 and 0), so a second write of
    // the defaults would show.
    store->setInt(StaticKey::Cash, 7);
    store->setInt(StaticKey::VantorPrimaryWeapon, 5);
    store->setFloat(StaticKey::LongestShot, 312.5f);

    load("Startup"); // a new FirstRunSetup, as on the next launch
    seconds(2);
    EXPECT_EQ(storedInt(StaticKey::Cash), 7);
    EXPECT_EQ(storedInt(StaticKey::VantorPrimaryWeapon), 5);
    EXPECT_EQ(store->getFloat(StaticKey::LongestShot, 0.0f), 312.5f);
}

TEST_F(FirstRunSetupTest, CreateGameDefaultsIsCallableByNameAndWritesUnconditionally) {
    // With the flag set, a normal start would leave the 900 alone. No frame is run either, so the
    // 50 below can come only from the call.
    store->setInt(StaticKey::GameFirstRun, 1);
    store->setInt(StaticKey::Cash, 900);
    load("Startup");
    auto* setup = world.find("Setup")->getComponent<FirstRunSetup>();
    ASSERT_NE(setup, nullptr);
    // The operation is looked up by its text name, so renaming it breaks callers without a compile
    // error; the result is asserted for that reason.
    ASSERT_TRUE(setup->componentClass().callOperation(*setup, "CreateGameDefaults"));
    EXPECT_EQ(storedInt(StaticKey::Cash), 50);
    EXPECT_EQ(storedInt(StaticKey::VantorSecondaryWeapon), -1);
}

} // namespace
} // namespace ridgeline::test
