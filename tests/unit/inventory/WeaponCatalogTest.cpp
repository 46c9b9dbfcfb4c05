// The shipped weapon catalog and inventory panel: what the rest of the game
// relies on them for.
#include <array>
#include <set>

#include "InventoryFixture.h"
#include "inventory/InAppManager.h"
#include "inventory/WeaponArt.h"
#include "inventory/weaponnumbers/StoreWeaponNumbers.h"
#include "platform/ui/SpriteCatalog.h"

namespace ridgeline::test {
namespace {

using InventoryGame::buyingType;
using InventoryGame::gunType;

// The shooter kit's weapon order list (WeaponSet.weaponOrder), fixed for the
// project: what every VantorWeaponOrderIndex points into.
struct KitSlot {
    const char* name;
    // Only "pistol" matters for the slot: it makes a weapon Secondary, and the other kinds make it
    // Primary.
    const char* kind;
    bool scope;
};
// The position in this array is the index a catalog entry stores, so an entry inserted or moved
// shifts the meaning of the positions after it. Index 2, for example, is M4 Ranger, the weapon a
// new player starts with.
constexpr std::array<KitSlot, 26> kKitWeapons{{
    {"Hands", "melee", false},          {"P9 Compact", "pistol", false},      {"M4 Ranger", "carbine", false},
    {".44 Warden", "pistol", false},    {"Vex-9", "smg", false},              {"Breacher 12", "shotgun", false},
    {"AK Ridge", "rifle", false},       {"DMR-7 Marksman", "sniper", true},   {"Desert Hawk", "pistol", false},
    {"Heron FAL", "rifle", false},      {"Grenade", "thrown", false},         {"Longbow .308", "sniper", true},
    {"Titan .50", "sniper", true},      {"Saw 249", "lmg", false},            {"Wasp PDW", "smg", false},
    {"Service Rifle", "rifle", false},  {"Stinger MP", "pistol", false},      {"Service Pistol", "pistol", false},
    {"Scout Carbine", "carbine", false}, {"Predator .338", "sniper", true},   {"Riot 870", "shotgun", false},
    {"Falcon SMG", "smg", false},       {"Ghost Suppressed", "pistol", false}, {"Viper SR", "sniper", true},
    {"Kestrel", "rifle", false},        {"Ridgeline R25", "sniper", true},
}};

TEST_F(InventoryTest, TheShippedCatalogMatchesTheKitsWeaponOrder) {
    openMenu("catalogs/weapons.json");
    const auto& weapons = inventory().allInventoryInformation;
    // An ASSERT, because weapons[0] is read straight after and an empty catalog would make that
    // read invalid.
    ASSERT_GE(weapons.size(), 12u);
    EXPECT_EQ(weapons[0].gunType, gunType::Primary) << "the weapon every player owns from the start";
    EXPECT_EQ(weapons[0].VantorWeaponOrderIndex, 2) << "the first-run VantorPrimaryWeapon";

    // The sets drop duplicates, so comparing their sizes with the catalog's after the loop reveals
    // a repeated title, picture or kit position.
    std::set<std::string> kinds, titles, sprites;
    std::set<int> slots;
    std::set<buyingType> currencies;
    bool primarySniper = false;
    for (const auto& w : weapons) {
        SCOPED_TRACE(w.inventoryTitle);
        // Both bounds are asserted rather than expected: the value indexes kKitWeapons next, and a
        // bad one must end the test before that read.
        ASSERT_GE(w.VantorWeaponOrderIndex, 0);
        ASSERT_LT(w.VantorWeaponOrderIndex, static_cast<int>(kKitWeapons.size()));
        const KitSlot& slot = kKitWeapons[static_cast<std::size_t>(w.VantorWeaponOrderIndex)];
        EXPECT_EQ(w.inventoryTitle, slot.name) << "the kit position holds this weapon";
        EXPECT_EQ(w.isSniper, slot.scope) << "sniper mode hands out the scoped weapons";
        // The kind is a C string, so it is wrapped in std::string to compare its characters; == on
        // the bare pointers would compare addresses.
        EXPECT_EQ(w.gunType, std::string(slot.kind) == "pistol" ? gunType::Secondary : gunType::Primary);
        primarySniper = primarySniper || (w.isSniper && w.gunType == gunType::Primary);
        kinds.insert(slot.kind);
        slots.insert(w.VantorWeaponOrderIndex);
        titles.insert(w.inventoryTitle);
        sprites.insert(w.inventorySprite);
        currencies.insert(w.buyingType);
        // Only the price in the weapon's own currency is ever shown or paid.
        const bool cash = w.buyingType == buyingType::Cash;
        // The price in the weapon's own currency must be positive and the other one exactly 0, so
        // an entry priced in both currencies fails here.
        EXPECT_GT(cash ? w.inventoryPrice : w.inventoryMedalPrice, 0);
        EXPECT_EQ(cash ? w.inventoryMedalPrice : w.inventoryPrice, 0);
        EXPECT_GT(w.inventoryVideoAds, 0);
        // The numbers are the gun's own, from the kit; the description holds none of its own.
        EXPECT_EQ(w.inventoryDescription.find_first_of("0123456789"), std::string::npos) << w.inventoryDescription;
        // rfind with start position 0 can match only at the very beginning, which makes this a
        // starts-with test that does not scan the rest of the text.
        EXPECT_EQ(storeWeaponNumbers(w.VantorWeaponOrderIndex).rfind("Damage ", 0), 0u);
        EXPECT_NE(rl::ui::SpriteCatalog::instance().find(w.inventorySprite), nullptr) << w.inventorySprite;
    }
    EXPECT_EQ(slots.size(), weapons.size()) << "no kit weapon is sold twice";
    EXPECT_EQ(titles.size(), weapons.size());
    EXPECT_EQ(sprites.size(), weapons.size()) << "every weapon has its own picture";
    // These kinds must each be on sale at least once. Other kinds in the kit list, such as melee
    // or thrown, may be absent from the catalog.
    for (const char* kind : {"pistol", "rifle", "sniper", "shotgun", "smg"}) EXPECT_TRUE(kinds.count(kind)) << kind;
    EXPECT_EQ(currencies.size(), 2u);
    // At least one scoped weapon has to go in the primary slot; a catalog without one fails even
    // if each single entry is consistent.
    EXPECT_TRUE(primarySniper);
}

TEST_F(InventoryTest, WeaponPicturesAreOpaqueSilhouettesOnAClearBackground) {
    for (const WeaponPicture& p : weaponPictures()) {
        const rl::Image image = paintWeapon(p.look);
        // The size is asserted first, because the cover calculation and the corner reads below use
        // 320 and 160 as fixed numbers.
        ASSERT_EQ(image.width, 320);
        ASSERT_EQ(image.height, 160);
        int opaque = 0;
        for (int y = 0; y < image.height; ++y) {
            // Alpha above 200 counts as opaque, so faint edge pixels do not add to the cover.
            for (int x = 0; x < image.width; ++x) opaque += image.pixel(x, y).a > 200 ? 1 : 0;
        }
        // The picture has 51200 pixels, so the limits below ask for more than 3072 opaque ones and
        // fewer than 30720. That rules out both a nearly empty picture and a filled rectangle.
        const float cover = static_cast<float>(opaque) / (320.0f * 160.0f);
        EXPECT_GT(cover, 0.06f) << p.sprite;
        EXPECT_LT(cover, 0.6f) << p.sprite;
        EXPECT_EQ(image.pixel(0, 0).a, 0) << p.sprite << ": corners stay clear";
        EXPECT_EQ(image.pixel(319, 159).a, 0) << p.sprite;
    }
}

TEST_F(InventoryTest, ALevelSceneReadsTheSameCatalogAndChangesNothing) {
    // The scene holds a GameInventory and nothing of the inventory screen. The $include pulls in
    // the shipped catalog file, so there is no second copy to keep in step.
    write("scenes/Level.json", R"({ "objects": [ { "name": "Catalog", "components": [ { "type": "GameInventory",
        "allInventoryInformation": { "$include": "catalogs/weapons.json" } } ] } ] })");
    const std::string contentRoot = root.string();
    // The lambda captures the path by value, so the registered scene factory does not depend on
    // this function's local variable.
    world.registerScene("Level", [contentRoot] { return std::make_unique<rl::SceneFileBuilder>(contentRoot, "scenes/Level.json"); });
    browse(0);
    ASSERT_TRUE(world.loadSceneNow("Level"));
    world.frame(1.0f / 60.0f);
    ASSERT_TRUE(GameInventory::instance);
    EXPECT_GE(GameInventory::instance->allInventoryInformation.size(), 12u);
    // hasKey is used instead of a read, since a read that returned a default could not show
    // whether the key had been written.
    EXPECT_FALSE(store->hasKey(StaticKey::PrimaryWeapon)) << "no inventory screen, no equip pass";
    EXPECT_FALSE(store->hasKey(StaticKey::gunRewardedVideoCountOf(0)));
}

