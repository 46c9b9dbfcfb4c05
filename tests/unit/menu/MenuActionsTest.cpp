// The navigator's links, rewarded videos, inventory forwarding and mission start.
#include "MenuSceneFixture.h"
#include "menu/MenuLinks.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/Log.h"
#include "inventory/InventoryInformation.h"
#include "progress/GameData.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

// Checks what the menu's buttons cause outside the menu itself: pages opened, videos requested,
// inventory changes and the start of a mission. The link builder is tested alone; the other tests
// run the real menu scene and read the results from the store, the ads object and the application
// services. Clicks are counted around many of the calls, because a handler is expected to give one
// click each time. The mission tests go on running frames until the level's scene takes over, or
// to see that it does not.
TEST(MenuLinksTest, PagesAreTheHostsWithTheirPathsAndEncodedQueries) {
    // The first host ends in a slash and the second does not, yet both pages must have a single
    // slash before the path. The name contains a space and an ampersand; left as it is, the
    // ampersand would end the id parameter.
    MenuLinks links{"https://store.example/", "https://ridgeline.example", "Ridge Line & Co"};
    EXPECT_EQ(links.appDetailsUrl("com.ridgeline.sniper"), "https://store.example/store/apps/details?id=com.ridgeline.sniper");
    EXPECT_EQ(links.developerPageUrl(), "https://store.example/store/apps/developer?id=Ridge%20Line%20%26%20Co");
    EXPECT_EQ(links.privacyPolicyUrl(), "https://ridgeline.example/privacypolicy.html");
    EXPECT_TRUE(rl::AppServices::isAcceptedUrl(links.developerPageUrl()));
}

class MenuActionsTest : public MenuSceneTest {
protected:
    // The base set-up comes first because the store is used straight after it. addStandIns() runs
    // between loading and the first frame, so the menu's first frame already has what it adds.
    void SetUp() override {
        MenuSceneTest::SetUp();
        store->setInt(StaticKey::SignUpRewards, 1);
        load();
        addStandIns();
        frames();
    }
};

TEST_F(MenuActionsTest, LinkButtonsOpenTheConfiguredPagesAfterAClick) {
    // Set after the menu has already run a frame, so the rating link has to read the identifier
    // when it is clicked.
    rl::AppServices::instance().setApplicationIdentifier("org.test.sniper");
    const MenuLinks& links = menu().links;
    ASSERT_FALSE(links.storeHost.empty()) << "the scene includes content/settings/links.json";
    const std::pair<const char*, std::string> cases[] = {
        {"RateUs", links.storeHost + "/store/apps/details?id=org.test.sniper"},
        {"MoreGames", links.developerPageUrl()},
        {"Privacy", links.privacyPolicyHost + "/privacypolicy.html"},
    };
    for (const auto& [name, url] : cases) {
        const char* button = name; // lambdas capture variables, not bindings
        EXPECT_EQ(clicksDuring([&] { click(std::string("/MenuCanvas/MenuScreen/") + button); }), 1) << button;
        EXPECT_EQ(rl::AppServices::instance().lastUrl(), url) << button;
    }
}

TEST_F(MenuActionsTest, RewardedVideosSetTheAmountAndAskForTheirReward) {
    // Neither of the two amounts expected below, so a button that sets nothing is found out.
    ads->rewardAmount = 7;
    click("/MenuCanvas/MenuScreen/FreeCash");
    EXPECT_EQ(ads->rewardAmount, 50);
    click("/MenuCanvas/MenuScreen/FreeMedals");
    EXPECT_EQ(ads->rewardAmount, 3);
    // The amount of 3 is left from the medals video; the kind of reward is what tells this request
    // apart.
    menu().ShowRewardedVideForFreeGuns();
    EXPECT_EQ(ads->rewardAmount, 3) << "a free weapon leaves the amount alone";
    EXPECT_EQ(ads->videos, (std::vector<RewardType>{RewardType::Cash, RewardType::Medal, RewardType::FreeGun}));
}

