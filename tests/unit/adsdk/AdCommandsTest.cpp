// The ads.*, app.* and clock.shift commands, driven by a script against a
// small game-side probe that uses both SDKs the way a controller would.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/adsdk/AdCommands.h"
#include "platform/adsdk/AdSdkTypes.h"
#include "platform/adsdk/AdSystem.h"
#include "platform/console/Console.h"
#include "platform/console/ConsoleHost.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/ComponentType.h"
#include "platform/store/SettingsStore.h"

namespace rl::test {
namespace {

// Tests the console commands for ads, app state and the clock by running script text against this
// probe, which acts as a game-side user of both SDKs. A script line calls an operation on the
// probe, `step` advances frames so that SDK answers arrive, and `expect` reads the probe's fields
// or an ads command. The host supplies the world, store and ad system, and the fixture registers
// types and commands before it builds the probe. The probe keeps the ads it has loaded, counts
// rewards and closes, and overwrites its last error with each failure.
class AdProbe : public Component, public PlacementInitListener, public PlacementLoadListener, public PlacementShowListener {
    RL_COMPONENT(AdProbe)
public:
    bool firstReady = false;
    bool secondReady = false;
    int rewards = 0;
    int closes = 0;
    std::string lastError;
    std::string lastCompletion;

    // The strings are the names scripts use after `@AdProbe.`, so renaming one compiles cleanly
    // but breaks the script lines that mention it.
    static void reflect(TypeBuilder<AdProbe>& t) {
        t.field("firstReady", &AdProbe::firstReady)
            .field("secondReady", &AdProbe::secondReady)
            .field("rewards", &AdProbe::rewards)
            .field("closes", &AdProbe::closes)
            .field("lastError", &AdProbe::lastError)
            .field("lastCompletion", &AdProbe::lastCompletion)
            .op("StartFirst", &AdProbe::StartFirst)
            .op("LoadFirst", &AdProbe::LoadFirst)
            .op("ShowFirst", &AdProbe::ShowFirst)
            .op("Held", &AdProbe::Held)
            .op("StartSecond", &AdProbe::StartSecond)
            .op("LoadSecond", &AdProbe::LoadSecond)
            .op("ShowSecond", &AdProbe::ShowSecond);
    }

    // Both callbacks post their work to the SDK's main loop and change nothing on the spot, so
    // their effect is seen only once that loop has run. Calling this twice would subscribe twice,
    // and a return to the foreground would then be handled two times.
    void StartFirst() {
        AdUnitSdk& sdk = AdSystem::current().first();
        sdk.initialize([this, &sdk](const InitializationStatus&) { sdk.mainLoop().post([this] { firstReady = true; }); });
        sdk.appStateNotifier().subscribe([this, &sdk](ApplicationState state) {
            sdk.mainLoop().post([this, state] {
                // Held() is asked when the posted job runs, not when the state is reported, so an
                // ad that has expired by then is not shown. After `clock.shift 4` this check is
                // what keeps the screen empty.
                if (state == ApplicationState::Foreground && Held("appopen")) ShowFirst("appopen");
            });
        });
    }
    // Picks the SDK call by format name and returns before the answer comes; Held() tells later
    // whether the load succeeded. An unknown name loads nothing and reports nothing.
    void LoadFirst(std::string format) {
        AdUnitSdk& sdk = AdSystem::current().first();
        const AdRequest request = AdRequest::Builder().addKeyword("sniper").build();
        // Reads the error without testing it, so it may be called only when no ad was delivered.
        // The callbacks below copy it, since they run after this function has returned.
        auto failed = [this](const std::optional<AdError>& e) { lastError = adEnumName(e->code); };
        if (format == "banner" || format == "mrec") {
            // A reference to the member, so the new view replaces the old one of the same format
            // and stays alive after this function returns.
            auto& view = format == "banner" ? banner : mrec;
            view = sdk.createBannerView(format + "-unit", format == "banner" ? AdSize::banner() : AdSize::mediumRectangle(),
                                        format == "banner" ? AdPosition::TopRight : AdPosition::BottomRight);
            view->load(request);
        } else if (format == "interstitial") {
            // The cast to void gives both arms of the conditional the same type, as failed()
            // returns nothing. On failure the member is left alone, so an interstitial held before
            // stays held.
            sdk.loadInterstitial("iv-unit", request, [=, this](auto ad, const auto& e) { ad ? void(interstitial = ad) : failed(e); });
        } else if (format == "rewarded") {
            sdk.loadRewarded("rv-unit", request, [=, this](auto ad, const auto& e) {
                if (!ad) return failed(e);
                rewarded = ad;
                // Attached once, as the ad arrives. Attaching it at show time would add another
                // handler on each show and count one close several times.
                ad->addClosedHandler([this] { ++closes; });
            });
        } else if (format == "appopen") {
            sdk.loadAppOpen("ao-unit", ScreenOrientation::Portrait, request,
                            [=, this](auto ad, const auto& e) { ad ? void(appOpen = ad) : failed(e); });
        }
    }
    // True only when the object exists and the SDK says it is usable. Views are asked isLoaded(),
    // full-screen ads canShow(). Any name not listed is answered for the app-open ad, so a
    // misspelt format does not fail here.
    bool Held(std::string format) const {
        if (format == "banner") return banner && banner->isLoaded();
        if (format == "mrec") return mrec && mrec->isLoaded();
        if (format == "interstitial") return interstitial && interstitial->canShow();
        if (format == "rewarded") return rewarded && rewarded->canShow();
        return appOpen && appOpen->canShow();
    }
    // Does nothing when no ad of that format has been delivered. For a rewarded ad the count rises
    // in the SDK's reward callback and not at the show, so closing without a reward leaves it
    // unchanged.
    void ShowFirst(std::string format) {
        if (format == "rewarded" && rewarded) rewarded->show([this](const Reward&) { ++rewards; });
        if (format == "interstitial" && interstitial) interstitial->show();
        if (format == "appopen" && appOpen) appOpen->show();
    }

