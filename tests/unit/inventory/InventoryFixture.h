#pragma once
#include "ScratchContent.h"
// The menu scene around the shipped inventory panel, with the menu's own
// navigator and screen component: the wallet, "Menu" with the panels it
// switches between (the main menu and the two pop-ups are bare stand-ins),
// UpdateUI wired to the panel the way the menu scene wires it, an ad facade
// stand-in, and GameInventory with a test catalog or the shipped one.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "inventory/GameInventory.h"
#include "inventory/InventoryTypes.h"
#include "menu/Menu.h"
#include "menu/MenuScreenTypes.h"
#include "menu/UpdateUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/reflect/SceneFile.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "progress/ProgressTypes.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {

// Counts how often its object is shown: the pop-ups.
class ShowCounter : public rl::Component {
    RL_COMPONENT(ShowCounter)
public:
    int shows = 0;
    static void reflect(rl::TypeBuilder<ShowCounter>&) {}

protected:
    void onEnable() override { ++shows; }
};

// The ad facade as far as the menu asks it for things, by name.
class AdsManager : public rl::Component {
    RL_COMPONENT(AdsManager)
public:
    int rewardAmount = 0;
    std::vector<std::string> rewardedVideos;
    void ShowBannerAd() {}
    void ShowInterstitialAd() {}
    void ShowRewardedVideoAd(std::string reward) { rewardedVideos.push_back(reward); }
    static void reflect(rl::TypeBuilder<AdsManager>& t) {
        t.field("rewardAmount", &AdsManager::rewardAmount)
            .op("ShowBannerAd", &AdsManager::ShowBannerAd)
            .op("ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
            .op("ShowRewardedVideoAd", &AdsManager::ShowRewardedVideoAd);
    }
};

// Four weapons: a cash primary owned from the start, a cash secondary, a
// medal primary that three videos unlock, a medal secondary.
inline constexpr const char* kTestWeapons = R"([
  { "inventoryTitle": "Starter", "inventoryDescription": "First rifle.", "inventorySprite": "weapon/m4-ranger",
    "inventoryPrice": 300, "inventoryVideoAds": 2, "gunType": "Primary", "buyingType": "Cash", "VantorWeaponOrderIndex": 2 },
  { "inventoryTitle": "Sidearm", "inventoryDescription": "A pistol.", "inventorySprite": "weapon/p9-compact",
    "inventoryPrice": 250, "inventoryVideoAds": 2, "gunType": "Secondary", "buyingType": "Cash", "VantorWeaponOrderIndex": 1 },
  { "inventoryTitle": "Scoped", "inventoryDescription": "A sniper rifle.", "inventorySprite": "weapon/longbow-308",
    "inventoryMedalPrice": 12, "inventoryVideoAds": 3, "gunType": "Primary", "buyingType": "Medal",
    "VantorWeaponOrderIndex": 11, "isSniper": true },
  { "inventoryTitle": "Hand Cannon", "inventoryDescription": "A heavy pistol.", "inventorySprite": "weapon/desert-hawk",
    "inventoryMedalPrice": 15, "inventoryVideoAds": 5, "gunType": "Secondary", "buyingType": "Medal", "VantorWeaponOrderIndex": 8 }
])";

class InventoryTest : public ::testing::Test {
protected:
    static constexpr const char* kPanel = "/Canvas/InventoryScreen";
    static constexpr const char* kDetail = "/Canvas/InventoryScreen/Detail";
    static constexpr const char* kRows = "/Canvas/InventoryScreen/WeaponList/Scroll/Content";

