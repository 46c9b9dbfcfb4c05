/*
 * Checks how the shared components behave when several copies of them are loaded. GameEconomy,
 * GamePlayTime and GameData keep their first instance across scene loads, and a later copy removes
 * its own object. PlayerData also registers the first one, but leaves a second in place and ends
 * with its scene. The tests load scenes with competing copies, run a frame so that pending
 * removals finish, and compare the instances with the objects in the world.
 */
#include <string>

#include "ProgressFixture.h"
#include "progress/GameData.h"
#include "progress/GameEconomy.h"
#include "progress/GamePlayTime.h"
#include "progress/PlayerData.h"

namespace ridgeline::test {
namespace {

// Counts components of type T, including derived ones, because dynamic_cast accepts both. Null
// entries are skipped first, and those waiting for destruction do not count as live.
template <class T>
int liveCount(const rl::World& world) {
    int n = 0;
    for (const rl::Component* c : world.liveComponents()) {
        if (c && !c->destroyPending() && dynamic_cast<const T*>(c)) ++n;
    }
    return n;
}

class SingletonsTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        // The two mode catalogs differ in length and names, so the tests can tell whose data is in
        // use after a second GameData is loaded.
        write("catalogs/modes_a.json", R"([ { "modeName": "Campaign" }, { "modeName": "Sniper" } ])");
        write("catalogs/modes_b.json", R"([ { "modeName": "Other" } ])");
        write("catalogs/stories_a.json",
              R"([ { "storyName": "First", "storySceneName": "Level_A",
                     "allMissionInformation": [ { "missionTitle": "One", "missionType": "Escape" } ] } ])");
        // The story above names this scene, so its file has to exist; it is not registered because
        // no test loads it.
        write("scenes/Level_A.json", R"({ "objects": [] })");
        scene("Startup", R"({ "objects": [
            { "name": "Economy", "components": [ { "type": "GameEconomy" } ] },
            { "name": "Clock", "components": [ { "type": "GamePlayTime" } ] },
            { "name": "Data", "components": [ { "type": "GameData",
                "allModeInformation": { "$include": "catalogs/modes_a.json" },
                "allStoryInformation": { "$include": "catalogs/stories_a.json" } } ] } ] })");
        // A later scene that carries its own copies of every kept-alive singleton.
        scene("Menu", R"({ "objects": [
            { "name": "Menu" },
            { "name": "Economy", "components": [ { "type": "GameEconomy" } ] },
            { "name": "Clock", "components": [ { "type": "GamePlayTime" } ] },
            { "name": "Data", "components": [ { "type": "GameData",
                "allModeInformation": { "$include": "catalogs/modes_b.json" } } ] } ] })");
    }
};

TEST_F(SingletonsTest, KeptAliveOnesServeTheWholeRunAndLaterCopiesRemoveThemselves) {
    load("Startup");
    seconds(1);
    // The addresses are kept to compare with the instances after the next load, which shows that
    // the same object serves on and not an equal new one.
    GameEconomy* economy = GameEconomy::instance.get();
    GamePlayTime* clock = GamePlayTime::instance.get();
    GameData* data = GameData::instance.get();
    ASSERT_NE(economy, nullptr);
    ASSERT_NE(clock, nullptr);
    ASSERT_NE(data, nullptr);

    load("Menu");
    // Checked before any frame runs, while the copy from Menu may still be waiting for removal.
    EXPECT_EQ(GameData::instance.get(), data) << "a copy never takes over, not even for the frame";
    seconds(1); // the copies' objects go at the end of the frame
    EXPECT_EQ(GameEconomy::instance.get(), economy);
    EXPECT_EQ(GamePlayTime::instance.get(), clock);
    EXPECT_EQ(GameData::instance.get(), data);
    EXPECT_EQ(liveCount<GameEconomy>(world), 1);
    EXPECT_EQ(liveCount<GamePlayTime>(world), 1);
    EXPECT_EQ(liveCount<GameData>(world), 1);
    EXPECT_TRUE(world.isKeptAlive(data->gameObject()));
    // Menu has an object of its own besides the copies, which shows that a copy removes its object
    // and not the scene around it.
    EXPECT_NE(world.find("Menu"), nullptr) << "the rest of the later scene stays";

    // The first one's catalogs, records and enumerations as loaded.
    ASSERT_EQ(data->allModeInformation.size(), 2u);
    // Index 1 exists only in the first catalog; modes_b has a single entry.
    EXPECT_EQ(data->allModeInformation[1].modeName, "Sniper");
    ASSERT_EQ(data->allStoryInformation.size(), 1u);
    const auto& story = data->allStoryInformation[0];
    EXPECT_EQ(story.storySceneName, "Level_A");
    ASSERT_EQ(story.allMissionInformation.size(), 1u);
    // The scene text gives the kind as the word Escape, so this also covers the conversion of
    // names to enumeration values.
    EXPECT_EQ(story.allMissionInformation[0].missionType, Mission::missionType::Escape);
}

TEST_F(SingletonsTest, AKeptAliveCopyInTheSameSceneRemovesOnlyItsOwnObject) {
    // Both wallets arrive in one load, so file order decides: First registers and Second is the
    // copy.
    scene("Twice", R"({ "objects": [
        { "name": "First", "components": [ { "type": "GameEconomy" } ] },
        { "name": "Second", "components": [ { "type": "GameEconomy" } ],
          "children": [ { "name": "Child" } ] } ] })");
    load("Twice");
    seconds(1);
    ASSERT_TRUE(GameEconomy::instance);
    EXPECT_EQ(GameEconomy::instance->gameObject().name(), "First");
    EXPECT_EQ(world.find("Second"), nullptr);
    // Child has no wallet itself and goes because its parent object is removed.
    EXPECT_EQ(world.find("Child"), nullptr);
    EXPECT_NE(world.find("First"), nullptr);
}

TEST_F(SingletonsTest, PlayerDataRegistersTheFirstOfItsSceneAndEndsWithIt) {
    write("catalogs/players.json", R"([ { "playerName": "Ana", "playerImage": "player/1" } ])");
    scene("Profiles", R"({ "objects": [
        { "name": "P1", "components": [ { "type": "PlayerData",
            "allPlayerInformation": { "$include": "catalogs/players.json" } } ] },
        { "name": "P2", "components": [ { "type": "PlayerData" } ] } ] })");
    // P1 has one player and P2 none, so the list size below also shows which of them registered.
    load("Profiles");
    seconds(1);
    ASSERT_TRUE(PlayerData::instance);
    EXPECT_EQ(PlayerData::instance->gameObject().name(), "P1");
    ASSERT_EQ(PlayerData::instance->allPlayerInformation.size(), 1u);
    EXPECT_EQ(PlayerData::instance->allPlayerInformation[0].playerImage, "player/1");
    EXPECT_NE(world.find("P2"), nullptr) << "a second one is left alone, not destroyed";
    // Not being kept alive is what lets the next scene load end this instance.
    EXPECT_FALSE(world.isKeptAlive(PlayerData::instance->gameObject()));

    // Menu has no PlayerData, so nothing could take the place of the one that ends.
    load("Menu");
    seconds(1);
    EXPECT_FALSE(PlayerData::instance) << "it ended with its scene";

    load("Profiles");
    // No frame has run since the load, so registration must happen during the load itself.
    ASSERT_TRUE(PlayerData::instance) << "the next scene's one registers";
    EXPECT_EQ(PlayerData::instance->gameObject().name(), "P1");
}

} // namespace
} // namespace ridgeline::test
