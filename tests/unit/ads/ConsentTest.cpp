// The consent gate of the start-up scene and the facade's lifetime.
#include "AdsFixture.h"
#include "ads/AdController.h"
#include "platform/engine/AppServices.h"

namespace ridgeline::test {
namespace {

// Drives the start-up scene through the ad facade and checks that accepting the policy gates the
// clock, the visible screen and both ad networks. A test loads a scene, steps a frame so that
// start-up code runs, acts on the facade, and lets settle() bring in pending SDK answers before it
// reads the controllers. The stored AcceptPolicy key decides the path at launch, so it has to be
// written before load(). The later tests cover the facade's life across scene loads and what a
// screen's AdController does with and without a facade.
TEST_F(AdsTest, FirstLaunchHoldsTheClockBehindTheConsentScreenUntilAccepted) {
    scene("Startup", startupScene());
    load("Startup");
    frames(1);
    EXPECT_EQ(world().timeScale(), 0.0f);
    EXPECT_TRUE(world().find("Canvas")->findChild("Consent")->activeSelf());
    EXPECT_FALSE(world().find("Canvas")->findChild("Loading")->activeSelf());

    // No network is started, and no ad asked for, however long the player waits.
    frames(120);
    facade().ShowInterstitialAd(); // a request that slips through changes the cycle only
    frames(20);
    EXPECT_FALSE(ads().first().initialized());
    EXPECT_FALSE(ads().second().initialized());
    EXPECT_FALSE(ads().presenter().blocksGame());
    EXPECT_FALSE(store().hasKey(StaticKey::AcceptPolicy));

    facade().AcceptPolicy();
    // The key, the clock and the two screens change inside the AcceptPolicy() call, so they are
    // checked with no frame stepped. The networks answer later and are read only after settle().
    EXPECT_EQ(storedInt(StaticKey::AcceptPolicy), 1);
    EXPECT_EQ(world().timeScale(), 1.0f);
    EXPECT_FALSE(world().find("Canvas")->findChild("Consent")->activeSelf());
    EXPECT_TRUE(world().find("Canvas")->findChild("Loading")->activeSelf());
    settle();
    EXPECT_TRUE(ads().first().initialized());
    EXPECT_TRUE(ads().second().initialized());
    EXPECT_TRUE(first().IsInterstitialAvalibal());
    EXPECT_TRUE(second().rewardedVideoLoaded);
}

TEST_F(AdsTest, ALaunchAfterConsentGoesStraightToTheLoadingScreen) {
    store().setInt(StaticKey::AcceptPolicy, 7); // any non-zero value counts
    scene("Startup", startupScene());
    load("Startup");
    frames(1);
    EXPECT_EQ(world().timeScale(), 1.0f);
    EXPECT_FALSE(world().find("Canvas")->findChild("Consent")->activeSelf());
    EXPECT_TRUE(world().find("Canvas")->findChild("Loading")->activeSelf());
    settle();
    EXPECT_TRUE(ads().first().initialized());
    EXPECT_TRUE(first().IsRewardedVideoLoaded());
    EXPECT_TRUE(second().interstitialLoaded);
    // Started once a launch: a second start is refused with a log line.
    facade().SetUpAdvertisment();
    EXPECT_EQ(logged("already started"), 1u);
}

TEST_F(AdsTest, ThePrivacyButtonOpensThePolicyPageOnTheConfiguredHost) {
    // The address is read back from the services object, so recording is switched on before the
    // button asks for a page.
    rl::AppServices::instance().setRecordingOnly(true);
    scene("Startup", startupScene());
    load("Startup");
    frames(1);
    facade().PrivacyPolicy();
    EXPECT_EQ(rl::AppServices::instance().lastUrl(), "https://privacy.example.org/privacypolicy.html");
}

TEST_F(AdsTest, TheFacadeSurvivesSceneLoadsAndACopyDestroysItsOwnObject) {
    startWithConsent();
    AdsManager* original = &facade();
    // The second scene brings the start-up objects again, which makes the copy; MenuOnly is there
    // to prove that the new scene really loaded.
    scene("Menu", startupScene(R"({ "name": "MenuOnly" })"));
    load("Menu");
    frames(2);
    EXPECT_EQ(AdsManager::instance.get(), original);
    EXPECT_NE(world().find("MenuOnly"), nullptr);
    // The copy's object went, with its controllers; the original still serves.
    int facades = 0;
    for (rl::GameObject* root : world().roots()) facades += root->getComponentsInChildren<AdsManager>(true).size();
    EXPECT_EQ(facades, 1);
    EXPECT_TRUE(first().IsInterstitialAvalibal());
    facade().ShowInterstitialAd();
    frames(1);
    EXPECT_EQ(onScreen(), "first");
}

TEST_F(AdsTest, TheMediumRectangleFollowsTheScreenThatCarriesAnAdController) {
    startWithConsent(R"({ "name": "PauseScreen", "active": false, "components": [ { "type": "AdController" } ] })");
    rl::GameObject* screen = nullptr;
    // The screen is still inactive here, so it is picked from the roots by name. The assert after
    // the loop stops the test before a null pointer is used.
    for (rl::GameObject* root : world().roots()) {
        if (root->name() == "PauseScreen") screen = root;
    }
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(ads().presenter().overlayVisible(rl::AdNetwork::First, rl::AdFormat::MediumRectangle));
    screen->setActive(true);
    frames(1);
    EXPECT_TRUE(ads().presenter().overlayVisible(rl::AdNetwork::First, rl::AdFormat::MediumRectangle));
    screen->setActive(false);
    frames(1);
    EXPECT_FALSE(ads().presenter().overlayVisible(rl::AdNetwork::First, rl::AdFormat::MediumRectangle));
}

TEST_F(AdsTest, AnAdControllerWithoutAFacadeOnlyLogs) {
    scene("Bare", R"({ "objects": [ { "name": "Screen", "components": [ { "type": "AdController" } ] } ] })");
    load("Bare");
    world().find("Screen")->setActive(false);
    frames(1);
    // One line comes from the screen being enabled as the scene loads and one from it being
    // switched off, which makes 2.
    EXPECT_EQ(logged("AdController: no ad facade yet"), 2u);
}

} // namespace
} // namespace ridgeline::test
