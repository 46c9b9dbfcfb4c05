// The second network's SDK: initialization outcomes, placement loads, show
// completion states, named errors, and listeners that die before their callback.
#include <memory>
#include <string>
#include <vector>

#include "AdFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/reflect/ComponentType.h"

namespace rl::test {
namespace {

// Every callback as a line: "loaded rv", "load failed rv NoFill", "complete rv Completed".
struct PlacementEvents : PlacementInitListener, PlacementLoadListener, PlacementShowListener {
    std::vector<std::string> events;
    // Latches: one callback from another thread turns it false for good, even after take() has
    // emptied the list.
    bool allOnMain = true;
    // Read when the object is built, so the listener has to be created on the thread where the
    // callbacks are expected.
    std::thread::id mainThread = std::this_thread::get_id();

    void add(std::string line) {
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        events.push_back(std::move(line));
    }
    void onInitializationComplete() override { add("init"); }
    void onInitializationFailed(PlacementInitError e, const std::string& m) override { add("init failed " + adEnumName(e)); }
    void onAdLoaded(const std::string& id) override { add("loaded " + id); }
    void onAdFailedToLoad(const std::string& id, PlacementLoadError e, const std::string& m) override {
        add("load failed " + id + " " + adEnumName(e));
    }
    void onShowFailure(const std::string& id, PlacementShowError e, const std::string& m) override {
        add("show failed " + id + " " + adEnumName(e));
    }
    void onShowStart(const std::string& id) override { add("start " + id); }
    void onShowClick(const std::string& id) override { add("click " + id); }
    void onShowComplete(const std::string& id, ShowCompletionState s) override { add("complete " + id + " " + adEnumName(s)); }
    // Hands over the lines and leaves the list empty, so each check sees only what arrived since
    // the last take().
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

using Lines = std::vector<std::string>;

// Tests on the fixture's second network with one placement of each kind. The helpers take the
// lines they cause, so a test that has called initialized() and loaded() goes on with an empty
// list.
class PlacementSdkTest : public AdTest {
protected:
    void SetUp() override {
        AdTest::SetUp();
        second.definePlacement("iv", PlacementKind::Interstitial);
        second.definePlacement("rv", PlacementKind::Rewarded);
        // The helpers below run exactly two frames to match this. A test that changes the latency
        // has to count its own frames.
        second.settings().latencyFrames = 2;
        // Each pair is the ad's length in seconds, then the seconds before it may be closed. The
        // show test relies on both: 3 s runs either kind to its end, and 1 s is enough to close
        // either.
        presenter.settings().interstitial = {2.0f, 1.0f};
        presenter.settings().rewarded = {3.0f, 0.0f};
    }
    // Brings the network up outside test mode. A failing ASSERT in a helper leaves only the
    // helper, not the test that called it.
    void initialized() {
        second.initialize("game-1", false, &events);
        frames(2);
        ASSERT_EQ(events.take(), Lines{"init"});
    }
    // Needs a finished initialization and the latency of two from SetUp(); it uses up the "loaded"
    // line that it checks.
    void loaded(const std::string& id) {
        second.load(id, &events);
        frames(2);
        ASSERT_EQ(events.take(), Lines{"loaded " + id});
    }

