// The navigator on the shipped menu scene: first run, screen switches, the
// top bar, the back graph and back key, pop-ups, exit and the ad requests.
#include "MenuSceneFixture.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/Log.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

constexpr const char* kBar = "/MenuCanvas/TopBar/";

class MenuNavigatorTest : public MenuSceneTest {
protected:
    // On the main menu with the ad stand-in in place.
    void startOnMainMenu() {
        // A stored 1 means the sign-up reward is claimed, which makes the menu open on MenuScreen.
        // It has to be in the store before start-up picks the opening panel.
        store->setInt(StaticKey::SignUpRewards, 1);
        load();
        // Between load and the first frame: it needs the quest and inventory instances the scene
        // brings, and the recorder must be present when start-up asks for its banner.
        addStandIns();
        frames();
    }
    // The first `n` quests completed and not claimed: `n` rewards pending.
    void completeQuests(int n) {
        // Writes the completed flag of quests 0 to n - 1 and leaves their claimed flags alone. The
        // badge does not follow by itself; it changes when the menu next counts.
        for (int q = 0; q < n; ++q) store->setInt(StaticKey::questCompletedOf(q), 1);
    }
    // Back button, cash tab, medal tab, title 1, title 2 as "10110".
    std::string bar() const {
        // One digit per part, in the order of the list below, so "11100" means back button, cash
        // and medals on and both titles off. shown() reads the part's own active flag, so a hidden
        // parent would not turn a digit to 0.
        std::string s;
        for (const char* part : {"BackButton", "Wallet/Cash", "Wallet/Medals", "Title01", "Title02"}) {
            s += shown(std::string(kBar) + part) ? '1' : '0';
        }
        return s;
    }
};

// The sign-up key stays absent until the claim button stores 1, and that stored value, not the
// visit to the player panel, is what ends the first run.
TEST_F(MenuNavigatorTest, FreshStoreOpensOnThePlayerPanelAndTheFirstRunEndsWithTheClaim) {
    load();
    addStandIns();
    frames();
    EXPECT_EQ(menu().screenName, "PlayerScreen");
    EXPECT_TRUE(shown("/MenuCanvas/PlayerScreen"));
    EXPECT_FALSE(shown("/MenuCanvas/MenuScreen"));
    EXPECT_TRUE(shown("/MenuCanvas/PlayerScreen/ContinueButton"));
    EXPECT_EQ(ads->banners, 1);

    click("/MenuCanvas/PlayerScreen/ContinueButton");
    EXPECT_EQ(menu().screenName, "RewardScreen");
    EXPECT_FALSE(shown("/MenuCanvas/PlayerScreen/ContinueButton"));
    // Continue only opens the reward panel. Leaving the game at this point would leave the store
    // as it was, still a first run.
    EXPECT_FALSE(store->hasKey(StaticKey::SignUpRewards));

    // The cash key may be absent, so both reads use the same fallback and only a change between
    // them counts.
    const int cashBefore = store->getInt(StaticKey::Cash, 0);
    click("/MenuCanvas/RewardScreen/Card/ClaimButton");
    EXPECT_EQ(store->getInt(StaticKey::SignUpRewards, 0), 1);
    EXPECT_EQ(store->getInt(StaticKey::Cash, 0), cashBefore) << "the claim credits nothing";
    EXPECT_EQ(menu().screenName, "MenuScreen");
    EXPECT_TRUE(shown("/MenuCanvas/MenuScreen"));
}

TEST_F(MenuNavigatorTest, AClaimedSignUpOpensOnTheMainMenuWithTheContinueButtonHidden) {
    startOnMainMenu();
    EXPECT_EQ(menu().screenName, "MenuScreen");
    EXPECT_FALSE(shown("/MenuCanvas/PlayerScreen/ContinueButton"));
    EXPECT_EQ(text(std::string(kBar) + "Title01/Text"), "MENU Screen");
}

