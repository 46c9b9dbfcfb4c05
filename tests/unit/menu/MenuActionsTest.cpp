// The navigator's links, rewarded videos, inventory forwarding and mission start.
#include "MenuSceneFixture.h"
#include "menu/MenuLinks.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/Log.h"
#include "progress/GameData.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

TEST(MenuLinksTest, PagesAreTheHostsWithTheirPathsAndEncodedQueries) {
    MenuLinks links{"https://store.example/", "https://ridgeline.example", "Ridge Line & Co"};
    EXPECT_EQ(links.appDetailsUrl("com.ridgeline.sniper"), "https://store.example/store/apps/details?id=com.ridgeline.sniper");
    EXPECT_EQ(links.developerPageUrl(), "https://store.example/store/apps/developer?id=Ridge%20Line%20%26%20Co");
    EXPECT_EQ(links.privacyPolicyUrl(), "https://ridgeline.example/privacypolicy.html");
    EXPECT_TRUE(rl::AppServices::isAcceptedUrl(links.developerPageUrl()));
}

class MenuActionsTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        store->setInt(StaticKey::SignUpRewards, 1);
        load();
        addStandIns();
        frames();
    }
};

TEST_F(MenuActionsTest, LinkButtonsOpenTheConfiguredPagesAfterAClick) {
    rl::AppServices::instance().setApplicationIdentifier("org.test.sniper");
    const MenuLinks& links = menu().links;
    ASSERT_FALSE(links.storeHost.empty()) << "the scene includes content/settings/links.json";
    const std::pair<const char*, std::string> cases[] = {
        {"RateUs", links.storeHost + "/store/apps/details?id=org.test.sniper"},
        {"MoreGames", links.developerPageUrl()},
        {"Privacy", links.privacyPolicyHost + "/privacypolicy.html"},
    };
    for (const auto& [button, url] : cases) {
        EXPECT_EQ(clicksDuring([&] { click(std::string("/MenuCanvas/MenuScreen/") + button); }), 1) << button;
        EXPECT_EQ(rl::AppServices::instance().lastUrl(), url) << button;
    }
}

TEST_F(MenuActionsTest, RewardedVideosSetTheAmountAndAskForTheirReward) {
    ads->rewardAmount = 7;
    click("/MenuCanvas/MenuScreen/FreeCash");
    EXPECT_EQ(ads->rewardAmount, 50);
    click("/MenuCanvas/MenuScreen/FreeMedals");
    EXPECT_EQ(ads->rewardAmount, 3);
    menu().ShowRewardedVideForFreeGuns();
    EXPECT_EQ(ads->rewardAmount, 3) << "a free weapon leaves the amount alone";
    EXPECT_EQ(ads->videos, (std::vector<RewardType>{RewardType::Cash, RewardType::Medal, RewardType::FreeGun}));
}

TEST_F(MenuActionsTest, InventoryButtonsForwardToTheInventoryWithAClickEach) {
    inventory->calls.clear();
    const long clicks = clicksDuring([&] {
        menu().ItemBuyFromInventory();
        menu().ItemUseFromInventory();
        menu().NextInventoryWeapon();
        menu().PreviousInventoryWeapon();
    });
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(inventory->calls, (std::vector<std::string>{"buy", "use", "next", "previous"}));
}

TEST_F(MenuActionsTest, MissionStartWritesLevelToPlayAndLoadsTheStorysSceneBehindTheBar) {
    const std::string scene = GameData::instance->allStoryInformation[2].storySceneName;
    world.registerScene(scene, [] { return std::make_unique<EmptyScene>(); });
    store->setInt(StaticKey::LastStoryIndex, 2);
    store->setInt(StaticKey::lastMissionIndexOf(2), 4);
    const int interstitials = ads->interstitials;
    EXPECT_EQ(clicksDuring([&] { menu().GamePlayButtonClicked(); }), 1);
    EXPECT_EQ(ads->interstitials, interstitials + 1);
    EXPECT_EQ(store->getInt(StaticKey::LevelToPlay, -1), 5);
    EXPECT_TRUE(shown("/MenuCanvas/LoadingScreen"));
    EXPECT_FALSE(shown("/MenuCanvas/MenuScreen"));
    EXPECT_EQ(text("/MenuCanvas/TopBar/Title02/Text"), "LOADING Screen");

    const rl::ui::Image& bar = *menu().loadingTopImage;
    const rl::ui::Text& label = *menu().loadingScreenProgress;
    float lastFill = 0.0f;
    bool sawProgress = false;
    for (int i = 0; i < 20 && world.activeSceneName() != scene; ++i) {
        EXPECT_GE(bar.fillAmount, lastFill);
        lastFill = bar.fillAmount;
        sawProgress |= lastFill > 0.0f && lastFill < 1.0f && label.text != "0 %";
        frames();
    }
    EXPECT_EQ(world.activeSceneName(), scene);
    EXPECT_TRUE(sawProgress) << "the bar and label moved while the scene loaded";
}

TEST_F(MenuActionsTest, AMissingLevelSceneOnlyLogsAndTheLoadingPanelStays) {
    store->setInt(StaticKey::LastStoryIndex, 1);
    menu().GamePlayButtonClicked();
    frames(5);
    EXPECT_EQ(world.activeSceneName(), "Menu");
    EXPECT_EQ(menu().screenName, "LoadingScreen");
    EXPECT_EQ(store->getInt(StaticKey::LevelToPlay, -1), 1);
    EXPECT_GE(rl::DebugLog::instance().countContaining(GameData::instance->allStoryInformation[1].storySceneName), 1u);
}

} // namespace
} // namespace ridgeline::test