TEST_F(MenuActionsTest, InventoryButtonsForwardToTheInventoryWithAClickEach) {
    // Position 0 is owned from the first run and equipped as the primary.
    const int bought = 2;
    // The purchase below is paid in cash and checked in the primary slot, so the test stops here
    // if the catalog entry at this position is of another kind.
    ASSERT_EQ(inventory->allInventoryInformation[bought].buyingType, InventoryGame::buyingType::Cash);
    ASSERT_EQ(inventory->allInventoryInformation[bought].gunType, InventoryGame::gunType::Primary);
    const int price = inventory->allInventoryInformation[bought].inventoryPrice;
    // Ten more than the price, so a balance of exactly 10 afterwards shows that the full price was
    // taken once.
    store->setInt(StaticKey::Cash, price + 10);
    const int last = inventory->weaponCount() - 1;
    std::vector<int> browsed;
    const long clicks = clicksDuring([&] {
        // The buy and use actions take their weapon from this stored selection, so it is set
        // before each of them.
        store->setInt(StaticKey::LastWeaponSelectInInventory, bought);
        menu().ItemBuyFromInventory();
        EXPECT_EQ(store->getInt(StaticKey::Cash, -1), 10) << "bought at its price";
        EXPECT_EQ(store->getInt(StaticKey::itemBuyStatusOf(bought), 0), 1);
        EXPECT_EQ(store->getInt(StaticKey::PrimaryWeapon, -1), bought) << "a purchase is equipped";
        store->setInt(StaticKey::LastWeaponSelectInInventory, 0);
        menu().ItemUseFromInventory();
        EXPECT_EQ(store->getInt(StaticKey::PrimaryWeapon, -1), 0);
        // Starting from 0, next gives 1, previous returns to 0, and previous again wraps to the
        // last weapon.
        menu().NextInventoryWeapon();
        browsed.push_back(store->getInt(StaticKey::LastWeaponSelectInInventory, -1));
        menu().PreviousInventoryWeapon();
        browsed.push_back(store->getInt(StaticKey::LastWeaponSelectInInventory, -1));
        menu().PreviousInventoryWeapon();
        browsed.push_back(store->getInt(StaticKey::LastWeaponSelectInInventory, -1));
    });
    // One each for buying, using and going forward, and two for going back; writing to the store
    // makes no click.
    EXPECT_EQ(clicks, 5);
    EXPECT_EQ(browsed, (std::vector<int>{1, 0, last})) << "browsing wraps around";
}

TEST_F(MenuActionsTest, MissionStartWritesLevelToPlayAndLoadsTheStorysSceneBehindTheBar) {
    const std::string scene = GameData::instance->allStoryInformation[2].storySceneName;
    world.registerScene(scene, [] { return std::make_unique<EmptyScene>(); });
    store->setInt(StaticKey::LastStoryIndex, 2);
    // The stored mission index counts from zero and the level to play from one, so 4 becomes 5.
    store->setInt(StaticKey::lastMissionIndexOf(2), 4);
    // Only the increase is checked, as the menu may have shown some before this point.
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
    // The scene name is tested before the body reads the bar and label, because they belong to the
    // menu and are gone after the switch. Twenty frames is the limit if the switch never comes.
    for (int i = 0; i < 20 && world.activeSceneName() != scene; ++i) {
        EXPECT_GE(bar.fillAmount, lastFill);
        lastFill = bar.fillAmount;
        // Needs a frame with the bar partly filled and the label past zero, such as a fill of 0.5
        // with "49 %"; a jump from empty to full would not count.
        sawProgress |= lastFill > 0.0f && lastFill < 1.0f && label.text != "0 %";
        frames();
    }
    EXPECT_EQ(world.activeSceneName(), scene);
    EXPECT_TRUE(sawProgress) << "the bar and label moved while the scene loaded";
}

TEST_F(MenuActionsTest, AMissingLevelSceneOnlyLogsAndTheLoadingPanelStays) {
    // No scene is registered for this story, so the load has nothing to build.
    store->setInt(StaticKey::LastStoryIndex, 1);
    menu().GamePlayButtonClicked();
    frames(5);
    EXPECT_EQ(world.activeSceneName(), "Menu");
    EXPECT_EQ(menu().screenName, "LoadingScreen");
    // The level is written even though the load fails. No mission index was stored for this story,
    // so it counts as 0 and gives level 1.
    EXPECT_EQ(store->getInt(StaticKey::LevelToPlay, -1), 1);
    EXPECT_GE(rl::DebugLog::instance().countContaining(GameData::instance->allStoryInformation[1].storySceneName), 1u);
}

} // namespace
} // namespace ridgeline::test