    void SetUp() override {
        rl::registerUiTypes();
        registerProgressTypes();
        registerMenuScreenTypes();
        registerInventoryTypes();
        ShowCounter::staticType();
        AdsManager::staticType();
        rl::DebugLog::instance().setEcho(false);
        root = rl::test::makeScratchContent(RIDGELINE_CONTENT_DIR, "inventory", {"catalogs", "menu"});
        write("catalogs/test_weapons.json", kTestWeapons);
        // What the first run stores (FirstRunSetup), past the sign-up reward.
        store->setInt(StaticKey::Cash, 50);
        store->setInt(StaticKey::Medal, 5);
        store->setInt(StaticKey::itemBuyStatusOf(0), 1);
        store->setInt(StaticKey::VantorPrimaryWeapon, 2);
        store->setInt(StaticKey::VantorSecondaryWeapon, -1);
        store->setInt(StaticKey::SignUpRewards, 1);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void write(const std::string& relative, const std::string& text) const { std::ofstream(root / relative) << text; }

    // The menu scene with the inventory panel and `catalog`, loaded and past
    // its first frame (on the main menu).
    void openMenu(const std::string& catalog = "catalogs/test_weapons.json") {
        const std::string p = kPanel;
        write("scenes/Menu.json", R"({ "objects": [
          { "name": "Economy", "components": [ { "type": "GameEconomy" } ] },
          { "name": "Ads", "components": [ { "type": "AdsManager" } ] },
          { "name": "Menu", "components": [ { "type": "Menu", "menuScreen": "/Canvas/MenuScreen",
              "inventoryScreen": ")" + p + R"(", "popUpSuccessfulScreen": "/Canvas/SuccessScreen",
              "popUpFaildScreen": "/Canvas/FaildScreen" } ] },
          { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
            "children": [
              { "name": "MenuScreen", "components": [ { "type": "RectTransform" } ] },
              { "$include": "menu/inventory_panel.json" },
              { "name": "SuccessScreen", "active": false, "components": [ { "type": "RectTransform" }, { "type": "ShowCounter" } ] },
              { "name": "FaildScreen", "active": false, "components": [ { "type": "RectTransform" }, { "type": "ShowCounter" } ] } ] },
          { "name": "Screens", "components": [ { "type": "UpdateUI",
              "inventoryContent": ")" + p + R"(/WeaponList/Scroll/Content",
              "inventoryRef": ")" + p + R"(/Templates/WeaponRow",
              "mainGunImage": ")" + p + R"(/Detail/Showcase/MainGunImage",
              "gunHeading": ")" + p + R"(/Detail/GunHeading",
              "gunDescription": ")" + p + R"(/Detail/GunDescription",
              "gunTitle": ")" + p + R"(/Detail/Showcase/GunTitle",
              "gunPriceCashIcon": ")" + p + R"(/Detail/Price/GunPriceCashIcon",
              "gunPriceMedalIcon": ")" + p + R"(/Detail/Price/GunPriceMedalIcon",
              "gunPriceValue": ")" + p + R"(/Detail/Price/GunPriceValue",
              "gunBuyButton": ")" + p + R"(/Detail/GunBuyButton",
              "gunUseButton": ")" + p + R"(/Detail/GunUseButton",
              "gunTypeInfo": ")" + p + R"(/Detail/GunTypeInfo" } ] },
          { "name": "Inventory", "components": [ { "type": "GameInventory",
              "gunImageRewardedVideo": ")" + p + R"(/Detail/FreeGun/GunImage",
              "gunRewardedVideoCount": ")" + p + R"(/Detail/FreeGun/VideoCount",
              "rewardedVideoOffer": ")" + p + R"(/Detail/FreeGun",
              "allInventoryInformation": { "$include": ")" + catalog + R"(" } } ] } ] })");
        const std::string contentRoot = root.string();
        world.registerScene("Menu", [contentRoot] { return std::make_unique<rl::SceneFileBuilder>(contentRoot, "scenes/Menu.json"); });
        ASSERT_TRUE(world.loadSceneNow("Menu"));
        frames(1);
        ASSERT_TRUE(GameInventory::instance);
    }
    // The player opens the inventory panel from the main menu.
    void openInventory() {
        navigator().GoToInventoryScreen();
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(1.0f / 60.0f);
    }

    GameInventory& inventory() const { return *GameInventory::instance; }
    Menu& navigator() const { return *Menu::instance; }
    AdsManager& ads() const { return *at("/Ads").getComponent<AdsManager>(); }
    int successPopUps() const { return at("/Canvas/SuccessScreen").getComponent<ShowCounter>()->shows; }
    int failurePopUps() const { return at("/Canvas/FaildScreen").getComponent<ShowCounter>()->shows; }
    // "/Root/Child/..." from the scene roots, inactive objects included.
    rl::GameObject& at(const std::string& path) const {
        const std::string rest = path.substr(1);
        const auto slash = rest.find('/');
        for (rl::GameObject* r : world.roots()) {
            if (r->name() != rest.substr(0, slash)) continue;
            rl::GameObject* o = slash == std::string::npos ? r : r->findPath(rest.substr(slash + 1));
            if (o) return *o;
        }
        throw std::runtime_error("no object at " + path);
    }
    // "parent/child" (appended, not concatenated: GCC 12 warns wrongly about `a + "/" + b` here).
    static std::string under(std::string parent, const std::string& child) {
        parent += '/';
        parent += child;
        return parent;
    }
    // The button of row i ("<i>/<i>" under the list container).
    rl::GameObject& rowButton(int i) const { return at(under(under(kRows, std::to_string(i)), std::to_string(i))); }
    std::string rowLabel(int i) const { return rowButton(i).findPath("SelectInfo/InfoText")->getComponent<rl::ui::Text>()->text; }
    std::string text(const std::string& path) const { return at(path).getComponent<rl::ui::Text>()->text; }
    bool shown(const std::string& path) const { return at(path).activeSelf(); }
    int stored(std::string_view key, int fallback = 0) const { return store->getInt(key, fallback); }
    void browse(int position) const { store->setInt(StaticKey::LastWeaponSelectInInventory, position); }

    std::filesystem::path root;
    std::unique_ptr<rl::SettingsStore> store = rl::SettingsStore::openMemory();
    rl::PrefsScope prefsScope{*store};
    mutable rl::World world; // last: torn down while the store is still installed
};

} // namespace ridgeline::test
