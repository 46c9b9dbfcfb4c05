#pragma once
// The start-up scene's ad object (facade and both network controllers) in a
// bare world with the simulated networks hooked into its frames, an in-memory
// store, a wallet and the two consent-gate screens. Networks answer after two
// frames; full-screen ads stay up until the test ends them, and banners
// appear only when shown.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/AdsTypes.h"
#include "ads/ControllerAdMob.h"
#include "ads/ControllerPlacementAds.h"
#include "platform/adsdk/AdSdkTypes.h"
#include "platform/adsdk/AdSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/SceneFile.h"
#include "platform/store/Prefs.h"
#include "progress/ProgressTypes.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {

inline constexpr const char* kInterstitialPlacement = "Interstitial_Test";
inline constexpr const char* kRewardedPlacement = "Rewarded_Test";

// The ad object as the start-up scene holds it; EXTRA goes into the objects list.
inline std::string startupScene(const std::string& extra = {}) {
    return std::string(R"({ "objects": [
      { "name": "GameEconomy", "components": [ { "type": "GameEconomy" } ] },
      { "name": "AdsManager", "components": [
          { "type": "AdsManager", "_Loading_Screen": "/Canvas/Loading", "_GDPR_Screen": "/Canvas/Consent",
            "links": { "privacyPolicyHost": "https://privacy.example.org/" } },
          { "type": "ControllerAdMob", "AdmobBanner_Key": "unit-banner", "AdmobMediumRectangle_Key": "unit-mrec",
            "AdmobInterstitial_Key": "unit-interstitial", "AdmobRewarded_Key": "unit-rewarded",
            "AdmobAppOpen_Key": "unit-appopen", "requestKeyword": "sniper" },
          { "type": "ControllerPlacementAds", "adsGameId": "1234567",
            "placementInterstitialId": "Interstitial_Test", "placementRewardedVideoId": "Rewarded_Test" } ] },
      { "name": "Canvas", "children": [ { "name": "Consent", "active": false }, { "name": "Loading", "active": false } ] })") +
           (extra.empty() ? "" : ",\n" + extra) + "\n] }";
}

// One run of the game as far as ads go: the networks and the world, over a
// store that outlives them (a relaunch keeps it, as a phone keeps the file).
struct AdsRig {
    explicit AdsRig(rl::SettingsStore& store) : prefsScope(store) {}
    rl::PrefsScope prefsScope;
    rl::AdSystem ads;
    rl::World world; // last: torn down while the networks are still there
};

class AdsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr int kLatency = 2;

    void SetUp() override {
        registerProgressTypes();
        registerAdsTypes();
        rl::registerAdSdkTypes();
        rl::DebugLog::instance().setEcho(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("ridgeline-ads-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::create_directories(root / "scenes");
        relaunch(Store::Fresh);
    }
    void TearDown() override {
        rig_.reset();
        std::filesystem::remove_all(root);
    }

    enum class Store { Kept, Fresh };
    // A new run of the game: fresh networks and world, on the same store or a fresh one.
    void relaunch(Store which = Store::Kept) {
        rig_.reset();
        if (which == Store::Fresh || !store_) store_ = rl::SettingsStore::openMemory();
        rl::DebugLog::instance().clear();
        rig_ = std::make_unique<AdsRig>(*store_);
        ads().clock().freezeAt(rl::LocalClock::TimePoint(std::chrono::hours(24 * 365 * 50)));
        ads().presenter().settings().autoComplete = false;
        ads().first().settings().bannersVisibleOnLoad = false; // as the game runs them: shown when asked
        ads().first().settings().latencyFrames = kLatency;
        ads().second().settings().latencyFrames = kLatency;
        ads().second().definePlacement(kInterstitialPlacement, rl::PlacementKind::Interstitial);
        ads().second().definePlacement(kRewardedPlacement, rl::PlacementKind::Rewarded);
        rl::installAdFrameHook(world(), ads());
    }

    rl::World& world() const { return rig_->world; }
    rl::AdSystem& ads() const { return rig_->ads; }
    rl::SettingsStore& store() const { return *store_; }

    // Writes scenes/NAME.json and registers it under NAME.
    void scene(const std::string& name, const std::string& text) {
        std::ofstream(root / ("scenes/" + name + ".json")) << text;
        const std::string contentRoot = root.string();
        world().registerScene(name, [contentRoot, name] {
            return std::make_unique<rl::SceneFileBuilder>(contentRoot, "scenes/" + name + ".json");
        });
    }
    void load(const std::string& name) { ASSERT_TRUE(world().loadSceneNow(name)); }

    // The start-up scene, its first frame, and (consent given) every network
    // initialized and every format loaded.
    void startWithConsent(const std::string& extra = {}) {
        store().setInt(StaticKey::AcceptPolicy, 1);
        scene("Startup", startupScene(extra));
        load("Startup");
        settle();
    }

    // Frames of the app's loop (the game's frame stands still under a full-screen ad).
    void frames(int count) {
        for (int i = 0; i < count; ++i) ads().stepFrame(world(), kStep);
    }
    // Long enough for any request in flight to be answered and delivered.
    void settle() { frames(4 * kLatency + 4); }

    AdsManager& facade() const { return *AdsManager::instance; }
    ControllerAdMob& first() const { return *facade().gameObject().getComponent<ControllerAdMob>(); }
    ControllerPlacementAds& second() const { return *facade().gameObject().getComponent<ControllerPlacementAds>(); }

    // The network whose full-screen ad is on screen: "first", "second" or "none".
    std::string onScreen() const {
        const rl::FullScreenShow* show = ads().presenter().onScreen();
        if (!show) return "none";
        return show->network == rl::AdNetwork::First ? "first" : "second";
    }
    // Ends the full-screen ad on screen as watched to the end, and lets its callbacks arrive.
    void watchToEnd() {
        ads().presenter().finish(rl::AdEnding::WatchedToEnd);
        settle();
    }
    void closeEarly() {
        ads().presenter().dismiss();
        settle();
    }

    static std::size_t logged(const std::string& text) { return rl::DebugLog::instance().countContaining(text); }
    int storedInt(std::string_view key) const { return store().getInt(key, 0); }

    std::filesystem::path root;

private:
    std::unique_ptr<rl::SettingsStore> store_;
    std::unique_ptr<AdsRig> rig_;
};

} // namespace ridgeline::test
