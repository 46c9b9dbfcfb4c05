// The first network's SDK: loads after a latency in frames, fill failures with
// named errors, callbacks only on the main loop, app-open expiry, rewards.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdFixture.h"

namespace rl::test {
namespace {

// Holds the latest ad of each format in a member, so that a test can go on showing, closing or
// destroying it after the load callback has returned.
class AdUnitSdkTest : public AdTest {
protected:
    // Starts a load of `format` and records its outcome: "loaded" or the error's name.
    void load(AdFormat format, const std::string& unit = "unit-1") {
        // The error is read only when ok is false, so every failed load has to come with one.
        auto record = [this](bool ok, const std::optional<AdError>& error) {
            outcome = ok ? "loaded" : adEnumName(error->code);
            onMain = std::this_thread::get_id() == mainThread;
        };
        switch (format) {
        case AdFormat::Banner:
        case AdFormat::MediumRectangle:
            // Banner formats exist as a view before they load and report through handlers, while
            // the full-screen formats below hand over a finished ad in the load callback.
            view = first.createBannerView(unit, format == AdFormat::Banner ? AdSize::banner() : AdSize::mediumRectangle(),
                                          AdPosition::TopRight);
            // The handlers take record by copy because it is a local of load(), which has returned
            // by the time the answer comes some frames later.
            view->addLoadedHandler([record] { record(true, std::nullopt); });
            view->addLoadFailedHandler([record](const AdError& e) { record(false, e); });
            view->load(request);
            break;
        case AdFormat::Interstitial:
            first.loadInterstitial(unit, request, [this, record](auto ad, const auto& error) {
                // A failed load passes null, which also replaces an ad left over from an earlier
                // load.
                interstitial = ad;
                record(ad != nullptr, error);
            });
            break;
        case AdFormat::Rewarded:
            first.loadRewarded(unit, request, [this, record](auto ad, const auto& error) {
                rewarded = ad;
                record(ad != nullptr, error);
            });
            break;
        case AdFormat::AppOpen:
            first.loadAppOpen(unit, ScreenOrientation::Portrait, request, [this, record](auto ad, const auto& error) {
                appOpen = ad;
                record(ad != nullptr, error);
            });
            break;
        }
    }