    void StartSecond() { AdSystem::current().second().initialize("game-1", false, this); }
    // The id is built from the kind, so `rewarded` becomes `rewarded-placement`. It must match the
    // ids that SetUp() defines.
    void LoadSecond(std::string kind) { AdSystem::current().second().load(kind + "-placement", this); }
    void ShowSecond(std::string kind) { AdSystem::current().second().show(kind + "-placement", this); }

    void onInitializationComplete() override { secondReady = true; }
    // Initialization, load and show failures all land in lastError and the newest wins, so a
    // script has to check it before it provokes the next failure.
    void onInitializationFailed(PlacementInitError e, const std::string&) override { lastError = adEnumName(e); }
    void onAdLoaded(const std::string&) override {}
    void onAdFailedToLoad(const std::string&, PlacementLoadError e, const std::string&) override { lastError = adEnumName(e); }
    void onShowFailure(const std::string&, PlacementShowError e, const std::string&) override { lastError = adEnumName(e); }
    void onShowStart(const std::string&) override {}
    void onShowClick(const std::string&) override {}
    void onShowComplete(const std::string& id, ShowCompletionState s) override {
        lastCompletion = adEnumName(s);
        // Both networks add to the same counter. In the script the first network's video gives 1,
        // the skipped placement adds nothing, and the completed one makes 2.
        if (id == "rewarded-placement" && s == ShowCompletionState::Completed) ++rewards;
    }

private:
    std::shared_ptr<BannerView> banner, mrec;
    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedAd> rewarded;
    std::shared_ptr<AppOpenAd> appOpen;
};
RL_DEFINE_COMPONENT(AdProbe)

// The app's loop over a bare world: the game's frame stands still under a full-screen ad.
class AdHost final : public ConsoleHost {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    AdHost() { installAdFrameHook(world_, ads); }
    World& world() override { return world_; }
    SettingsStore& store() override { return *store_; }
    // Steps go through the ad system and not straight to the world; a direct world step would let
    // the game run under a full-screen ad.
    void advanceFrame() override { ads.stepFrame(world_, kStep); }
    float frameSeconds() const override { return kStep; }

    // Members are destroyed in reverse order, so the ad system goes first, together with any
    // callbacks it still holds. Those callbacks keep plain pointers to the probe, which lives in
    // this world.
    World world_;
    // Kept in memory, so no test finds settings left by another.
    std::unique_ptr<SettingsStore> store_ = SettingsStore::openMemory();
    AdSystem ads;
};

class AdCommandsTest : public ::testing::Test {
protected:
    // Types and commands are registered before the probe is created and before a script line can
    // name them. The placements are defined here because the probe loads and shows them by id
    // alone.
    void SetUp() override {
        DebugLog::instance().setEcho(false);
        registerAdSdkTypes();
        registerAdCommands();
        AdProbe::staticType();
        host.world().createObject("Ads").addComponent<AdProbe>();
        host.ads.second().definePlacement("interstitial-placement", PlacementKind::Interstitial);
        host.ads.second().definePlacement("rewarded-placement", PlacementKind::Rewarded);
        console.setOutput(printed);
    }
    // Runs one line that must be refused and returns its message, so the caller can check the
    // reason as well as the refusal.
    std::string fails(const std::string& line) {
        const LineResult r = console.runLine(line, "test");
        EXPECT_FALSE(r.ok) << line << " -> " << r.text;
        return r.text;
    }

