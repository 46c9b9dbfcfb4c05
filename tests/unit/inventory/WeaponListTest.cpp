// The weapon list: rows built from the catalog, equipping, browsing and the
// rewarded-video unlock, on the shipped inventory panel.
#include <gmock/gmock.h>

#include "InventoryFixture.h"
#include "menu/MenuSound.h"
#include "platform/ui/UiAutomation.h"

#include <climits>

namespace ridgeline::test {
namespace {

TEST_F(InventoryTest, FirstStartBuildsOneRowPerWeaponAndEquipsTheOwnedFirstWeapon) {
    store->setInt(StaticKey::gunRewardedVideoCountOf(2), 1); // a count in progress is kept
    openMenu();
    rl::GameObject& rows = at(kRows);
    ASSERT_EQ(rows.childCount(), 4u);
    const char* titles[] = {"Starter", "Sidearm", "Scoped", "Hand Cannon"};
    for (int i = 0; i < 4; ++i) {
        rl::GameObject& row = *rows.child(static_cast<std::size_t>(i));
        EXPECT_EQ(row.name(), std::to_string(i));
        EXPECT_TRUE(row.activeSelf()) << "copies of the hidden template are shown";
        rl::GameObject& button = rowButton(i);
        EXPECT_EQ(button.siblingIndex(), 0u) << "the renamed \"Inventory\" child";
        EXPECT_EQ(button.findPath("Title/Text")->getComponent<rl::ui::Text>()->text, titles[i]);
        EXPECT_EQ(button.findChild("selected")->activeSelf(), i == 0) << i;
        EXPECT_EQ(button.findChild("ItemIcon")->getComponent<rl::ui::Image>()->sprite,
                  inventory().allInventoryInformation[static_cast<std::size_t>(i)].inventorySprite);
    }
    // The row icon takes its picture's own size.
    EXPECT_EQ(rowButton(1).findChild("ItemIcon")->getComponent<rl::ui::RectTransform>()->sizeDelta, glm::vec2(320, 160));

    EXPECT_EQ(stored(StaticKey::PrimaryWeapon, -9), 0);
    EXPECT_EQ(stored(StaticKey::VantorPrimaryWeapon), 2);
    EXPECT_EQ(stored(StaticKey::VantorSecondaryWeapon), -1);
    EXPECT_FALSE(store->hasKey(StaticKey::SecondaryWeapon));

    // Owned: the kind label; not owned: the price in its currency.
    EXPECT_FALSE(rowButton(0).findChild("BuyInfo")->activeSelf());
    EXPECT_EQ(rowLabel(0), "Primary");
    EXPECT_TRUE(rowButton(1).findChild("BuyInfo")->activeSelf());
    EXPECT_FALSE(rowButton(1).findChild("SelectInfo")->activeSelf());
    EXPECT_TRUE(rowButton(1).findPath("BuyInfo/CashImage")->activeSelf());
    EXPECT_FALSE(rowButton(1).findPath("BuyInfo/MedalImage")->activeSelf());
    EXPECT_EQ(rowButton(1).findPath("BuyInfo/AmountText")->getComponent<rl::ui::Text>()->text, "250");
    EXPECT_TRUE(rowButton(3).findPath("BuyInfo/MedalImage")->activeSelf());
    EXPECT_FALSE(rowButton(3).findPath("BuyInfo/CashImage")->activeSelf());
    EXPECT_EQ(rowButton(3).findPath("BuyInfo/AmountText")->getComponent<rl::ui::Text>()->text, "15");

    // Video counts are written once, from the catalog, where none is stored.
    EXPECT_EQ(stored(StaticKey::gunRewardedVideoCountOf(0)), 2);
    EXPECT_EQ(stored(StaticKey::gunRewardedVideoCountOf(2)), 1);
    EXPECT_EQ(stored(StaticKey::gunRewardedVideoCountOf(3)), 5);
    // The free-gun offer points at the first weapon not owned.
    EXPECT_EQ(inventory().gunRewardedVideoAdsIndex, 1);
    EXPECT_EQ(text(std::string(kDetail) + "/FreeGun/VideoCount"), "2");
    EXPECT_EQ(at(std::string(kDetail) + "/FreeGun/GunImage").getComponent<rl::ui::Image>()->sprite, "weapon/p9-compact");
}

TEST_F(InventoryTest, TheKindsHaveTheirOwnSlotsAndTheFirstSecondaryIsItsDefault) {
    store->setInt(StaticKey::itemBuyStatusOf(1), 1); // owned, never equipped
    openMenu();
    // Before any secondary is equipped, the first secondary of the catalog reads as the equipped one...
    EXPECT_EQ(inventory().SecondaryWeaponIndex(), 1);
    EXPECT_EQ(rowLabel(1), "Secondary");
    // ...while the level still gets none.
    EXPECT_EQ(stored(StaticKey::VantorSecondaryWeapon), -1);

    store->setInt(StaticKey::itemBuyStatusOf(3), 1);
    browse(3);
    inventory().ItemUseFromInventory();
    EXPECT_EQ(stored(StaticKey::SecondaryWeapon), 3);
    EXPECT_EQ(stored(StaticKey::VantorSecondaryWeapon), 8);
    EXPECT_EQ(stored(StaticKey::PrimaryWeapon), 0) << "a secondary never replaces the primary";
    EXPECT_EQ(stored(StaticKey::VantorPrimaryWeapon), 2);
    EXPECT_EQ(rowLabel(3), "Secondary");
    EXPECT_EQ(rowLabel(1), "Use");
    EXPECT_EQ(rowLabel(0), "Primary");
}

TEST_F(InventoryTest, BrowsingToAWeaponNotOwnedEquipsNothingEvenAfterTheMenuReopens) {
    openMenu();
    browse(2);
    inventory().ItemUseFromInventory();
    world.loadSceneNow("Menu");
    world.frame(1.0f / 60.0f);
    EXPECT_EQ(stored(StaticKey::PrimaryWeapon), 0);
    EXPECT_EQ(stored(StaticKey::VantorPrimaryWeapon), 2);
    EXPECT_TRUE(rowButton(2).findChild("selected")->activeSelf()) << "the browsed row is marked when the list is built";
}

TEST_F(InventoryTest, NextAndPreviousWrapAroundAndLeaveTheMarkersAlone) {
    openMenu();
    openInventory();
    struct Step {
        int from;
        bool next;
        int to;
        const char* shows;
    };
    // The int's ends (a store edited by hand) once overflowed; they wrap to the ends of the list.
    for (const Step s : {Step{0, true, 1, "Sidearm"}, Step{3, true, 0, "Starter"}, Step{0, false, 3, "Hand Cannon"},
                         Step{2, false, 1, "Sidearm"}, Step{INT_MAX, true, 0, "Starter"},
                         Step{INT_MIN, false, 3, "Hand Cannon"}}) {
        browse(s.from);
        s.next ? inventory().NextInventoryWeapon() : inventory().PreviousInventoryWeapon();
        EXPECT_EQ(stored(StaticKey::LastWeaponSelectInInventory), s.to) << s.from << (s.next ? " next" : " previous");
        EXPECT_EQ(text(std::string(kDetail) + "/GunHeading"), s.shows) << "the detail panel follows";
    }
    EXPECT_TRUE(rowButton(0).findChild("selected")->activeSelf());
    EXPECT_FALSE(rowButton(1).findChild("selected")->activeSelf());
}

TEST_F(InventoryTest, ClickingARowBrowsesItsWeaponAndMovesTheMarker) {
    openMenu();
    openInventory();
    const long clicks = menusound::clickRequests();
    ASSERT_EQ(rl::uiClick(rowButton(2)), "");
    EXPECT_EQ(menusound::clickRequests(), clicks + 1) << "a row click plays the click";
    EXPECT_EQ(stored(StaticKey::LastWeaponSelectInInventory), 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rowButton(i).findChild("selected")->activeSelf(), i == 2) << i;
    EXPECT_EQ(text(std::string(kDetail) + "/GunHeading"), "Scoped");
    EXPECT_EQ(stored(StaticKey::PrimaryWeapon), 0) << "browsing does not equip";
}

TEST_F(InventoryTest, VideosCountDownAndTheLastOneUnlocksTheWeapon) {
    store->setInt(StaticKey::itemBuyStatusOf(1), 1); // so the offer starts at the medal rifle (3 videos)
    openMenu();
    ASSERT_EQ(inventory().gunRewardedVideoAdsIndex, 2);
    const std::string count = std::string(kDetail) + "/FreeGun/VideoCount";
    EXPECT_EQ(text(count), "3");

    inventory().RewardedVideoSuccess();
    inventory().RewardedVideoSuccess();
    EXPECT_EQ(text(count), "1");
    EXPECT_FALSE(GameInventory::isOwned(2));
    EXPECT_EQ(successPopUps(), 0);

    inventory().RewardedVideoSuccess();
    EXPECT_TRUE(GameInventory::isOwned(2));
    EXPECT_EQ(successPopUps(), 1);
    EXPECT_EQ(stored(StaticKey::gunRewardedVideoCountOf(2)), 0);
    EXPECT_EQ(stored(StaticKey::Medal), 5) << "a video unlock costs nothing";
    // The offer moves on to the next weapon not owned.
    EXPECT_EQ(inventory().gunRewardedVideoAdsIndex, 3);
    EXPECT_EQ(text(count), "5");
    EXPECT_EQ(at(std::string(kDetail) + "/FreeGun/GunImage").getComponent<rl::ui::Image>()->sprite, "weapon/desert-hawk");
    EXPECT_FALSE(rowButton(2).findChild("BuyInfo")->activeSelf());
    EXPECT_EQ(rowLabel(2), "Use");
}

TEST_F(InventoryTest, WithEverythingOwnedTheOfferKeepsWhatItShowed) {
    for (int i = 1; i < 4; ++i) store->setInt(StaticKey::itemBuyStatusOf(i), 1);
    openMenu();
    inventory().gunRewardedVideoAdsIndex = 1;
    inventory().RewardedVideoGunStatusCheck();
    EXPECT_EQ(inventory().gunRewardedVideoAdsIndex, 1);
    EXPECT_EQ(at(std::string(kDetail) + "/FreeGun/GunImage").getComponent<rl::ui::Image>()->sprite, "weapon/p9-compact")
        << "the panel's own picture";
}

// Once a video "won" an owned weapon: the success pop-up, a count below zero
// and nothing given. With nothing left to give the offer is hidden and a
// finished video pays (and says) nothing.
TEST_F(InventoryTest, WithEverythingOwnedTheOfferIsHiddenAndAVideoGivesNothing) {
    for (int i = 1; i < 4; ++i) store->setInt(StaticKey::itemBuyStatusOf(i), 1);
    openMenu();
    EXPECT_FALSE(at(std::string(kDetail) + "/FreeGun").activeSelf());
    const int index = inventory().gunRewardedVideoAdsIndex;
    const int videos = stored(StaticKey::gunRewardedVideoCountOf(index));
    inventory().RewardedVideoSuccess();
    EXPECT_EQ(stored(StaticKey::gunRewardedVideoCountOf(index)), videos);
    EXPECT_EQ(successPopUps(), 0);

    // An offer left to make shows again.
    store->setInt(StaticKey::itemBuyStatusOf(3), 0);
    inventory().RewardedVideoGunStatusCheck();
    EXPECT_TRUE(at(std::string(kDetail) + "/FreeGun").activeSelf());
    EXPECT_EQ(inventory().gunRewardedVideoAdsIndex, 3);
}

} // namespace
} // namespace ridgeline::test
