// The mode and story cards built from the catalogs, and the choices they store.
#include "MenuSceneFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiAutomation.h"
#include "progress/GameData.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

// Runs the real menu scene and compares the cards in its two lists with the catalogs in GameData.
// A card's place in the list is also its object name, its catalog index and the number stored when
// it is chosen, so the tests use one index for all four. Tests that need altered catalogs call
// load(), edit the entries and then run frames; the others call start(), after which the cards
// exist.
class GameModeTest : public MenuSceneTest {
protected:
    rl::GameObject& modeList() const { return object("/MenuCanvas/ModeScreen/List/Content"); }
    rl::GameObject& storyList() const { return object("/MenuCanvas/StoryScreen/List/Content"); }
};

TEST_F(GameModeTest, OneCardPerCatalogEntryNamedByItsPositionWithCaptionAndPicture) {
    store->setInt(StaticKey::SignUpRewards, 1);
    start();
    const GameData& data = *GameData::instance;
    // The counts must agree before the loop, which uses one index for both the catalog and the
    // list's children.
    ASSERT_EQ(modeList().childCount(), data.allModeInformation.size());
    ASSERT_EQ(storyList().childCount(), data.allStoryInformation.size());
    for (std::size_t i = 0; i < data.allModeInformation.size(); ++i) {
        rl::GameObject& card = *modeList().child(i);
        EXPECT_EQ(card.name(), std::to_string(i));
        EXPECT_EQ(card.findChild("Text")->getComponent<rl::ui::Text>()->text, data.allModeInformation[i].modeName);
        EXPECT_EQ(card.getComponent<rl::ui::Image>()->sprite, data.allModeInformation[i].modeImage);
        // An open card has a Lock child too, only switched off, so the lookup is expected to
        // succeed on each card.
        EXPECT_FALSE(card.findChild("Lock")->activeSelf());
    }
    EXPECT_EQ(storyList().child(2)->findChild("Text")->getComponent<rl::ui::Text>()->text,
              data.allStoryInformation[2].storyName);
}

TEST_F(GameModeTest, ALockedEntryShowsItsLockAndTakesNoClicks) {
    store->setInt(StaticKey::SignUpRewards, 1);
    load();
    // Changed after loading but before the first frame, because the cards take the lock state from
    // the catalog when they are built.
    GameData::instance->allModeInformation[1].lockStatus = true;
    GameData::instance->allStoryInformation[0].lockStatus = true;
    frames();
    rl::GameObject& lockedMode = *modeList().child(1);
    EXPECT_TRUE(lockedMode.findChild("Lock")->activeSelf());
    EXPECT_FALSE(lockedMode.getComponent<rl::ui::Button>()->interactable);
    EXPECT_TRUE(storyList().child(0)->findChild("Lock")->activeSelf());
    EXPECT_TRUE(modeList().child(0)->getComponent<rl::ui::Button>()->interactable);
    // The mode panel is opened first so that the refused click is due to the lock and not to a
    // hidden panel.
    menu().GoToModeScreen();
    EXPECT_NE(rl::uiClick(lockedMode), "");
    EXPECT_FALSE(store->hasKey(StaticKey::LastModeIndex));
}

TEST_F(GameModeTest, ChoosingAModeThenAStoryStoresThemAndOpensTheNextPanel) {
    store->setInt(StaticKey::SignUpRewards, 1);
    start();
    click("/MenuCanvas/MenuScreen/PlayButton");
    EXPECT_EQ(menu().screenName, "ModeScreen");
    EXPECT_EQ(clicksDuring([&] { click("/MenuCanvas/ModeScreen/List/Content/2"); }), 2)
        << "the card's click and the story panel's";
    // The fallback of -1 is no card's position, so a key that was never written cannot pass for a
    // choice.
    EXPECT_EQ(store->getInt(StaticKey::LastModeIndex, -1), 2);
    EXPECT_EQ(menu().screenName, "StoryScreen");
    click("/MenuCanvas/StoryScreen/List/Content/1");
    EXPECT_EQ(store->getInt(StaticKey::LastStoryIndex, -1), 1);
    EXPECT_EQ(menu().screenName, "MissionScreen");
}

TEST_F(GameModeTest, CardsAreBuiltOncePerVisitOfTheScene) {
    store->setInt(StaticKey::SignUpRewards, 1);
    start();
    const std::size_t modes = modeList().childCount();
    // Each round opens both panels again; building cards on opening would make the list longer
    // than the count taken above.
    for (int i = 0; i < 3; ++i) {
        menu().GoToModeScreen();
        menu().GoToStoryScreen();
        frames();
    }
    EXPECT_EQ(modeList().childCount(), modes);
}

} // namespace
} // namespace ridgeline::test
