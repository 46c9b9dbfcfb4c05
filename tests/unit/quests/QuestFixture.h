/*
 * Provides a fixture that writes a small menu scene into a scratch folder, loads it into a world
 * and gives tests short access to rows, buttons and stored values. SetUp registers the component
 * types and writes the mode and story catalogs. A test then writes its quests, sets statistics in
 * the store and calls openMenu(), which loads the scene and runs one frame. The accessors go
 * through the live scene and its instances, so they need openMenu() first. The store belongs to
 * the fixture and not to the scene, which lets a test reopen the menu on the same progress.
 */
#pragma once
#include "ScratchContent.h"
// A menu scene around the shipped quest panel: GameData with 3 modes and 2
// stories, an ad facade stand-in, a main-menu badge, the menu's screen
// component UpdateUI wired the way the menu scene wires it (it refreshes the
// rows), and GameQuests with a test catalog or the shipped one.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "menu/MenuScreenTypes.h"
#include "menu/UpdateUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/SceneFile.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"
#include "progress/ProgressTypes.h"
#include "progress/StaticKey.h"
#include "quests/GameQuests.h"
#include "quests/QuestTypes.h"

namespace ridgeline::test {

// Counts the calls where an ad would be shown, so a test can tell how many were requested. The
// scene text in openMenu() creates it by its type name.
class AdsManager : public rl::Component {
    RL_COMPONENT(AdsManager)
public:
    int interstitials = 0;
    void ShowInterstitialAd() { ++interstitials; }
    // Makes the method reachable by name as well as by a direct call.
    static void reflect(rl::TypeBuilder<AdsManager>& t) { t.op("ShowInterstitialAd", &AdsManager::ShowInterstitialAd); }
};

class QuestTest : public ::testing::Test {
protected:
    // Must stay the same path as questContent in the scene text below, or row() would search a
    // different container from the one the screen fills.
    static constexpr const char* kRows = "/Canvas/MedalScreen/QuestList/Scroll/Content";

    void SetUp() override {
        rl::registerUiTypes();
        registerProgressTypes();
        registerMenuScreenTypes();
        registerQuestTypes();
        // Called for its effect, with the result dropped: the scene names AdsManager as a
        // component type, so the type has to be known before loading.
        AdsManager::staticType();
        rl::DebugLog::instance().setEcho(false);
        // Both folders are needed: the scene includes menu/quest_panel.json, and a test may ask
        // for the shipped catalogs/quests.json.
        root = rl::test::makeScratchContent(RIDGELINE_CONTENT_DIR, "quests", {"catalogs", "menu"});
        // The level quest test relies on exactly three modes and two stories for its sums.
        write("catalogs/test_modes.json", R"([ { "modeName": "A" }, { "modeName": "B" }, { "modeName": "C" } ])");
        write("catalogs/test_stories.json", R"([ { "storyName": "One" }, { "storyName": "Two" } ])");
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // loader opens the file.
    void write(const std::string& relative, const std::string& text) const { std::ofstream(root / relative) << text; }
    // Call it before openMenu(): the scene includes this file, which is read during the load.
    void quests(const std::string& json) const { write("catalogs/test_quests.json", json); }

    // The menu scene, loaded and past its first frame (rows built and refreshed).
    // `beforeFirstFrame` runs between the load and that frame.
    void openMenu(const std::string& catalog = "catalogs/test_quests.json",
                  const std::function<void()>& beforeFirstFrame = {}) {
        const std::string p = "/Canvas/MedalScreen";
        // The raw string is interrupted to splice in the panel's path and the catalog's name.
        // Object names and paths here have to match those the tests pass to at().
        write("scenes/Menu.json", R"({ "objects": [
          { "name": "Ads", "components": [ { "type": "AdsManager" } ] },
          { "name": "Data", "components": [ { "type": "GameData",
              "allModeInformation": { "$include": "catalogs/test_modes.json" },
              "allStoryInformation": { "$include": "catalogs/test_stories.json" } } ] },
          { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
            "children": [ { "$include": "menu/quest_panel.json" },
              { "name": "Badge", "active": false, "components": [ { "type": "RectTransform" } ],
                "children": [ { "name": "Count", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] } ] },
          { "name": "Screens", "components": [ { "type": "UpdateUI",
              "menuClaimReward": "/Canvas/Badge", "menuClaimRewardText": "/Canvas/Badge/Count",
              "questContent": ")" + p + R"(/QuestList/Scroll/Content", "questRef": ")" + p + R"(/Templates/QuestRow" } ] },
          { "name": "Quests", "components": [ { "type": "GameQuests",
              "allQuestsInformation": { "$include": ")" + catalog + R"(" } } ] } ] })");
        const std::string contentRoot = root.string();
        // The root is captured by value, so the builder function holds its own copy of the path.
        world.registerScene("Menu", [contentRoot] { return std::make_unique<rl::SceneFileBuilder>(contentRoot, "scenes/Menu.json"); });
        // ASSERT needs a function that returns void, and a failure leaves openMenu(), not the test
        // that called it.
        ASSERT_TRUE(world.loadSceneNow("Menu"));
        // An empty std::function tests false. Calling it would throw.
        if (beforeFirstFrame) beforeFirstFrame();
        world.frame(1.0f / 60.0f);
        ASSERT_TRUE(GameQuests::instance);
    }

    GameQuests& gameQuests() const { return *GameQuests::instance; }
    UpdateUI& screen() const { return *UpdateUI::instance; }
    AdsManager& ads() const { return *at("/Ads").getComponent<AdsManager>(); }
    // "/Root/Child/..." from the scene roots, inactive objects included.
    rl::GameObject& at(const std::string& path) const {
        // For "/Canvas/Badge/Count" this drops the leading slash, picks the root "Canvas" and
        // hands "Badge/Count" to findPath. Without a further slash the root itself is the result.
        const std::string rest = path.substr(1);
        const auto slash = rest.find('/');
        for (rl::GameObject* r : world.roots()) {
            if (r->name() != rest.substr(0, slash)) continue;
            rl::GameObject* o = slash == std::string::npos ? r : r->findPath(rest.substr(slash + 1));
            // A root with the right name but without the path does not end the search, and the
            // next root is tried.
            if (o) return *o;
        }
        // The caller gets a reference, so there is no null to return. The exception fails the test
        // and names the path.
        throw std::runtime_error("no object at " + path);
    }
    rl::GameObject& row(int q) const {
        // Appended, not concatenated: GCC 12 warns wrongly about `a + "/" + b` here.
        std::string path(kRows);
        path += '/';
        path += std::to_string(q);
        return at(path);
    }
    rl::GameObject& claimButton(int q) const { return *row(q).findPath("BG/" + std::to_string(q)); }
    std::string claimText(int q) const { return claimButton(q).findChild("ClaimBtnText")->getComponent<rl::ui::Text>()->text; }
    bool claimable(int q) const { return claimButton(q).getComponent<rl::ui::Button>()->interactable; }
    // A key that was not stored reads as 0.
    int stored(std::string_view key) const { return store->getInt(key, 0); }
    void refresh() const { screen().GameQuestScreenUI(); }

    std::filesystem::path root;
    std::unique_ptr<rl::SettingsStore> store = rl::SettingsStore::openMemory();
    // Takes the store by reference, so it must be declared after it and is destroyed before it.
    rl::PrefsScope prefsScope{*store};
    mutable rl::World world; // last: torn down while the store is still installed
};

} // namespace ridgeline::test
