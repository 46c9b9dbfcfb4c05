// The first network's controller: what it loads, holds and shows.
#include "AdsFixture.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/AdUnitSdk.h"

namespace ridgeline::test {
namespace {

// Exercises the first network's controller: its start-up loads, the views and ads it holds, its
// scene listeners, failed loads, the app-open time limit and callbacks that arrive after it is
// destroyed. A test sets fill, latency or reward in the SDK's settings, starts the game or calls
// the controller, then uses settle() to let the answers arrive. Settings must be changed before
// the load or show they are meant to affect. What is held is read from the controller, and what is
// on screen from the presenter, which this helper asks about overlays.
bool visible(const rl::AdSystem& ads, rl::AdFormat format) {
    return ads.presenter().overlayVisible(rl::AdNetwork::First, format);
}

TEST_F(AdsTest, AfterInitializationEveryFormatLoadsOnceWithTheOneKeyword) {
    startWithConsent();
    EXPECT_TRUE(first().bannerView && first().bannerView->isLoaded());
    EXPECT_TRUE(first().mediumRectangle && first().mediumRectangle->isLoaded());
    EXPECT_TRUE(first().IsInterstitialAvalibal());
    EXPECT_TRUE(first().IsRewardedVideoLoaded());
    EXPECT_TRUE(first().IsAppOpenAdAvailable());
    EXPECT_EQ(first().bannerView->rect(), rl::placeOnScreen(rl::AdSize::banner(), rl::AdPosition::TopRight));
    EXPECT_EQ(first().mediumRectangle->size(), rl::AdSize::mediumRectangle());
    EXPECT_EQ(first().mediumRectangle->position(), rl::AdPosition::BottomRight);
    // The whole list is compared, so a second keyword in the latest request would fail the test as
    // surely as a missing one.
    EXPECT_EQ(ads().first().lastRequest().keywords(), std::vector<std::string>{"sniper"});
    // Nothing reloads by itself once shown.
    first().ShowInterstitialAd();
    frames(1);
    watchToEnd();
    EXPECT_FALSE(first().IsInterstitialAvalibal());
    settle();
    EXPECT_FALSE(first().IsInterstitialAvalibal());
}

TEST_F(AdsTest, BannerShowsOnlyOnceItsViewExistsAndTheMediumRectangleHidesOneTime) {
    // The key is written by hand and a single frame stepped, in place of startWithConsent(), to
    // stop at the point where initialization has begun and no banner view exists.
    store().setInt(StaticKey::AcceptPolicy, 1);
    scene("Startup", startupScene());
    load("Startup");
    frames(1);
    facade().ShowBannerAd(); // the view is not created yet
    settle();
    // The early request was dropped and not remembered: the view exists by now, yet it stays
    // hidden until the banner is asked for again.
    EXPECT_FALSE(visible(ads(), rl::AdFormat::Banner));
    facade().ShowBannerAd();
    EXPECT_TRUE(visible(ads(), rl::AdFormat::Banner));
    facade().HideBannerAd();
    EXPECT_FALSE(visible(ads(), rl::AdFormat::Banner));

    facade().ShowMediumRectangleAd();
    EXPECT_TRUE(visible(ads(), rl::AdFormat::MediumRectangle));
    // This hide works once: the call leaves OneTime false, and with the flag false the same call
    // further down changes nothing.
    first().HideMediumRectangleAdOneTime();
    EXPECT_FALSE(visible(ads(), rl::AdFormat::MediumRectangle));
    EXPECT_FALSE(first().OneTime);
    facade().ShowMediumRectangleAd();
    first().HideMediumRectangleAdOneTime(); // spent: the rectangle stays
    EXPECT_TRUE(visible(ads(), rl::AdFormat::MediumRectangle));
}

TEST_F(AdsTest, LoadedEventsFireTheirSceneListeners) {
    // A listener on the wallet: each banner load pays 1 medal, each closed interstitial 1 cash.
    scene("Startup", startupScene());
    store().setInt(StaticKey::AcceptPolicy, 1);
    load("Startup");
    // Listeners go in after load(), which creates the controller, and before settle(), which
    // delivers the banner load. Added any later, they would miss that load and the medal would
    // stay unpaid.
    rl::GameObject* wallet = world().find("GameEconomy");
    first().BannerOnAdLoadedEvent.push_back({wallet, "GameEconomy.AddMedal", "1"});
    first().InterstitialOnAdClosedEvent.push_back({wallet, "GameEconomy.AddCash", "1"});
    settle();
    EXPECT_EQ(storedInt(StaticKey::Medal), 1);
    first().ShowInterstitialAd();
    frames(1);
    closeEarly();
    EXPECT_EQ(storedInt(StaticKey::Cash), 1);
}

TEST_F(AdsTest, AFailedInterstitialLoadAfterTheOldOneWasDestroyedLeavesNothingToShow) {
    startWithConsent();
    ASSERT_TRUE(first().IsInterstitialAvalibal());
    // Fill is turned off only after start-up, so the first interstitial is held and just the next
    // request fails.
    ads().first().settings().setFill(rl::AdFormat::Interstitial, false);
    first().RequestAndLoadInterstitialAd();
    EXPECT_FALSE(first().IsInterstitialAvalibal()); // the old one is gone at once
    settle();
    EXPECT_FALSE(first().IsInterstitialAvalibal());
    first().ShowInterstitialAd();
    frames(1);
    EXPECT_EQ(onScreen(), "none");
}

TEST_F(AdsTest, AFailedRewardedLoadKeepsTheVideoHeldBefore) {
    startWithConsent();
    // The handle is kept to compare identity: the same video must still be held, not merely some
    // loaded one. This differs from the interstitial, whose old ad is dropped as soon as a new one
    // is requested.
    auto held = first().rewardedAd;
    ads().first().settings().setFill(rl::AdFormat::Rewarded, false);
    first().RequestAndLoadRewardedAd();
    settle();
    EXPECT_EQ(first().rewardedAd, held);
    EXPECT_TRUE(first().IsRewardedVideoLoaded());
}

TEST_F(AdsTest, TheNetworksRewardIsIgnoredAndEachReportPaysOnce) {
    // 999 is far from the facade's own amount, so using the network's figure would show at once in
    // the stored cash. Expected is 0 + 50 = 50, paid a single time.
    ads().first().settings().reward = {"gems", 999.0};
    startWithConsent();
    store().setInt(StaticKey::Cash, 0);
    facade().rewardAmount = 50;
    facade().ShowRewardedVideoAd(AdsManager::RewardType::Cash);
    frames(1);
    ASSERT_EQ(onScreen(), "first");
    watchToEnd();
    EXPECT_EQ(storedInt(StaticKey::Cash), 50);
}

TEST_F(AdsTest, TheAppOpenAdShowsOnReturnToTheForegroundForFourHoursOnly) {
    startWithConsent();
    ASSERT_TRUE(first().IsAppOpenAdAvailable());
    ads().first().appStateNotifier().report(rl::ApplicationState::Background);
    settle();
    EXPECT_EQ(onScreen(), "none");
    EXPECT_EQ(first().appState(), rl::ApplicationState::Background);
    // At 3.9 hours the ad is still under its limit and shows. The second half uses exactly 4.0
    // hours and finds it expired, so the limit itself already counts as too old.
    ads().clock().shiftForward(rl::LocalClock::Hours(3.9));
    ads().first().appStateNotifier().report(rl::ApplicationState::Foreground);
    settle();
    ASSERT_NE(ads().presenter().onScreen(), nullptr);
    EXPECT_EQ(ads().presenter().onScreen()->format, rl::AdFormat::AppOpen);
    closeEarly();

    // A fresh run: the ad loaded, then 4 hours pass before the player comes back.
    relaunch(Store::Kept);
    // The new launch loads a new app-open ad, and its age counts from that load, not from the
    // clock shift made above.
    startWithConsent();
    ads().clock().shiftForward(rl::LocalClock::Hours(4.0));
    EXPECT_FALSE(first().IsAppOpenAdAvailable());
    ads().first().appStateNotifier().report(rl::ApplicationState::Background);
    ads().first().appStateNotifier().report(rl::ApplicationState::Foreground);
    settle();
    EXPECT_EQ(onScreen(), "none");
    // The count starts over with the relaunch, so the ad shown in the first half is not in it.
    EXPECT_EQ(ads().presenter().shownCount(rl::AdNetwork::First, rl::AdFormat::AppOpen), 0);
    // The expired ad object is still held, so a non-null pointer does not mean the ad can be
    // shown; IsAppOpenAdAvailable() also weighs its age.
    EXPECT_TRUE(first().appOpenAd != nullptr); // nothing was loaded in its place
}

TEST_F(AdsTest, AReturnToTheForegroundBeforeInitializationHasFinishedDoesNothing) {
    store().setInt(StaticKey::AcceptPolicy, 1);
    scene("Startup", startupScene());
    load("Startup");
    frames(1); // initialization under way
    ads().first().appStateNotifier().report(rl::ApplicationState::Background);
    ads().first().appStateNotifier().report(rl::ApplicationState::Foreground);
    frames(1);
    settle();
    // The early return to the foreground is not saved up: the ad that arrives during settle() is
    // held, not shown.
    EXPECT_EQ(ads().presenter().shownCount(rl::AdNetwork::First, rl::AdFormat::AppOpen), 0);
    EXPECT_TRUE(first().IsAppOpenAdAvailable()); // loaded afterwards, as usual
}

TEST_F(AdsTest, CallbacksForAControllerThatIsGoneAreDropped) {
    // Six frames of latency leave room to destroy the facade while the initialization answer is
    // still pending. With a short latency the answer could come first and the test would prove
    // nothing.
    ads().first().settings().latencyFrames = 6;
    store().setInt(StaticKey::AcceptPolicy, 1);
    scene("Startup", startupScene());
    scene("Other", R"({ "objects": [ { "name": "Other" } ] })");
    load("Startup");
    frames(1); // initialization asked for, its answer on the way
    rl::destroy(facade().gameObject());
    frames(1);
    EXPECT_FALSE(AdsManager::instance);
    settle();
    // The SDK did finish, so its answer was delivered with no controller left to receive it, and
    // no banner came of it.
    EXPECT_TRUE(ads().first().initialized());
    EXPECT_EQ(ads().presenter().shownCount(rl::AdNetwork::First, rl::AdFormat::Banner), 0);
    // The app-state subscription is a second way back to the destroyed controller, so it is tried
    // separately.
    ads().first().appStateNotifier().report(rl::ApplicationState::Foreground);
    settle();
    EXPECT_FALSE(ads().presenter().blocksGame());
}

} // namespace
} // namespace ridgeline::test
