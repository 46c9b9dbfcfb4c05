#pragma once
// A menu scene around the shipped inventory panel: the wallet, a navigator
// stand-in on the root "/Menu", the screen component UpdateUI (a stand-in with
// the real one's field names, filling the detail panel the way the menu's
// does) and GameInventory with a test catalog or the shipped one.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "inventory/GameInventory.h"
#include "inventory/InventoryDetailPanel.h"
#include "inventory/InventoryTypes.h"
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

// The navigator's side: pop-ups counted, inventory buttons forwarded.
class Menu : public rl::Component {
    RL_COMPONENT(Menu)
public:
    int successPopUps = 0;
    int failurePopUps = 0;
    int freeGunVideos = 0;
    void GoToPopUpSuccessfulScreen() { ++successPopUps; }
    void GoToPopUpFaildScreen() { ++failurePopUps; }
    void ShowRewardedVideForFreeGuns() { ++freeGunVideos; }
    void ItemBuyFromInventory() { GameInventory::instance->ItemBuyFromInventory(); }
    void ItemUseFromInventory() { GameInventory::instance->ItemUseFromInventory(); }
    void NextInventoryWeapon() { GameInventory::instance->NextInventoryWeapon(); }
    void PreviousInventoryWeapon() { GameInventory::instance->PreviousInventoryWeapon(); }
    static void reflect(rl::TypeBuilder<Menu>& t) {
        t.op("GoToPopUpSuccessfulScreen", &Menu::GoToPopUpSuccessfulScreen)
            .op("GoToPopUpFaildScreen", &Menu::GoToPopUpFaildScreen)
            .op("ShowRewardedVideForFreeGuns", &Menu::ShowRewardedVideForFreeGuns)
            .op("ItemBuyFromInventory", &Menu::ItemBuyFromInventory)
            .op("ItemUseFromInventory", &Menu::ItemUseFromInventory)
            .op("NextInventoryWeapon", &Menu::NextInventoryWeapon)
            .op("PreviousInventoryWeapon", &Menu::PreviousInventoryWeapon);
    }
};

// The screen-population component as far as the inventory uses it.
class UpdateUI : public rl::Component {
    RL_COMPONENT(UpdateUI)
public:
    rl::Ref<rl::GameObject> inventoryContent;
    rl::Ref<rl::GameObject> inventoryRef;
    rl::Ref<rl::ui::Image> mainGunImage;
    rl::Ref<rl::ui::Text> gunHeading;
    rl::Ref<rl::ui::Text> gunDescription;
    rl::Ref<rl::ui::Text> gunTitle;
    rl::Ref<rl::ui::Image> gunPriceCashIcon;
    rl::Ref<rl::ui::Image> gunPriceMedalIcon;
    rl::Ref<rl::ui::Text> gunPriceValue;
    rl::Ref<rl::GameObject> gunBuyButton;
    rl::Ref<rl::GameObject> gunUseButton;
    rl::Ref<rl::GameObject> gunTypeInfo;
    int detailRefreshes = 0;
    std::string typedText; // what the typewriter would spell out

    void GameInventoryScreenUI() {
        ++detailRefreshes;
        typedText = InventoryDetailPanel{mainGunImage, gunHeading, gunDescription, gunTitle, gunPriceCashIcon,
                                         gunPriceMedalIcon, gunPriceValue, gunBuyButton, gunUseButton, gunTypeInfo}
                        .show(*GameInventory::instance);
    }
    static void reflect(rl::TypeBuilder<UpdateUI>& t) {
        t.field("inventoryContent", &UpdateUI::inventoryContent)
            .field("inventoryRef", &UpdateUI::inventoryRef)
            .field("mainGunImage", &UpdateUI::mainGunImage)
            .field("gunHeading", &UpdateUI::gunHeading)
            .field("gunDescription", &UpdateUI::gunDescription)
            .field("gunTitle", &UpdateUI::gunTitle)
            .field("gunPriceCashIcon", &UpdateUI::gunPriceCashIcon)
            .field("gunPriceMedalIcon", &UpdateUI::gunPriceMedalIcon)
            .field("gunPriceValue", &UpdateUI::gunPriceValue)
            .field("gunBuyButton", &UpdateUI::gunBuyButton)
            .field("gunUseButton", &UpdateUI::gunUseButton)
            .field("gunTypeInfo", &UpdateUI::gunTypeInfo)
            .op("GameInventoryScreenUI", &UpdateUI::GameInventoryScreenUI);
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
        registerInventoryTypes();
        Menu::staticType();
        UpdateUI::staticType();
        rl::DebugLog::instance().setEcho(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("ridgeline-inventory-" + std::to_string(::getpid()) + "-" + info->name());
        namespace fs = std::filesystem;
        fs::create_directories(root / "scenes");
        // Includes stay inside their content folder: the scene gets copies of the shipped files.
        for (const char* folder : {"catalogs", "menu"}) {
            fs::copy(fs::path(RIDGELINE_CONTENT_DIR) / folder, root / folder, fs::copy_options::recursive);
        }
        write("catalogs/test_weapons.json", kTestWeapons);
        // What the first run stores (FirstRunSetup).
        store->setInt(StaticKey::Cash, 50);
        store->setInt(StaticKey::Medal, 5);
        store->setInt(StaticKey::itemBuyStatusOf(0), 1);
        store->setInt(StaticKey::VantorPrimaryWeapon, 2);
        store->setInt(StaticKey::VantorSecondaryWeapon, -1);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void write(const std::string& relative, const std::string& text) const { std::ofstream(root / relative) << text; }

    // The menu scene with the inventory panel and `catalog`, loaded and past its first frame.
    void openMenu(const std::string& catalog = "catalogs/test_weapons.json") {
        const std::string p = kPanel;
        write("scenes/Menu.json", R"({ "objects": [
          { "name": "Economy", "components": [ { "type": "GameEconomy" } ] },
          { "name": "Menu", "components": [ { "type": "Menu" } ] },
          { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
            "children": [ { "$include": "menu/inventory_panel.json" } ] },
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
              "allInventoryInformation": { "$include": ")" + catalog + R"(" } } ] } ] })");
        const std::string contentRoot = root.string();
        world.registerScene("Menu", [contentRoot] { return std::make_unique<rl::SceneFileBuilder>(contentRoot, "scenes/Menu.json"); });
        ASSERT_TRUE(world.loadSceneNow("Menu"));
        world.frame(1.0f / 60.0f);
        ASSERT_TRUE(GameInventory::instance);
    }

    GameInventory& inventory() const { return *GameInventory::instance; }
    Menu& menu() const { return *at("/Menu").getComponent<Menu>(); }
    UpdateUI& screen() const { return *at("/Screens").getComponent<UpdateUI>(); }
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
    // The button of row i ("<i>/<i>" under the list container).
    rl::GameObject& rowButton(int i) const { return at(std::string(kRows) + "/" + std::to_string(i) + "/" + std::to_string(i)); }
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