    PlacementEvents events;
};

// Each row sets up its own ad system, initializes it and then loads, so a failed initialization is
// also seen through the load that follows it.
TEST_F(PlacementSdkTest, InitializationSucceedsOrFailsWithANamedErrorAfterTheLatency) {
    struct Case {
        const char* gameId;
        bool serverUp;
        Lines afterInit;
        Lines afterLoad;
    };
    const Case cases[] = {
        {"game-1", true, {"init"}, {"loaded rv"}},
        {"game-1", false, {"init failed NetworkUnreachable"}, {"load failed rv NotInitialized"}},
        {"", true, {"init failed InvalidArgument"}, {"load failed rv NotInitialized"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gameId) + (c.serverUp ? " up" : " down"));
        AdSystem fresh; // a new phone: nothing initialized
        // SetUp() defined its placements on the fixture's network; this separate system needs its
        // own "rv".
        fresh.second().definePlacement("rv", PlacementKind::Rewarded);
        fresh.second().settings().initSucceeds = c.serverUp;
        // With a latency of three the first two frames have to stay silent and the third brings
        // the result.
        fresh.second().settings().latencyFrames = 3;
        fresh.second().initialize(c.gameId, false, &events);
        // The fixture's frames() is not used for this separate system: its time is advanced and
        // its queue drained by hand, in that order.
        auto frame = [&] {
            fresh.advance(kStep);
            fresh.drainMainLoopQueue();
        };
        frame();
        frame();
        EXPECT_TRUE(events.events.empty());
        frame();
        EXPECT_EQ(events.take(), c.afterInit);
        // Only the row whose load succeeds may report an initialized network: the first row
        // expects true, the two failing ones false.
        EXPECT_EQ(fresh.second().initialized(), c.afterLoad == Lines{"loaded rv"});

        fresh.second().load("rv", &events);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(events.take(), c.afterLoad);
        // Checked in every round, though one callback off the main thread in an earlier round
        // would keep it false.
        EXPECT_TRUE(events.allOnMain);
    }
}

TEST_F(PlacementSdkTest, ALoadAskedForDuringInitializationWaitsForIt) {
    // The two latencies differ on purpose: four frames for the initialization, one for the load.
    // On its own the load would be due after the first frame, but nothing may arrive for three,
    // and then both come in the fourth, "init" first. Changing the setting after initialize() does
    // not shorten the initialization already under way.
    second.settings().latencyFrames = 4;
    second.initialize("game-1", false, &events);
    second.settings().latencyFrames = 1;
    second.load("iv", &events);
    frames(3);
    EXPECT_TRUE(events.events.empty());
    frames(1);
    EXPECT_EQ(events.take(), (Lines{"init", "loaded iv"}));
}

TEST_F(PlacementSdkTest, LoadFailuresNameTheirError) {
    initialized();
    // Fill is switched per kind, so only the rewarded placement runs dry.
    second.settings().setFill(PlacementKind::Rewarded, false);
    second.load("rv", &events);
    second.load("iv", &events);       // the other kind still fills
    second.load("Rv", &events);       // identifiers are exact
    frames(2);
    // Three loads asked for in one frame answer in the order of asking, failures and success
    // mixed.
    EXPECT_EQ(events.take(), (Lines{"load failed rv NoFill", "loaded iv", "load failed Rv InvalidArgument"}));
    EXPECT_FALSE(second.loaded("rv"));
    EXPECT_TRUE(second.loaded("iv"));
}

// Every kind is watched in three ways. The rows share one network and presenter, so each has to
// leave the screen free and the load used up for the next.
TEST_F(PlacementSdkTest, AShowEndsWithTheStateOfHowItWasWatched) {
    struct Case {
        const char* placement;
        const char* how;
        const char* state;
    };
    const Case cases[] = {
        {"iv", "to the end", "Completed"}, {"iv", "closed early", "Skipped"}, {"iv", "ended oddly", "Unknown"},
        {"rv", "to the end", "Completed"}, {"rv", "closed early", "Skipped"}, {"rv", "ended oddly", "Unknown"},
    };
    initialized();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placement) + " " + c.how);
        loaded(c.placement);
        second.show(c.placement, &events);
        EXPECT_TRUE(events.events.empty()); // nothing inside show()
        EXPECT_TRUE(presenter.blocksGame());
        const std::string how = c.how;
        // The text in the row picks how the ad ends; anything but the first two falls through to
        // the undetermined ending.
        if (how == "to the end") {
            // Longer than the interstitial's 2 s and just the rewarded ad's 3 s.
            seconds(3.0f); // headless: it ends by itself
        } else if (how == "closed early") {
            seconds(1.0f);
            // One second is exactly the interstitial's wait, and the rewarded ad has none, so the
            // close is accepted for both.
            EXPECT_TRUE(presenter.close());
        } else {
            // Ends the ad in the very frame it was shown, so neither callback has had a frame to
            // arrive in yet.
            presenter.finish(AdEnding::Undetermined);
        }
        EXPECT_FALSE(presenter.blocksGame());
        // The screen is already free, but the completion needs one more frame to reach the
        // listener.
        frames(1);
        const std::string id = c.placement;
        EXPECT_EQ(events.take(), (Lines{"start " + id, "complete " + id + " " + c.state}));
        EXPECT_FALSE(second.loaded(id)); // a show uses the load up
    }
    // Three of the six rows show each kind, and every ending counts as shown.
    EXPECT_EQ(presenter.shownCount(AdNetwork::Second, AdFormat::Interstitial), 3);
    EXPECT_EQ(presenter.shownCount(AdNetwork::Second, AdFormat::Rewarded), 3);
}

