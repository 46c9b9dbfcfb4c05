// The mission panel: locks and stars from the stored progress of the chosen
// story group, rebuilt on every entry; and the mission button's choice.
#include "MenuSceneFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/GameData.h"
#include "progress/StaticKey.h"

#include <climits>

namespace ridgeline::test {
namespace {

class StoryMissionTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        store->setInt(StaticKey::SignUpRewards, 1);
        start();
    }
    rl::GameObject& list() const { return object("/MenuCanvas/MissionScreen/List/Content"); }
    // The list entry and the button inside it carry the same name, the mission's index, hence the
    // two lookups. Mission 3 is at "Content/3/3".
    rl::GameObject& button(int i) const { return *list().findChild(std::to_string(i))->findChild(std::to_string(i)); }
    // Besides returning the state, this checks that the lock icon and the stars agree with it, so
    // every call also tests that a mission never shows both or neither.
    bool unlocked(int i) const {
        rl::GameObject& b = button(i);
        const bool open = b.getComponent<rl::ui::Button>()->interactable;
        EXPECT_EQ(b.findChild("LockIcon")->activeSelf(), !open) << i;
        EXPECT_EQ(b.findChild("Stars")->activeSelf(), open) << i;
        return open;
    }
    std::string title(int i) const { return button(i).findChild("LevelTitle")->getComponent<rl::ui::Text>()->text; }
    // Counts the star images in the earned colour; each comparison adds 0 or 1.
    int earnedStars(int i) const {
        rl::GameObject& stars = *button(i).findChild("Stars");
        int n = 0;
        for (std::size_t j = 0; j < stars.childCount(); ++j) {
            n += stars.child(j)->getComponent<rl::ui::Image>()->color == screens().starColor;
        }
        return n;
    }
    std::size_t missionCount(int story) const {
        return GameData::instance->allStoryInformation[static_cast<std::size_t>(story)].allMissionInformation.size();
    }
    // The panel builds its list on entry from the stored mode and story, so both are written
    // before the switch.
    void choose(int mode, int story) {
        store->setInt(StaticKey::LastModeIndex, mode);
        store->setInt(StaticKey::LastStoryIndex, story);
        menu().GoToMissionScreen();
        frames(); // the previous buttons go at the end of the frame
    }
};

TEST_F(StoryMissionTest, AFreshStoreOpensTheFirstMissionOnlyWithoutStars) {
    choose(0, 0);
    ASSERT_EQ(list().childCount(), missionCount(0));
    EXPECT_TRUE(unlocked(0));
    EXPECT_EQ(title(0), GameData::instance->allStoryInformation[0].allMissionInformation[0].missionTitle);
    EXPECT_EQ(earnedStars(0), 0);
    for (int i = 1; i < static_cast<int>(missionCount(0)); ++i) {
        EXPECT_FALSE(unlocked(i));
        EXPECT_EQ(title(i), "");
    }
}

// A count of 2 means missions 0 and 1 are done, and the next one opens as well: indices 0 to 2 are
// open, 3 and 4 locked. Mission 2 has no stars stored and shows none.
TEST_F(StoryMissionTest, AGroupCountOfTwoOpensThreeMissionsAndShowsTheirStars) {
    store->setInt(StaticKey::storyLevelCompletedOf(0, 2), 2);
    store->setInt(StaticKey::storyLevelStarsOf(0, 2, 0), 3);
    store->setInt(StaticKey::storyLevelStarsOf(0, 2, 1), 1);
    choose(0, 2);
    const std::vector<bool> open{true, true, true, false, false};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(unlocked(i), open[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(earnedStars(0), 3);
    EXPECT_EQ(earnedStars(1), 1);
    EXPECT_EQ(earnedStars(2), 0);
}

// Counts and indices at the int's ends (a store edited by hand) once
// overflowed in the lock test, the group key and the mission start.
TEST_F(StoryMissionTest, TamperedProgressOpensWhatTheCatalogHasAndStartsNothingUndefined) {
    // Larger than any mission index, so all five missions open and the list gains nothing beyond
    // the catalogue.
    store->setInt(StaticKey::storyLevelCompletedOf(0, 2), INT_MAX);
    choose(0, 2);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(unlocked(i)) << i;

    store->setInt(StaticKey::LastModeIndex, INT_MAX);
    store->setInt(StaticKey::LastStoryIndex, 1);
    // The last mission is kept per story, so the story chosen above decides that this is the index
    // the play button picks up.
    store->setInt(StaticKey::lastMissionIndexOf(1), INT_MAX);
    menu().GamePlayButtonClicked();
    EXPECT_EQ(store->getInt(StaticKey::LevelToPlay, 0), INT_MIN) << "mission + 1, wrapped";
}

TEST_F(StoryMissionTest, ModeOneStoryZeroAndModeZeroStoryOneShareTheirProgress) {
    // Mode 1 with story 0 and mode 0 with story 1 lead to the same progress keys. What is written
    // for one pair has to appear under both, so changing how the key is formed would separate
    // progress already stored.
    store->setInt(StaticKey::storyLevelCompletedOf(1, 0), 1);
    store->setInt(StaticKey::storyLevelStarsOf(1, 0, 0), 2);
    choose(0, 1);
    EXPECT_TRUE(unlocked(1));
    EXPECT_FALSE(unlocked(2));
    EXPECT_EQ(earnedStars(0), 2);
    choose(1, 0);
    EXPECT_TRUE(unlocked(1));
    EXPECT_EQ(earnedStars(0), 2);
}

TEST_F(StoryMissionTest, EnteringTwiceLeavesOneButtonPerMissionAndTheOldOnesHiddenAtOnce) {
    choose(0, 0);
    // A second entry without a frame in between. The old buttons are still children of the list
    // but inactive, so the active ones are counted here and the child count is compared only after
    // the next frame.
    menu().GoToMissionScreen();
    std::size_t visible = 0;
    for (std::size_t i = 0; i < list().childCount(); ++i) visible += list().child(i)->activeSelf();
    EXPECT_EQ(visible, missionCount(0)) << "within the frame only the new buttons show";
    frames();
    EXPECT_EQ(list().childCount(), missionCount(0));
}

TEST_F(StoryMissionTest, AMissionButtonStoresTheStorysLastMissionAndStartsIt) {
    // Four missions done opens indices 0 to 4, so the button for mission 3 can be pressed.
    store->setInt(StaticKey::storyLevelCompletedOf(0, 1), 4);
    // Gives the mission start a scene to load under the story's own scene name. It needs four
    // build steps, so the world is still loading when the test ends.
    world.registerScene(GameData::instance->allStoryInformation[1].storySceneName,
                        [] { return std::make_unique<EmptyScene>(); });
    choose(0, 1);
    click("/MenuCanvas/MissionScreen/List/Content/3/3");
    // The story remembers the index counted from 0, while the level to play counts from 1: button
    // 3 stores 3 here and 4 below.
    EXPECT_EQ(store->getInt(StaticKey::lastMissionIndexOf(1), -1), 3);
    EXPECT_EQ(store->getInt(StaticKey::LevelToPlay, -1), 4);
    EXPECT_EQ(menu().screenName, "LoadingScreen");
    EXPECT_TRUE(world.loading());
}

} // namespace
} // namespace ridgeline::test
