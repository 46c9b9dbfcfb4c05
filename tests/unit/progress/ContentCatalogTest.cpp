// The shipped catalogs, loaded the way the game loads them: included from
// GameData and PlayerData fields of a scene file.
#include <set>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "platform/reflect/ContentLibrary.h"
#include "progress/GameData.h"
#include "progress/GameInformation.h"
#include "progress/PlayerData.h"

namespace ridgeline::test {
namespace {

namespace fs = std::filesystem;

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned. An empty prefix matches every text.
bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// Tests read the lists from the GameData and PlayerData instances of a loaded scene, so the
// include handling and the field types are exercised along with the content.
class ContentCatalogTest : public ProgressTest {
protected:
    void SetUp() override {
        // The base creates root with its catalogs and scenes folders, which both copy loops below
        // write into.
        ProgressTest::SetUp();
        // Includes stay inside their content folder, so the scene gets a copy of the real catalogs.
        for (const auto& entry : fs::directory_iterator(fs::path(RIDGELINE_CONTENT_DIR) / "catalogs")) {
            // copy_file throws when the target already exists, so this relies on an empty catalogs
            // folder at the start of each test.
            fs::copy_file(entry.path(), root / "catalogs" / entry.path().filename());
        }
        // Stories name their level scenes, which must exist; empty ones do here.
        for (const auto& entry : fs::directory_iterator(fs::path(RIDGELINE_CONTENT_DIR) / "scenes")) {
            // These level files are only written, not registered with the world, so Startup stays
            // the one scene that can be loaded by name.
            std::ofstream(root / "scenes" / entry.path().filename()) << R"({ "objects": [] })";
        }
        scene("Startup", R"({ "objects": [
            { "name": "GameData", "components": [ { "type": "GameData",
                "allModeInformation": { "$include": "catalogs/modes.json" },
                "allStoryInformation": { "$include": "catalogs/stories.json" } } ] },
            { "name": "PlayerData", "components": [ { "type": "PlayerData",
                "allPlayerInformation": { "$include": "catalogs/players.json" } } ] } ] })");
        // The includes are resolved from the copied files, so both loops above must have finished
        // before this.
        load("Startup");
        // The tests dereference both instances without a check. A fatal failure in SetUp makes the
        // framework skip the test body, so they are not reached when empty.
        ASSERT_TRUE(GameData::instance);
        ASSERT_TRUE(PlayerData::instance);
    }
};

TEST_F(ContentCatalogTest, ModesAreCampaignSniperZombieInThatOrderAndOpen) {
    const auto& modes = GameData::instance->allModeInformation;
    const char* const images[] = {"mode/campaign", "mode/sniper", "mode/zombie"};
    // The loop uses the index of modes to read images, so unequal sizes must end the test here.
    ASSERT_EQ(modes.size(), std::size(images));
    for (std::size_t i = 0; i < modes.size(); ++i) {
        EXPECT_FALSE(modes[i].modeName.empty()) << i;
        EXPECT_EQ(modes[i].modeImage, images[i]) << "the level set-up reads the mode by position";
        EXPECT_FALSE(modes[i].lockStatus) << i;
    }
}

TEST_F(ContentCatalogTest, StoriesEachPlayInTheirOwnLevelScene) {
    const auto& stories = GameData::instance->allStoryInformation;
    ASSERT_GE(stories.size(), 3u);
    // A set drops repeats, so comparing its size with the number of stories below shows whether
    // all entries differ.
    std::set<std::string> scenes, images;
    for (const auto& story : stories) {
        EXPECT_FALSE(story.storyName.empty());
        EXPECT_TRUE(startsWith(story.storySceneName, "Level_")) << story.storySceneName;
        EXPECT_TRUE(startsWith(story.storyImage, "story/")) << story.storyImage;
        scenes.insert(story.storySceneName);
        images.insert(story.storyImage);
    }
    EXPECT_EQ(scenes.size(), stories.size()) << "every storySceneName is distinct";
    EXPECT_EQ(images.size(), stories.size());
    // Index 0 exists because the ASSERT_GE above ends the test on a shorter list.
    EXPECT_FALSE(stories[0].lockStatus) << "the first story must be playable";
}

