#pragma once
// The shipped menu scene (content/scenes/Menu.json) in a world with the UI
// toolkit and an in-memory store. The scene's own inventory, quests and
// daily-reward calendar are the real ones; the ad facade, which the game does
// not have yet, is a stand-in. Frames are 1/60 s.
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "MenuFakes.h"
#include "inventory/GameInventory.h"
#include "menu/Menu.h"
#include "menu/MenuSound.h"
#include "menu/UpdateUI.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "quests/GameQuests.h"

namespace ridgeline::test {

class MenuSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Loads the menu scene; its creation entries have run, its first frame not.
    void load();
    // load(), then one frame: the navigator's first frame has run.
    void start() {
        load();
        frames();
    }
    // The ad stand-in placed in the scene before its first frame; `quests` and
    // `inventory` point at the scene's own components.
    void addStandIns();

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    // "/MenuCanvas/..." or any path from the scene roots.
    rl::GameObject& object(const std::string& path) const;
    bool shown(const std::string& path) const { return object(path).activeSelf(); }
    std::string text(const std::string& path) const;
    // A click as a finger would: fails the test when the control cannot be pressed.
    void click(const std::string& path);
    Menu& menu() const { return *Menu::instance; }
    UpdateUI& screens() const { return *UpdateUI::instance; }
    // Clicks requested while `action` runs.
    template <class F>
    long clicksDuring(F&& action) {
        const long before = menusound::clickRequests();
        action();
        return menusound::clickRequests() - before;
    }

    std::unique_ptr<rl::SettingsStore> store = rl::SettingsStore::openMemory();
    rl::PrefsScope prefsScope{*store};
    rl::World world;
    AdsManager* ads = nullptr;
    GameQuests* quests = nullptr;
    GameInventory* inventory = nullptr;
};

} // namespace ridgeline::test
