// The shipped start-up and menu scenes, loaded from the content folder the
// way the game loads them, and played from the first frame to the menu.
#include <algorithm>
#include <set>
#include <string>

#include "ContentFixture.h"
#include "audio/AudioClipFiles.h"
#include "menu/BannerAd.h"
#include "menu/Loading.h"
#include "menu/TipsOnLoading.h"
#include "menu/WalletLabel.h"
#include "platform/reflect/ContentLibrary.h"
#include "platform/ui/SpriteCatalog.h"
#include "progress/GameData.h"
#include "progress/GameEconomy.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

// Each test begins with the Startup scene loaded from the content folder; frames are left to the
// test, so the first three read the scene as it was loaded.
class StartupContentTest : public StartupTest {
protected:
    // The base set-up runs first, and the scenes must be registered before load can find Startup
    // by name.
    void SetUp() override {
        StartupTest::SetUp();
        ASSERT_GT(rl::registerContentScenes(world, RIDGELINE_CONTENT_DIR), 0);
        load("Startup");
    }
    // Returns the first match without checking that there is no second. It throws on none, so the
    // test fails with a message instead of dereferencing null.
    template <class T>
    T& only() const {
        T* t = world.findComponent<T>(true);
        if (!t) throw std::runtime_error("the scene has no such component");
        return *t;
    }
};

TEST_F(StartupContentTest, LoadingPanelIsWiredAndWaitsTwoSeconds) {
    const Loading& loading = only<Loading>();
    EXPECT_FLOAT_EQ(loading.waitForSecond, 2.0f);
    ASSERT_TRUE(loading.loadingTopImage);
    ASSERT_TRUE(loading.loadingScreenProgress);
    EXPECT_EQ(loading.loadingTopImage->fillMethod, rl::ui::ImageFill::Horizontal);
    // Read before this test plays a frame, so this is the bar's starting value from the scene.
    EXPECT_FLOAT_EQ(loading.loadingTopImage->fillAmount, 0.0f);
}

TEST_F(StartupContentTest, TipsAreAtLeastTenDistinctSentences) {
    const TipsOnLoading& tips = only<TipsOnLoading>();
    ASSERT_TRUE(tips._tip);
    const std::set<std::string> distinct(tips.Tips.begin(), tips.Tips.end());
    EXPECT_GE(distinct.size(), 10u);
    // Equal sizes mean no duplicates: twelve tips with one repeated make a set of 11 against 12
    // and fail here, even though ten distinct ones are enough above.
    EXPECT_EQ(distinct.size(), tips.Tips.size());
    for (const std::string& tip : tips.Tips) {
        EXPECT_GT(tip.size(), 20u) << tip;
        EXPECT_EQ(tip.back(), '.') << tip;
    }
}

TEST_F(StartupContentTest, BannerPromotesGamesWithPicturesAndOpenableLinks) {
    const BannerAd& banner = only<BannerAd>();
    EXPECT_NE(banner.gameObject().getComponent<rl::ui::Image>(), nullptr);
    // By name: the UI's Button header and the audio headers both declare an rl::Listener.
    EXPECT_TRUE(std::any_of(banner.gameObject().components().begin(), banner.gameObject().components().end(),
                            [](const auto& c) { return c->componentClass().name() == "Button"; }));
    ASSERT_GE(banner._gameInfo.size(), 2u);
    for (const auto& game : banner._gameInfo) {
        EXPECT_TRUE(rl::AppServices::isAcceptedUrl(game.gameLink)) << game.gameLink;
        const rl::ui::SpriteInfo* sprite = rl::ui::SpriteCatalog::instance().find(game.gameSprite);
        ASSERT_NE(sprite, nullptr) << game.gameSprite;
        // A picture 1024 wide has to be 256 high.
        EXPECT_FLOAT_EQ(sprite->size.x, 4.0f * sprite->size.y) << "banners are 4:1";
    }
}

// The small Menu scene gives the loading panel somewhere to go. The test then follows one value
// through: the cash written to the store on the first run must be the cash the label shows.
TEST_F(StartupContentTest, FirstRunPlaysThroughToTheMenuWithTheKeptAliveObjectsAndTheFirstWallet) {
    // A stand-in menu with a wallet: the real one has components of its own to test.
    canvasScene("Menu", R"({ "name": "Wallet", "components": [ { "type": "RectTransform" },
        { "type": "WalletLabel", "cashText": "Cash", "medalText": "Medals" } ],
      "children": [ { "name": "Cash", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] },
                    { "name": "Medals", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] })");
    frames();
    // The fallback of -1 can't be mistaken for the opening balance, so a 50 proves the key was
    // really written.
    EXPECT_EQ(store->getInt(StaticKey::Cash, -1), 50);
    EXPECT_NE(only<TipsOnLoading>()._tip->text, TipsOnLoading::kFirstText);
    // World time, not wall time. The loop gives up after 10 simulated seconds, so a load that
    // never finishes fails the next assertion instead of hanging the run.
    const double start = world.time().time;
    while (world.activeSceneName() != "Menu" && world.time().time - start < 10.0) frames();
    ASSERT_EQ(world.activeSceneName(), "Menu");
    // Matches the panel's two-second wait; reaching the menu sooner means the wait was cut short.
    EXPECT_GE(world.time().time - start, 2.0);
    frames();

    // By now the Startup scene has been replaced, so these instances are set only if their objects
    // outlived it.
    EXPECT_TRUE(GameData::instance);
    EXPECT_EQ(GameData::instance->allModeInformation.size(), 3u);
    EXPECT_TRUE(GameEconomy::instance);
    EXPECT_TRUE(AudioClipFiles::instance);
    EXPECT_EQ(world.findComponent<Loading>(true), nullptr) << "the loading panel went with its scene";
    const WalletLabel& wallet = only<WalletLabel>();
    ASSERT_TRUE(wallet.cashText);
    ASSERT_TRUE(wallet.medalText);
    EXPECT_EQ(wallet.cashText->text, "50");
    EXPECT_EQ(wallet.medalText->text, "5");
}

} // namespace
} // namespace ridgeline::test