TEST_F(ContentCatalogTest, MissionsArePlayableAndTheirRewardsGrowWithProgress) {
    // Collected over all stories, while titles below starts empty for each one: a kind of mission
    // may be missing from one story as long as another has it.
    std::set<Mission::missionType> types;
    // Both running values live outside the story loop so that the first mission of a story is
    // compared with the last of the one before. Cash of 100, 100, 150 passes, and 100, 90 fails.
    int previousCash = 0;
    int previousMedals = 0;
    for (const auto& story : GameData::instance->allStoryInformation) {
        const auto& missions = story.allMissionInformation;
        EXPECT_GE(missions.size(), 5u) << story.storyName;
        std::set<std::string> titles;
        for (const auto& m : missions) {
            // Names story and mission in each message, since one loop covers the whole catalog.
            const std::string where = story.storyName + " / " + m.missionTitle;
            EXPECT_FALSE(m.missionTitle.empty()) << where;
            EXPECT_FALSE(m.missionDescription.empty()) << where;
            EXPECT_TRUE(startsWith(m.missionSprite, "mission/")) << where;
            EXPECT_GT(m.PrimaryWeaponAmo, 0) << where;
            // Secondary ammunition and grenades may be 0, but the primary weapon must have at
            // least one round.
            EXPECT_GE(m.SecondaryWeaponAmo, 0) << where;
            EXPECT_GE(m.GrenadeAmo, 0) << where;
            EXPECT_GT(m.timeToCompleteMission, 0.0f) << where;
            EXPECT_GT(m.missionCashReward, 0) << where;
            // Within a story and on into the next one, a later mission never pays less.
            EXPECT_GE(m.missionCashReward, previousCash) << where;
            // Cash and medals are compared separately, so a mission that pays more cash but fewer
            // medals than the one before still fails.
            EXPECT_GE(m.missionMedalReward, previousMedals) << where;
            previousCash = m.missionCashReward;
            previousMedals = m.missionMedalReward;
            titles.insert(m.missionTitle);
            types.insert(m.missionType);
        }
        EXPECT_EQ(titles.size(), missions.size()) << story.storyName << ": every mission has its own title";
    }
    // This counts distinct kinds, so content that uses a fifth kind fails here as well as content
    // that leaves one out.
    EXPECT_EQ(types.size(), 4u) << "every kind of mission is played somewhere";
}

TEST_F(ContentCatalogTest, PlayerCharactersHaveNamesAndPictures) {
    const auto& players = PlayerData::instance->allPlayerInformation;
    ASSERT_FALSE(players.empty());
    std::set<std::string> names, images;
    for (const auto& p : players) {
        EXPECT_FALSE(p.playerName.empty());
        EXPECT_TRUE(startsWith(p.playerImage, "player/")) << p.playerImage;
        names.insert(p.playerName);
        images.insert(p.playerImage);
    }
    // Two players sharing a name or a picture make the set smaller than the list.
    EXPECT_EQ(names.size(), players.size());
    EXPECT_EQ(images.size(), players.size());
}

TEST_F(ContentCatalogTest, PromotedGamesLinkToTheStudiosOwnPages) {
    std::vector<GameInfo::GameInformation> games;
    // This catalog is read straight from the content folder, without a scene. The loader gets the
    // type description and the target separately, so both must name the same vector type.
    rl::loadContentValue(RIDGELINE_CONTENT_DIR, "catalogs/promoted_games.json",
                         rl::valueTypeOf<std::vector<GameInfo::GameInformation>>(), &games);
    ASSERT_GE(games.size(), 3u);
    std::set<std::string> links, sprites;
    for (const auto& g : games) {
        EXPECT_TRUE(startsWith(g.gameLink, "https://ridgeline-games.example/")) << g.gameLink;
        EXPECT_TRUE(startsWith(g.gameSprite, "promo/")) << g.gameSprite;
        links.insert(g.gameLink);
        sprites.insert(g.gameSprite);
    }
    EXPECT_EQ(links.size(), games.size());
    EXPECT_EQ(sprites.size(), games.size());
}

} // namespace
} // namespace ridgeline::test
