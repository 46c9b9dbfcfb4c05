// The second network's controller: its flags, its reloads and its log lines.
#include "AdsFixture.h"

namespace ridgeline::test {
namespace {

// Checks how the second network's controller turns SDK callbacks into its two loaded flags, its
// reloads and its log lines. Tests set the SDK to succeed or fail, trigger loads and shows through
// the facade or the controller, and end ads through the presenter. Callbacks arrive on later
// frames, so flags and log counts are read after frames() or settle(). Log counts add up over a
// test unless the log is cleared.
TEST_F(AdsTest, AFailedInitializationIsLoggedOnceAndTheFirstNetworkServesInstead) {
    ads().second().settings().initSucceeds = false;
    startWithConsent();
    EXPECT_EQ(logged("Init Failed: ["), 1u);
    EXPECT_EQ(logged("Load Success"), 0u);
    EXPECT_FALSE(second().interstitialLoaded);
    EXPECT_FALSE(second().rewardedVideoLoaded);

    store().setInt(StaticKey::InterstitialAdCount, 2); // the second network's turn
    facade().ShowInterstitialAd();
    frames(1);
    // The second network has nothing loaded, so the facade falls back to the first and asks the
    // second to load. That request is what produces the NotInitialized line below.
    EXPECT_EQ(onScreen(), "first");
    closeEarly(); // the game, and with it the SDKs' callbacks, stand still under the ad
    EXPECT_EQ(logged("Load Failed: [NotInitialized:Interstitial_Test]"), 1u);
    EXPECT_FALSE(second().interstitialLoaded);
}

TEST_F(AdsTest, TheInterstitialPlacementReloadsAfterEveryEnding) {
    startWithConsent();
    EXPECT_EQ(logged("Load Success: Interstitial_Test"), 1u);
    for (const rl::AdEnding ending : {rl::AdEnding::ClosedEarly, rl::AdEnding::WatchedToEnd, rl::AdEnding::Undetermined}) {
        SCOPED_TRACE(rl::adEnumName(ending));
        ASSERT_TRUE(second().interstitialLoaded);
        // Calling the controller directly bypasses the facade's counter, so the second network
        // serves in each round.
        second().ShowInterstitial();
        frames(1);
        ASSERT_EQ(onScreen(), "second");
        ads().presenter().finish(ending);
        frames(1);
        EXPECT_EQ(logged("OnAdShowStart: Interstitial_Test"), 1u);
        // The expected name follows the ending: ClosedEarly gives Skipped, WatchedToEnd gives
        // Completed, and Undetermined gives Unknown.
        EXPECT_EQ(logged("OnAdShowComplete: [" + rl::adEnumName(ending == rl::AdEnding::ClosedEarly ? rl::ShowCompletionState::Skipped
                                                 : ending == rl::AdEnding::WatchedToEnd ? rl::ShowCompletionState::Completed
                                                                                        : rl::ShowCompletionState::Unknown) +
                         "] Interstitial_Test"),
                  1u);
        // One frame is enough for the completion to lower the flag but too short for the new load
        // to answer; settle() then brings it in.
        EXPECT_FALSE(second().interstitialLoaded);
        settle();
        EXPECT_TRUE(second().interstitialLoaded);
        // The log is emptied so that each round can expect a count of 1; without this the second
        // round would find 2 start lines.
        rl::DebugLog::instance().clear();
    }
}

TEST_F(AdsTest, LoadAndShowFailuresAreLoggedAndChangeNoFlag) {
    // Fill is switched off before start-up, so the rewarded placement fails its very first load
    // while the interstitial loads as usual.
    ads().second().settings().setFill(rl::PlacementKind::Rewarded, false);
    startWithConsent();
    EXPECT_EQ(logged("Load Failed: [NoFill:Rewarded_Test] "), 1u);
    EXPECT_FALSE(second().rewardedVideoLoaded);
    EXPECT_TRUE(second().interstitialLoaded);

    ads().second().settings().showFails = true;
    second().ShowInterstitial();
    settle();
    EXPECT_EQ(logged("OnAdShowFailure: [VideoPlayerError:Interstitial_Test]"), 1u);
    // A failed show brings no completion, and completion is what lowers this flag, so it stays up.
    EXPECT_TRUE(second().interstitialLoaded);
    EXPECT_EQ(onScreen(), "none");
}

TEST_F(AdsTest, CallbacksForAnotherPlacementOnlyWriteTheirLogLine) {
    startWithConsent();
    // Both flags are set opposite to what a matching callback would leave: a matched load would
    // raise the first, and a matched completion would lower the second and pay medals.
    second().interstitialLoaded = false;
    second().rewardedVideoLoaded = true;
    store().setInt(StaticKey::Medal, 0);
    facade().currentRewardType = AdsManager::RewardType::Medal;
    second().OnAdLoaded("interstitial_test"); // comparisons are case-sensitive
    second().OnAdShowComplete("Banner_Other", rl::ShowCompletionState::Completed);
    // The trailing space makes this a different placement id, so even a completed show pays
    // nothing.
    second().OnAdShowComplete("Rewarded_Test ", rl::ShowCompletionState::Completed);
    settle();
    EXPECT_EQ(logged("Load Success: interstitial_test"), 1u);
    EXPECT_EQ(logged("OnAdShowComplete: [Completed] Banner_Other"), 1u);
    EXPECT_FALSE(second().interstitialLoaded);
    EXPECT_TRUE(second().rewardedVideoLoaded);
    EXPECT_EQ(storedInt(StaticKey::Medal), 0);
    EXPECT_EQ(logged("Load Success"), 3u); // the two start-up loads and the line above: nothing reloaded
}

TEST_F(AdsTest, TheSecondNetworkStartsWithTheGameIdInLiveMode) {
    startWithConsent();
    EXPECT_EQ(ads().second().gameId(), "1234567");
    EXPECT_FALSE(ads().second().testMode());
}

} // namespace
} // namespace ridgeline::test