    AdHost host;
    // Holds on to the host, so it has to be declared after it.
    Console console{host};
    std::ostringstream printed;
};

TEST_F(AdCommandsTest, AScriptDrivesBothNetworksTheAppStateAndTheClock) {
    // Step counts follow the latency set at the top of each part. With a latency of 3, the
    // rewarded video is not held after 2 frames and is held after 1 more. After an ad closes, one
    // further step lets the posted callbacks run before their counters are read. The second
    // network uses 2 frames, and its error checks each expect a different name from the one
    // before, so an old value cannot pass.
    const char* script = R"(# first network: latency in frames, fill, a rewarded video, banners
ads.first.set latency 3
call @AdProbe.StartFirst
step 3
expect get @AdProbe.firstReady == true
call @AdProbe.LoadFirst rewarded
call @AdProbe.LoadFirst banner
call @AdProbe.LoadFirst mrec
step 2
expect call @AdProbe.Held rewarded == false
expect ads.first.visible banner == false
step 1
expect call @AdProbe.Held rewarded == true
expect ads.first.visible banner == true
expect ads.first.visible mrec == true
expect ads.first.shown banner == 1
call @AdProbe.ShowFirst rewarded
expect ads.first.showing == rewarded
ads.first.earn
ads.first.close
expect ads.first.showing == none
step 1
expect get @AdProbe.rewards == 1
expect get @AdProbe.closes == 1
ads.first.set fill interstitial off
call @AdProbe.LoadFirst interstitial
step 3
expect get @AdProbe.lastError == NoFill
# app-open: shown on the return to the foreground, not once four hours have passed
call @AdProbe.LoadFirst appopen
step 3
app.background
app.foreground
step 1
expect ads.first.showing == appopen
ads.first.close
step 1
call @AdProbe.LoadFirst appopen
step 3
clock.shift 4
app.foreground
step 1
expect ads.first.showing == none
expect ads.first.shown appopen == 1
# second network: a failed initialization, then placements
ads.second.set latency 2
ads.second.set init fail
call @AdProbe.StartSecond
step 2
expect get @AdProbe.lastError == NetworkUnreachable
ads.second.set init ok
call @AdProbe.StartSecond
step 2
expect get @AdProbe.secondReady == true
call @AdProbe.LoadSecond rewarded
step 2
call @AdProbe.ShowSecond rewarded
expect ads.second.showing == rewarded
expect ads.first.showing == none
ads.second.finish skipped
step 1
expect get @AdProbe.lastCompletion == Skipped
call @AdProbe.LoadSecond rewarded
step 2
call @AdProbe.ShowSecond rewarded
run 16
expect get @AdProbe.lastCompletion == Completed
expect get @AdProbe.rewards == 2
expect ads.second.shown rewarded == 2
ads.second.set showfail on
call @AdProbe.LoadSecond interstitial
step 2
call @AdProbe.ShowSecond interstitial
step 1
expect get @AdProbe.lastError == VideoPlayerError
expect ads.second.showing == none
ads.second.set fill interstitial off
call @AdProbe.LoadSecond interstitial
step 2
expect get @AdProbe.lastError == NoFill
)";
    const ScriptResult result = console.runScriptText(script, "ads.txt");
    EXPECT_EQ(result.failed, 0) << printed.str();
    // Change this number whenever an expect line is added to the script or taken out. Zero
    // failures alone would also fit a script that ended too early.
    EXPECT_EQ(result.passed, 26) << printed.str(); // every expect line ran
}

TEST_F(AdCommandsTest, CommandsRefuseWhatDoesNotFitTheScreenOrTheirArguments) {
    EXPECT_NE(fails("ads.first.earn").find("no rewarded ad of the first network is on screen"), std::string::npos);
    EXPECT_NE(fails("ads.first.close").find("on screen"), std::string::npos);
    EXPECT_NE(fails("ads.second.finish completed").find("no placement of the second network"), std::string::npos);
    // No placement is on screen here either, yet the complaint is about the word `done`: the
    // argument is checked before the screen.
    EXPECT_NE(fails("ads.second.finish done").find("completed, skipped or unknown"), std::string::npos);
    EXPECT_NE(fails("ads.first.set fill sideways on").find("no ad format 'sideways'"), std::string::npos);
    EXPECT_NE(fails("ads.first.set fill banner maybe").find("on or off"), std::string::npos);
    EXPECT_NE(fails("ads.first.set latency soon").find("integer"), std::string::npos);
    // A rewarded ad is not an overlay like a banner, so the refusal points to the command that
    // reports full-screen ads.
    EXPECT_NE(fails("ads.first.visible rewarded").find("ads.first.showing"), std::string::npos);
    EXPECT_NE(fails("ads.second.set init maybe").find("ok or fail"), std::string::npos);
    EXPECT_NE(fails("ads.second.shown banner").find("interstitial, rewarded"), std::string::npos);
    EXPECT_NE(fails("clock.shift -1").find("forward"), std::string::npos);
    EXPECT_NE(fails("app.foreground now").find("usage"), std::string::npos);

    // A rewarded ad on screen pays once, however often the script insists.
    host.ads.presenter().present({AdNetwork::First, AdFormat::Rewarded, "rv", {}, false, [] {}, {}, {}});
    EXPECT_TRUE(console.runLine("ads.first.earn").ok);
    EXPECT_NE(fails("ads.first.earn").find("already"), std::string::npos);
    // Something is on screen this time, but it belongs to the first network, so the second
    // network's command must still refuse.
    EXPECT_NE(fails("ads.second.finish completed").find("second network"), std::string::npos);
}

} // namespace
} // namespace rl::test