TEST_F(InventoryTest, ThePanelHasTheNamesTheCodeFindsAndAHiddenRowTemplate) {
    openMenu();
    for (const char* path : {"WeaponList/Scroll/Content", "Detail/Showcase/MainGunImage", "Detail/GunHeading",
                             "Detail/GunDescription", "Detail/Showcase/GunTitle", "Detail/Price/GunPriceCashIcon",
                             "Detail/Price/GunPriceMedalIcon", "Detail/Price/GunPriceValue", "Detail/GunBuyButton",
                             "Detail/GunUseButton", "Detail/GunTypeInfo/Text", "Detail/FreeGun/GunImage",
                             "Detail/FreeGun/VideoCount"}) {
        // A missing path makes the lookup throw. Expecting no throw, rather than asserting it,
        // lets one run report each missing name.
        EXPECT_NO_THROW(at(std::string(kPanel) + "/" + path)) << path;
    }
    rl::GameObject& row = at(std::string(kPanel) + "/Templates/WeaponRow");
    // This looks at the whole parent chain, so the template counts as hidden whether the row
    // itself or a parent such as Templates is switched off.
    EXPECT_FALSE(row.activeInHierarchy());
    // Asserted because the first child is dereferenced on the next line.
    ASSERT_GT(row.childCount(), 0u);
    rl::GameObject& button = *row.child(0);
    EXPECT_EQ(button.name(), "Inventory") << "the row's first child";
    EXPECT_NE(button.getComponent<rl::ui::Button>(), nullptr);
    for (const char* path : {"ItemIcon", "Title/Text", "selected", "BuyInfo/CashImage", "BuyInfo/MedalImage",
                             "BuyInfo/AmountText", "SelectInfo/InfoText"}) {
        EXPECT_NE(button.findPath(path), nullptr) << path;
    }
    EXPECT_FALSE(button.findChild("selected")->activeSelf());
    // The component's own reference must be the very Image found by path, not merely one with the
    // same picture.
    EXPECT_EQ(inventory().gunImageRewardedVideo.get(),
              at(std::string(kPanel) + "/Detail/FreeGun/GunImage").getComponent<rl::ui::Image>());
}