TEST_F(PlacementSdkTest, ShowFailuresArriveLaterAndChangeNothing) {
    initialized();
    // Nothing has been loaded yet, so the failure is NotReady, and it still waits for the next
    // frame.
    second.show("iv", &events);
    frames(1);
    EXPECT_EQ(events.take(), Lines{"show failed iv NotReady"});

    loaded("iv");
    // The placement is loaded this time, so the failure comes from the player, and the load
    // survives it for another try.
    second.settings().showFails = true;
    second.show("iv", &events);
    EXPECT_TRUE(events.events.empty());
    frames(1);
    EXPECT_EQ(events.take(), Lines{"show failed iv VideoPlayerError"});
    EXPECT_TRUE(second.loaded("iv"));
    EXPECT_FALSE(presenter.blocksGame());

    // Not stacked on another network's ad either.
    second.settings().showFails = false;
    // The presenter is shared between the networks, so an ad of the first one keeps the second one
    // off the screen.
    presenter.present({AdNetwork::First, AdFormat::AppOpen, "first-unit", {}, false, {}, {}, {}});
    second.show("iv", &events);
    EXPECT_EQ(presenter.showing(AdNetwork::Second), std::nullopt);
    // The other ad is gone before the callback arrives, yet the error is still AlreadyShowing: the
    // outcome is settled inside show(), only its delivery is late.
    presenter.dismiss();
    frames(1);
    EXPECT_EQ(events.take(), Lines{"show failed iv AlreadyShowing"});
    EXPECT_TRUE(second.loaded("iv"));
}

TEST_F(PlacementSdkTest, TestModeMarksTheAdsItShows) {
    // The second argument turns test mode on. initialized() passes false, so this test initializes
    // by hand.
    second.initialize("game-1", true, &events);
    frames(2);
    // Drops the "init" line, which loaded() would otherwise find ahead of its own.
    events.take();
    loaded("rv");
    second.show("rv", &events);
    // Has to stop the test when no ad is up, since the next lines dereference the optional.
    ASSERT_TRUE(presenter.describe().fullScreen);
    EXPECT_EQ(presenter.describe().fullScreen->badge, "Test ad");
    EXPECT_EQ(presenter.describe().fullScreen->network, AdNetwork::Second);
}

// A listener that lives on a scene object, as a scene's component would.
class SceneListener : public Component, public PlacementEvents {
    // The class is a component, so it dies with its game object, and a listener at the same time.
    // This macro goes with RL_DEFINE_COMPONENT below the class.
    RL_COMPONENT(SceneListener)
public:
    static void reflect(TypeBuilder<SceneListener>&) {}
};
RL_DEFINE_COMPONENT(SceneListener)

class EmptyScene final : public SceneBuilder {
public:
    // Finished at the first step, so the load needs no further frames of building.
    bool step() override { return true; }
    float progress() const override { return 1.0f; }
    // Ownership of the new root passes to the caller.
    std::vector<std::unique_ptr<GameObject>> takeRoots() override {
        std::vector<std::unique_ptr<GameObject>> roots;
        roots.push_back(std::make_unique<GameObject>("Next root"));
        return roots;
    }
};

// Two loads are under way when the scene changes; one listener dies with the old scene and the
// other is kept alive across it.
TEST_F(PlacementSdkTest, CallbacksArrivingDuringASceneLoadSkipListenersThatWentWithTheOldScene) {
    initialized();
    world.registerScene("Next", [] { return std::make_unique<EmptyScene>(); });
    GameObject& holder = world.createObject("Old scene listener");
    // This reference dangles once the scene has switched, so nothing below frames(2) may touch it.
    auto& gone = holder.addComponent<SceneListener>();
    GameObject& keeper = world.createObject("Kept listener");
    auto& kept = keeper.addComponent<SceneListener>();
    // Has to come before the scene load, or the second listener would go with the old scene too.
    world.keepAlive(keeper);

    second.load("iv", &gone);
    second.load("rv", &kept);
    auto load = world.loadSceneAsync("Next");
    frames(2); // the scene switches in at the start of the second frame, before the callbacks arrive
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(kept.events, Lines{"loaded rv"});
    // Exactly one such line: the lost callback is logged once, and by name.
    EXPECT_EQ(logged("[ads second] dropped the load result of placement 'iv': its listener is gone"), 1u);
    EXPECT_TRUE(second.loaded("iv")); // the network's side did its work; only the callback went nowhere
}

} // namespace
} // namespace rl::test
