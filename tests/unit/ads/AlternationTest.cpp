// Which network serves an interstitial or a rewarded video: two requests out
// of three go to the first network, the third to the second, each with the
// other as fallback; the stored counters carry the cycle across launches.
#include <optional>

#include "AdsFixture.h"

namespace ridgeline::test {
namespace {

enum class Kind { Interstitial, Rewarded };

struct Readiness {
    bool first;  // the first network holds an ad it can show
    bool second; // the second network's placement is loaded
};

class AlternationTest : public AdsTest {
protected:
    // Starts with the given readiness of `kind` on each network; the other kind stays filled.
    void startWith(Kind kind, Readiness ready) {
        ads().first().settings().setFill(kind == Kind::Interstitial ? rl::AdFormat::Interstitial : rl::AdFormat::Rewarded,
                                       ready.first);
        ads().second().settings().setFill(kind == Kind::Interstitial ? rl::PlacementKind::Interstitial
                                                                   : rl::PlacementKind::Rewarded,
                                        ready.second);
        startWithConsent();
        // From here on every load succeeds, so a load the facade asks for shows up as readiness.
        ads().first().settings().fill.fill(true);
        ads().second().settings().fill.fill(true);
    }
    void request(Kind kind) {
        if (kind == Kind::Interstitial) {
            facade().ShowInterstitialAd();
        } else {
            facade().ShowRewardedVideoAd(AdsManager::RewardType::Free);
        }
        frames(1);
    }
    static std::string_view counterKey(Kind kind) {
        return kind == Kind::Interstitial ? StaticKey::InterstitialAdCount : StaticKey::RewardedVideoAdCount;
    }
    bool firstReady(Kind kind) const {
        return kind == Kind::Interstitial ? first().IsInterstitialAvalibal() : first().IsRewardedVideoLoaded();
    }
    bool secondLoaded(Kind kind) const {
        return kind == Kind::Interstitial ? second().interstitialLoaded : second().rewardedVideoLoaded;
    }
};

TEST_F(AlternationTest, EachRequestPicksItsNetworkByTheStoredCounter) {
    struct Case {
        Kind kind;
        std::optional<int> stored; // nullopt: a fresh store
        Readiness ready;
        int counterAfter;
        const char* shown;     // which network put an ad on screen
        bool firstAskedToLoad; // a new load was asked of the unready primary/fallback
        bool secondAskedToLoad;
    };
    const Case cases[] = {
        {Kind::Interstitial, std::nullopt, {true, true}, 1, "first", false, false},
        {Kind::Interstitial, 1, {true, true}, 2, "first", false, false},
        {Kind::Interstitial, 2, {true, true}, 0, "second", false, false},
        // The first network not ready: it loads anew and the second is asked to show.
        {Kind::Interstitial, 0, {false, true}, 1, "second", true, false},
        // The second not loaded: it loads, and the first shows if it can.
        {Kind::Interstitial, 2, {true, false}, 0, "first", false, true},
        // Nothing anywhere: the counter moves on all the same and nobody sees an ad.
        {Kind::Interstitial, 0, {false, false}, 1, "none", true, false},
        {Kind::Interstitial, 2, {false, false}, 0, "none", false, true},
        // A counter past the cycle counts as its last step.
        {Kind::Interstitial, 5, {true, true}, 0, "second", false, false},
        {Kind::Rewarded, std::nullopt, {true, true}, 1, "first", false, false},
        {Kind::Rewarded, 2, {true, true}, 0, "second", false, false},
        {Kind::Rewarded, 1, {false, true}, 2, "second", true, false},
        {Kind::Rewarded, 2, {true, false}, 0, "first", false, true},
        {Kind::Rewarded, 2, {false, false}, 0, "none", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.kind == Kind::Interstitial ? "interstitial" : "rewarded") << " stored "
                                        << (c.stored ? std::to_string(*c.stored) : "none") << " ready " << c.ready.first
                                        << "/" << c.ready.second);
        relaunch(Store::Fresh);
        if (c.stored) store().setInt(counterKey(c.kind), *c.stored);
        startWith(c.kind, c.ready);
        ASSERT_EQ(firstReady(c.kind), c.ready.first);
        ASSERT_EQ(secondLoaded(c.kind), c.ready.second);

        request(c.kind);
        EXPECT_EQ(storedInt(counterKey(c.kind)), c.counterAfter);
        EXPECT_EQ(onScreen(), c.shown);
        if (onScreen() != "none") closeEarly();
        settle();
        if (c.firstAskedToLoad) {
            EXPECT_TRUE(firstReady(c.kind)) << "the first network was not asked to load";
        }
        if (c.secondAskedToLoad) {
            EXPECT_TRUE(secondLoaded(c.kind)) << "the second network was not asked to load";
        }
        // The other kind's cycle never moves.
        EXPECT_FALSE(store().hasKey(counterKey(c.kind == Kind::Interstitial ? Kind::Rewarded : Kind::Interstitial)));
    }
}

// Whole cycles, as a player meets them: ready ads everywhere, each one
// watched, the networks loading again where the controllers do.
TEST_F(AlternationTest, AFreshStoreServesFirstFirstSecondAndARelaunchContinuesTheCycle) {
    // `count` interstitial requests, each watched; which network served each.
    auto serve = [this](int count) {
        std::string served;
        for (int i = 0; i < count; ++i) {
            if (!first().IsInterstitialAvalibal()) {
                first().RequestAndLoadInterstitialAd();
                settle();
            }
            facade().ShowInterstitialAd();
            frames(1);
            served += onScreen() + " ";
            watchToEnd();
        }
        return served;
    };
    startWithConsent();
    EXPECT_EQ(serve(6), "first first second first first second ");
    EXPECT_EQ(storedInt(StaticKey::InterstitialAdCount), 0);
    EXPECT_FALSE(store().hasKey(StaticKey::RewardedVideoAdCount));

    // A relaunch with the counter stored at 1: first, then second.
    store().setInt(StaticKey::InterstitialAdCount, 1);
    relaunch();
    startWithConsent();
    EXPECT_EQ(serve(2), "first second ");
}

TEST_F(AlternationTest, AnAdRequestedWhileAnotherIsOnScreenIsNotStacked) {
    startWithConsent();
    facade().ShowInterstitialAd();
    frames(1);
    ASSERT_EQ(onScreen(), "first");
    const rl::FullScreenShow* before = ads().presenter().onScreen();
    const std::string source = before->source;
    facade().ShowRewardedVideoAd(AdsManager::RewardType::Cash);
    frames(1);
    EXPECT_EQ(ads().presenter().onScreen()->source, source);
    EXPECT_EQ(ads().presenter().shownCount(rl::AdNetwork::First, rl::AdFormat::Rewarded), 0);
}

} // namespace
} // namespace ridgeline::test