TEST_F(InventoryTest, InAppManagerSurvivesSceneLoadsAndALaterCopyRemovesItself) {
    write("scenes/Shop.json", R"({ "objects": [ { "name": "Store", "components": [ { "type": "InAppManager",
        "itemIndex": 3, "itemId": "com.ridgeline.sniper.cash_pack" } ] } ] })");
    const std::string contentRoot = root.string();
    world.registerScene("Shop", [contentRoot] { return std::make_unique<rl::SceneFileBuilder>(contentRoot, "scenes/Shop.json"); });
    ASSERT_TRUE(world.loadSceneNow("Shop"));
    // The raw pointer is kept to compare identity: after the second load the instance must be this
    // same object, not an equal replacement.
    InAppManager* first = InAppManager::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->itemId, "com.ridgeline.sniper.cash_pack");
    // Loading the scene again brings in a second InAppManager while the first is still alive. The
    // frame after it gives the extra copy time to be removed before the count.
    ASSERT_TRUE(world.loadSceneNow("Shop"));
    world.frame(1.0f / 60.0f);
    EXPECT_EQ(InAppManager::instance.get(), first);
    int live = 0;
    // The whole && chain is the condition of the ?:, so a component adds 1 only if it is non-null,
    // not about to be destroyed and an InAppManager.
    for (rl::Component* c : world.liveComponents()) live += c && !c->destroyPending() && dynamic_cast<InAppManager*>(c) ? 1 : 0;
    EXPECT_EQ(live, 1);
}

} // namespace
} // namespace ridgeline::test