TEST_F(MenuNavigatorTest, LeavingThePlayerPanelByBackDuringTheFirstRunSkipsTheReward) {
    load();
    frames();
    // This is the panel's own back button, not the one in the top bar, which PlayerScreen hides.
    // The exact count catches a click requested twice for one press.
    EXPECT_EQ(clicksDuring([&] { click("/MenuCanvas/PlayerScreen/BackButton"); }), 1);
    EXPECT_EQ(menu().screenName, "MenuScreen");
    // The key is neither 0 nor 1 but absent, so skipping the reward does not count as claiming it.
    EXPECT_FALSE(store->hasKey(StaticKey::SignUpRewards));
}

TEST_F(MenuNavigatorTest, EachSwitchShowsOnlyItsPanelAndSetsTheTopBar) {
    startOnMainMenu();
    struct Case {
        // A pointer to the navigator method, so that one loop can run every switch on the same
        // Menu.
        void (Menu::*go)();
        const char* panel;
        // In the digit order of bar().
        const char* bar;
        const char* title;
    };
    const Case cases[] = {
        {&Menu::GoToMenuScreen, "MenuScreen", "11100", "MENU Screen"},
        {&Menu::GoToModeScreen, "ModeScreen", "11110", "MODE Screen"},
        {&Menu::GoToMissionScreen, "MissionScreen", "11110", "MISSION Screen"},
        {&Menu::GoToCharaterScreen, "CharaterScreen", "10010", "CHARATER Screen"},
        {&Menu::GoToScoreScreen, "ScoreScreen", "01101", "SCORE Screen"},
        {&Menu::GoToPlayerScreen, "PlayerScreen", "00001", "PLAYER Screen"},
        {&Menu::GoToSettingScreen, "SettingScreen", "00001", "SETTING Screen"},
        {&Menu::GoToExitScreen, "ExitScreen", "00001", "EXIT Screen"},
        {&Menu::GoToSignUpRewardScreen, "RewardScreen", "00001", "REWARD Screen"},
        {&Menu::GoToPopUpSuccessfulScreen, "SuccessScreen", "00001", "SUCCESS Screen"},
        {&Menu::GoToPopUpFaildScreen, "FaildScreen", "00001", "FAILD Screen"},
    };
    // Includes StoryScreen and LoadingScreen, which no case above opens, to check that the
    // switches never leave them showing. A new panel needs an entry here, or nothing checks that
    // it gets hidden.
    const char* panels[] = {"MenuScreen", "PlayerScreen", "RewardScreen", "ScoreScreen", "ModeScreen", "StoryScreen",
                            "MissionScreen", "SettingScreen", "LoadingScreen", "ExitScreen", "CharaterScreen",
                            "SuccessScreen", "FaildScreen"};
    // The menu is not reset between cases, so each switch starts from the panel and top bar of the
    // case before it and has to undo them.
    for (const Case& c : cases) {
        (menu().*c.go)();
        EXPECT_EQ(menu().screenName, c.panel);
        for (const char* p : panels) {
            EXPECT_EQ(shown(std::string("/MenuCanvas/") + p), std::string(p) == c.panel) << p << " after " << c.panel;
        }
        EXPECT_EQ(bar(), c.bar) << c.panel;
        // Both titles take the text even where the bar hides one or both: MenuScreen shows "11100"
        // and still expects "MENU Screen" in each.
        EXPECT_EQ(text(std::string(kBar) + "Title01/Text"), c.title);
        EXPECT_EQ(text(std::string(kBar) + "Title02/Text"), c.title);
    }
}

TEST_F(MenuNavigatorTest, TheStoryPanelLeavesTheTitleBarsAsTheyWere) {
    startOnMainMenu();
    // ScoreScreen leaves the bar at "01101". The story panel then turns the back button on and
    // keeps title 2, which gives "11101"; coming from ModeScreen it keeps title 1 instead, hence
    // "11110".
    menu().GoToScoreScreen(); // title 2 on
    menu().GoToStoryScreen();
    EXPECT_EQ(bar(), "11101");
    menu().GoToModeScreen(); // title 1 on
    menu().GoToStoryScreen();
    EXPECT_EQ(bar(), "11110");
    EXPECT_EQ(text(std::string(kBar) + "Title01/Text"), "STORY Screen");
}