    // Empty means that no answer has come yet, which keeps a load still under way apart from one
    // that failed. Tests that load repeatedly reset it first.
    std::optional<std::string> outcome;
    bool onMain = false;
    std::shared_ptr<BannerView> view;
    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedAd> rewarded;
    std::shared_ptr<AppOpenAd> appOpen;
};

constexpr AdFormat kFormats[] = {AdFormat::Banner, AdFormat::MediumRectangle, AdFormat::Interstitial,
                                 AdFormat::Rewarded, AdFormat::AppOpen};

TEST_F(AdUnitSdkTest, EveryFormatLoadsExactlyLatencyFramesAfterTheRequestOnTheMainLoop) {
    for (AdFormat format : kFormats) {
        SCOPED_TRACE(std::string(formatWord(format)));
        outcome.reset();
        first.settings().latencyFrames = 4;
        load(format);
        // With a latency of 4 the first three frames must stay silent and the fourth must deliver.
        // The hop from the network to the main loop therefore costs no extra frame.
        frames(3);
        EXPECT_FALSE(outcome);
        frames(1);
        EXPECT_EQ(outcome, "loaded");
        EXPECT_TRUE(onMain);
        EXPECT_EQ(first.lastRequest().keywords(), std::vector<std::string>{"sniper"});
    }
}

TEST_F(AdUnitSdkTest, FillOffFailsWithANamedErrorAndAnEmptyUnitIsAnInvalidRequest) {
    first.settings().latencyFrames = 1;
    for (AdFormat format : kFormats) {
        SCOPED_TRACE(std::string(formatWord(format)));
        first.settings().setFill(format, false);
        outcome.reset();
        load(format);
        frames(1);
        EXPECT_EQ(outcome, "NoFill");

        // Fill goes back on first, so that the empty unit is the one remaining reason for the load
        // to fail.
        first.settings().setFill(format, true);
        outcome.reset();
        load(format, "");
        frames(1);
        EXPECT_EQ(outcome, "InvalidRequest");
    }
    // The fill that counts is the one when the network answers, not when asked.
    first.settings().latencyFrames = 3;
    // The loop left fill on for every format, so this request starts with fill available and loses
    // it before its answer is due in the third frame.
    load(AdFormat::Interstitial);
    first.settings().setFill(AdFormat::Interstitial, false);
    frames(3);
    EXPECT_EQ(outcome, "NoFill");
}

TEST_F(AdUnitSdkTest, InitializationAndAppStateArriveOffTheMainLoopAndHopBackThroughTheExecutor) {
    first.settings().latencyFrames = 2;
    // The callbacks write these ids on the network's thread; the test reads them only after
    // advance() or frames() has returned.
    std::thread::id initThread, stateThread;
    std::vector<std::string> onMainLoop;
    first.initialize([&](const InitializationStatus& status) {
        initThread = std::this_thread::get_id();
        // The posted action refers to locals of this test by reference, so the queue has to be
        // drained before they go out of scope.
        first.mainLoop().post([&] { onMainLoop.push_back(std::this_thread::get_id() == mainThread ? "init" : "init off main"); });
    });
    first.appStateNotifier().subscribe([&](ApplicationState state) {
        stateThread = std::this_thread::get_id();
        // The state is copied into the action because the callback's parameter is gone by the time
        // the main loop runs it.
        first.mainLoop().post([&, state] { onMainLoop.push_back(adEnumName(state)); });
    });
    // Reported after initialize() but delivered first: the state change arrives with the first
    // network step, whereas initialization waits for the second because of its latency of 2.
    first.appStateNotifier().report(ApplicationState::Background);
    EXPECT_FALSE(first.initialized());

    // The network answers without the game's queue being drained: nothing reaches the game yet.
    ads.advance(kStep);
    EXPECT_EQ(stateThread, ads.network().thread().id());
    EXPECT_TRUE(onMainLoop.empty());
    ads.drainMainLoopQueue();
    EXPECT_EQ(onMainLoop, (std::vector<std::string>{"Background"}));

    frames(1);
    EXPECT_TRUE(first.initialized());
    EXPECT_EQ(initThread, ads.network().thread().id());
    // Where the network has no thread of its own, its id may equal the main thread's, so the two
    // are compared only when it is separate.
    if (NetworkThread::separate()) {
        EXPECT_NE(initThread, mainThread);
    }
    EXPECT_EQ(onMainLoop, (std::vector<std::string>{"Background", "init"}));
}

TEST_F(AdUnitSdkTest, CallbacksNeverRunInsideTheCallThatCausedThemNorInsideAnother) {
    first.settings().latencyFrames = 1;
    int depth = 0, deepest = 0, completions = 0, failures = 0;
    // Each callback raises depth on entry and lowers it before it returns. Were a show failure
    // reported from inside show(), depth would reach 2 and deepest would keep that value.
    auto enter = [&] { deepest = std::max(deepest, ++depth); };
    // Declared before it is assigned so that the lambda can capture it by reference and call
    // itself for the chained loads.
    std::function<void()> start;
    start = [&] {
        first.loadInterstitial("unit-1", request, [&](std::shared_ptr<InterstitialAd> ad, const auto&) {
            enter();
            ++completions;
            if (completions < 3) start(); // chained: completes in a later frame, not in here
            ad->addShowFailedHandler([&](const AdError&) {
                enter();
                ++failures;
                --depth;
            });
            ad->show();
            ad->show(); // fails, and says so later
            // The second show() has just failed, but its event is still waiting. In the first
            // completion failures is 0; in the second it is 1, because the previous failure is
            // delivered ahead of the new load.
            EXPECT_EQ(failures, completions - 1);
            --depth;
        });
    };
    start();
    frames(1);
    EXPECT_EQ(completions, 1);
    for (int expected = 2; expected <= 3; ++expected) {
        // Clears the screen for the next completion. With the previous ad still up, both of its
        // show() calls would fail instead of just the second, and the failure count would run
        // ahead.
        presenter.dismiss();
        frames(1);
        EXPECT_EQ(completions, expected);
        EXPECT_EQ(failures, expected - 1);
    }
    EXPECT_EQ(deepest, 1);
}

TEST_F(AdUnitSdkTest, AppOpenAdExpiresOnTheLocalClockAfterItsLifetime) {
    first.settings().latencyFrames = 1;
    load(AdFormat::AppOpen);
    frames(1);
    ASSERT_TRUE(appOpen);
    EXPECT_EQ(appOpen->orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(appOpen->expiresAt() - appOpen->loadedAt(), std::chrono::hours(4));

    // The fixture froze the clock, so these shifts move it by known amounts. 3.75 and 0.25 hours
    // are both exact in binary, so together they land on the four-hour limit without rounding.
    ads.clock().shiftForward(LocalClock::Hours(3.75));
    EXPECT_TRUE(appOpen->canShow());
    ads.clock().shiftForward(LocalClock::Hours(0.25)); // exactly four hours: strictly earlier counts
    EXPECT_FALSE(appOpen->canShow());

    std::optional<std::string> failure;
    appOpen->addShowFailedHandler([&](const AdError& e) { failure = adEnumName(e.code); });
    appOpen->show();
    frames(1);
    EXPECT_EQ(failure, "Expired");
    // The refused ad neither reaches the screen nor raises the shown count; the caller learns of
    // it through the failure event a frame later.
    EXPECT_FALSE(presenter.showing(AdNetwork::First));
    EXPECT_EQ(presenter.shownCount(AdNetwork::First, AdFormat::AppOpen), 0);
}

TEST_F(AdUnitSdkTest, RewardIsEarnedOnlyByWatchingAndReportedAtMostOnce) {
    first.settings().latencyFrames = 1;
    first.settings().reward = {"medals", 3};
    presenter.settings().rewarded.seconds = 2.0f;
    presenter.settings().autoComplete = false; // a player, not a script, decides when it closes

    struct Watch {
        std::vector<std::string> events;
    } watch;
    // Loads a fresh ad on each call, since a rewarded ad can be shown once. The ASSERT_TRUE inside
    // leaves only this lambda, not the test that called it.
    auto showRewarded = [&] {
        load(AdFormat::Rewarded);
        frames(1);
        ASSERT_TRUE(rewarded);
        rewarded->addClosedHandler([&] { watch.events.push_back("closed"); });
        rewarded->show([&](const Reward& r) { watch.events.push_back("reward " + r.type + " " + std::to_string(int(r.amount))); });
    };

    // Closed before the end: a skip, nothing paid.
    showRewarded();
    seconds(1.0f);
    EXPECT_TRUE(presenter.close());
    // The closed event goes through the queue as well, so it needs a frame after close() before it
    // can be seen.
    frames(1);
    EXPECT_EQ(watch.events, (std::vector<std::string>{"closed"}));

    // Watched: the reward comes at the end of the video, once, even when the player insists.
    watch.events.clear();
    showRewarded();
    // 1.9 s is 114 frames of the 120 that make up the 2 s video, so nothing is paid yet. The 0.2 s
    // that follow add 12 frames and carry it past the end.
    seconds(1.9f);
    EXPECT_TRUE(watch.events.empty());
    seconds(0.2f);
    EXPECT_FALSE(presenter.earn());
    EXPECT_TRUE(presenter.showing(AdNetwork::First)); // the player still has to close it
    EXPECT_TRUE(presenter.close());
    frames(1);
    // The reward is reported ahead of the closed event, so a listener that reacts to the close
    // already knows whether it was earned.
    EXPECT_EQ(watch.events, (std::vector<std::string>{"reward medals 3", "closed"}));

    // A rewarded ad shows once.
    std::optional<std::string> failure;
    rewarded->addShowFailedHandler([&](const AdError& e) { failure = adEnumName(e.code); });
    rewarded->show([&](const Reward&) { watch.events.push_back("second reward"); });
    frames(1);
    EXPECT_EQ(failure, "AlreadyShown");
    // Counts the skipped and the watched show; the refused third one adds nothing.
    EXPECT_EQ(presenter.shownCount(AdNetwork::First, AdFormat::Rewarded), 2);
}

TEST_F(AdUnitSdkTest, AFullScreenAdIsNotStackedOnAnotherOne) {
    first.settings().latencyFrames = 1;
    // Both loads are under way together and are answered in the same frame, which leaves two ads
    // ready to compete for the screen.
    load(AdFormat::Interstitial);
    load(AdFormat::AppOpen);
    frames(1);
    ASSERT_TRUE(interstitial && appOpen);

    std::optional<std::string> failure;
    appOpen->addShowFailedHandler([&](const AdError& e) { failure = adEnumName(e.code); });
    interstitial->show();
    appOpen->show();
    EXPECT_EQ(presenter.showing(AdNetwork::First), AdFormat::Interstitial);
    presenter.dismiss();
    frames(1);
    // The reason is settled when show() is called. By the time the event arrives the interstitial
    // is gone, yet the error still names it as the obstacle.
    EXPECT_EQ(failure, "AnotherAdShowing");
    EXPECT_TRUE(appOpen->canShow()); // still unshown: it can go on screen now the other is gone
    EXPECT_EQ(presenter.shownCount(AdNetwork::First, AdFormat::AppOpen), 0);

    appOpen->show();
    EXPECT_EQ(presenter.showing(AdNetwork::First), AdFormat::AppOpen);
}

TEST_F(AdUnitSdkTest, EventsForADestroyedAdOnlyLeaveALogLine) {
    first.settings().latencyFrames = 2;
    load(AdFormat::Banner);
    view->destroy(); // while its load is on the way
    frames(2);
    EXPECT_FALSE(outcome);
    EXPECT_FALSE(presenter.overlayVisible(AdNetwork::First, AdFormat::Banner));
    // SetUp clears the log, so the count covers this test alone and shows that the result was
    // dropped exactly once.
    EXPECT_EQ(logged("dropped the load result of banner 'unit-1'"), 1u);

    load(AdFormat::Interstitial);
    frames(2);
    ASSERT_TRUE(interstitial);
    int closed = 0;
    interstitial->addClosedHandler([&] { ++closed; });
    interstitial->show();
    interstitial->destroy(); // on screen: it stays until it ends, silently
    EXPECT_TRUE(presenter.blocksGame());
    // Ending the ad raises a closed event for an object already destroyed, so the handler added
    // above stays uncalled and a log line takes its place.
    presenter.dismiss();
    frames(1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(logged("dropped the closed event of interstitial 'unit-1'"), 1u);
}

TEST_F(AdUnitSdkTest, BannersSitInTheirCornersAndHonourShowAndHideAroundTheLoad) {
    first.settings().latencyFrames = 1;
    auto banner = first.createBannerView("b", AdSize::banner(), AdPosition::TopRight);
    auto mrec = first.createBannerView("m", AdSize::mediumRectangle(), AdPosition::BottomRight);
    // Positions follow from the 1920 x 1080 reference screen: the banner's left edge is 1920 - 320
    // = 1600, and the rectangle starts at 1920 - 300 = 1620 and 1080 - 250 = 830.
    EXPECT_EQ(banner->rect(), (ReferenceRect{1600, 0, 320, 50}));
    EXPECT_EQ(mrec->rect(), (ReferenceRect{1620, 830, 300, 250}));

    banner->show(); // before it exists on screen: takes effect at the load
    mrec->hide();
    banner->load(request);
    mrec->load(request);
    EXPECT_FALSE(presenter.overlayVisible(AdNetwork::First, AdFormat::Banner));
    frames(1);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_TRUE(mrec->isLoaded());
    // A hide() made before the load is remembered too: the view loads but stays off screen.
    EXPECT_FALSE(mrec->isVisible());

    mrec->show();
    mrec->hide();
    mrec->show();
    // Each change from hidden to visible counts as one showing. The rectangle loaded hidden, so
    // its two effective show() calls give 2; the banner's early show() counts once, when the load
    // puts it on screen.
    EXPECT_EQ(presenter.shownCount(AdNetwork::First, AdFormat::MediumRectangle), 2);
    EXPECT_EQ(presenter.shownCount(AdNetwork::First, AdFormat::Banner), 1);

    const AdScreen screen = presenter.describe();
    ASSERT_EQ(screen.overlays.size(), 2u);
    EXPECT_EQ(screen.overlays[1].format, AdFormat::MediumRectangle);
    EXPECT_EQ(screen.overlays[1].rect, mrec->rect());
    // The overlay draws the very card that the view received with its load, so the read-out and
    // the view must agree on it.
    EXPECT_EQ(screen.overlays[1].title, mrec->card()->title);
    EXPECT_FALSE(screen.overlays[0].title.empty());
    EXPECT_NE(screen.overlays[0].title, screen.overlays[1].title); // each load serves the next card
    EXPECT_FALSE(screen.blocksGame);
}

} // namespace
} // namespace rl::test