TEST_F(MenuNavigatorTest, BackWalksMissionStoryModeMenuThenAsksToQuit) {
    startOnMainMenu();
    menu().GoToMissionScreen();
    const std::string back = std::string(kBar) + "BackButton";
    // The same button is clicked four times, and the panel showing at that moment decides where
    // each click leads. A wrong step would also shift the expectations after it.
    for (const char* expected : {"StoryScreen", "ModeScreen", "MenuScreen", "ExitScreen"}) {
        click(back);
        EXPECT_EQ(menu().screenName, expected);
        if (std::string(expected) == "ExitScreen") break;
    }
    // The recorder is new for this test, so 1 also proves that the three earlier steps back asked
    // for no interstitial.
    EXPECT_EQ(ads->interstitials, 1) << "the quit confirmation asks for an interstitial";
    // Every other panel goes straight back to the main menu.
    menu().GoToCharaterScreen();
    // CharaterScreen is a panel on which the top bar's back button is visible ("10010"), so a real
    // click can be used.
    click(back);
    EXPECT_EQ(menu().screenName, "MenuScreen");
}

TEST_F(MenuNavigatorTest, BackPlaysOneClickFromThePlayerPanelAndNoneFromOtherPanels) {
    startOnMainMenu();
    menu().GoToPlayerScreen();
    // Calls the handler directly, because the top bar hides its back button on the player, score
    // and setting panels and there would be nothing to click.
    EXPECT_EQ(clicksDuring([&] { menu().BackButtonClicked(); }), 1);
    menu().GoToScoreScreen();
    EXPECT_EQ(clicksDuring([&] { menu().BackButtonClicked(); }), 0);
    menu().GoToSettingScreen();
    EXPECT_EQ(clicksDuring([&] { menu().BackButtonClicked(); }), 0);
    // From the main menu: the quit confirmation, with its interstitial and click.
    const int before = ads->interstitials;
    EXPECT_EQ(clicksDuring([&] { menu().BackButtonClicked(); }), 1);
    EXPECT_EQ(menu().screenName, "ExitScreen");
    EXPECT_EQ(ads->interstitials, before + 1);
}

TEST_F(MenuNavigatorTest, TheBackKeyAsksToQuitOnlyFromTheMainMenu) {
    startOnMainMenu();
    for (void (Menu::*go)() : {&Menu::GoToSettingScreen, &Menu::GoToModeScreen}) {
        (menu().*go)();
        const std::string before = menu().screenName;
        // The key is held for one frame and released for another, so the second pass of the loop
        // begins with a fresh press and not with a key still down.
        world.input().pressKey("escape");
        frames();
        world.input().releaseKey("escape");
        frames();
        EXPECT_EQ(menu().screenName, before);
    }
    // Leads to LoadingScreen, where a quit confirmation would interrupt the start of a level.
    menu().GamePlayButtonClicked(); // the loading panel: nothing either
    world.input().pressKey("escape");
    frames();
    world.input().releaseKey("escape");
    EXPECT_EQ(menu().screenName, "LoadingScreen");
}

TEST_F(MenuNavigatorTest, TheBackKeyOnTheMainMenuOpensTheQuitConfirmationAndNoAndYesAnswerIt) {
    startOnMainMenu();
    world.input().pressKey("escape");
    frames();
    world.input().releaseKey("escape");
    EXPECT_EQ(menu().screenName, "ExitScreen");
    EXPECT_TRUE(shown("/MenuCanvas/ExitScreen"));

    // Completed after the badge was first filled, so the badge is out of date by two. That makes
    // it visible which way back to the main menu counts again: the "no" button keeps 0,
    // BackToMenuScreen() brings 2.
    completeQuests(2);
    click("/MenuCanvas/ExitScreen/Frame/Dialog/NoButton");
    EXPECT_EQ(menu().screenName, "MenuScreen");
    EXPECT_TRUE(shown("/MenuCanvas/MenuScreen"));
    EXPECT_EQ(text("/MenuCanvas/MenuScreen/Tiles/Quests/ClaimBadge/Count"), "0") << "no refresh on 'no'";
    menu().BackToMenuScreen();
    EXPECT_EQ(text("/MenuCanvas/MenuScreen/Tiles/Quests/ClaimBadge/Count"), "2");

    menu().GoToExitScreen();
    // Checked before the click, since the flag lives in a process-wide service and a value left
    // over from another test would make the next check meaningless. SetUp() resets it.
    EXPECT_FALSE(rl::AppServices::instance().quitRequested());
    click("/MenuCanvas/ExitScreen/Frame/Dialog/YesButton");
    EXPECT_TRUE(rl::AppServices::instance().quitRequested());
}

TEST_F(MenuNavigatorTest, TheInAppPopUpStaysThroughSwitchesUntilItIsClosed) {
    startOnMainMenu();
    click(std::string(kBar) + "Wallet/Cash/Plus");
    EXPECT_EQ(menu().screenName, "In-AppScreen");
    EXPECT_EQ(text(std::string(kBar) + "Title02/Text"), "IN-APP Screen");
    // An ordinary switch shows its own panel but does not hide the in-app pop-up, so both are
    // active at once.
    menu().GoToSettingScreen();
    EXPECT_TRUE(shown("/MenuCanvas/In-AppScreen"));
    EXPECT_TRUE(shown("/MenuCanvas/SettingScreen"));

    click("/MenuCanvas/In-AppScreen/Dialog/CloseButton");
    EXPECT_FALSE(shown("/MenuCanvas/In-AppScreen"));
    // Closing leads to the inventory, not to the setting panel that was opened underneath or the
    // main menu where the pop-up was asked for.
    EXPECT_EQ(menu().screenName, "InventoryScreen");
    EXPECT_TRUE(shown("/MenuCanvas/InventoryScreen"));
    EXPECT_EQ(screens().gunHeading->text, inventory->allInventoryInformation[0].inventoryTitle) << "the weapon detail is filled on return";
}

TEST_F(MenuNavigatorTest, TheMainMenuBadgeCountsAgainOneSecondLater) {
    store->setInt(StaticKey::SignUpRewards, 1);
    load();
    addStandIns();
    // Stored before the first frame, so the start-up count already sees three pending rewards.
    completeQuests(3);
    frames();
    EXPECT_EQ(text("/MenuCanvas/MenuScreen/Tiles/Quests/ClaimBadge/Count"), "3");
    // Two of the three rewards are claimed behind the menu's back: 3 - 2 = 1 is what the next
    // count has to show.
    store->setInt(StaticKey::rewardClaimedOf(0), 1);
    store->setInt(StaticKey::rewardClaimedOf(1), 1);
    // With the first frame this makes 51 frames, or 0.85 s, still short of the second count. The
    // 15 frames further down bring it to 66, or 1.1 s, just past it.
    frames(50);
    EXPECT_EQ(text("/MenuCanvas/MenuScreen/Tiles/Quests/ClaimBadge/Count"), "3");
    frames(15);
    EXPECT_EQ(text("/MenuCanvas/MenuScreen/Tiles/Quests/ClaimBadge/Count"), "1");
}

TEST_F(MenuNavigatorTest, WithoutTheOtherSubsystemsEveryButtonStillWorks) {
    store->setInt(StaticKey::SignUpRewards, 1);
    // start() places no ad recorder, so the ad requests made below find no AdsManager. The
    // fixture's ads, quests and inventory pointers stay null here and must not be used.
    start();
    menu().GoToExitScreen();
    menu()._No_ExitGame();
    menu().ShowRewardedVideCash();
    menu().ItemBuyFromInventory();
    menu().GoToMedalScreen();
    menu().GoToMenuScreen();
    // About 1.17 s, long enough for the badge's delayed second count to run as well.
    frames(70);
    EXPECT_EQ(menu().screenName, "MenuScreen");
    EXPECT_EQ(rl::DebugLog::instance().countContaining("AdsManager"), 0u) << "absent subsystems log nothing";
}

} // namespace
} // namespace ridgeline::test
