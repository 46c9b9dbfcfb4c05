// Buying the browsed weapon with cash or medals.
#include "InventoryFixture.h"

namespace ridgeline::test {
namespace {

// Each case is a full purchase attempt with its own balances. The 1-short cases pile up the other
// currency, so a purchase that drew on the wrong balance would show in the figures afterwards.
TEST_F(InventoryTest, APurchaseNeedsTheWholePriceInTheWeaponsCurrency) {
    struct Case {
        const char* what;
        int weapon;
        int cash;
        int medals;
        bool bought;
        int cashAfter;
        int medalsAfter;
    };
    const Case cases[] = {
        {"cash exactly the price", 1, 250, 0, true, 0, 0},
        {"cash 1 short", 1, 249, 99, false, 249, 99},
        {"cash weapon, plenty of medals only", 1, 0, 999, false, 0, 999},
        {"medals exactly the price", 2, 40, 12, true, 40, 0},
        {"medals 1 short", 2, 9999, 11, false, 9999, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wiping the store stops a weapon bought in one case from counting as owned in the next.
        // The balances go in before the menu opens, so the screen starts from them.
        store->deleteAll();
        store->setInt(StaticKey::itemBuyStatusOf(0), 1);
        store->setInt(StaticKey::Cash, c.cash);
        store->setInt(StaticKey::Medal, c.medals);
        openMenu();
        browse(c.weapon);
        inventory().ItemBuyFromInventory();
        EXPECT_EQ(GameInventory::isOwned(c.weapon), c.bought);
        EXPECT_EQ(stored(StaticKey::Cash), c.cashAfter);
        EXPECT_EQ(stored(StaticKey::Medal), c.medalsAfter);
        EXPECT_EQ(successPopUps(), c.bought ? 1 : 0);
        EXPECT_EQ(failurePopUps(), c.bought ? 0 : 1);
        // A weapon bought is equipped at once; a failed purchase stores nothing.
        const bool primary = inventory().allInventoryInformation[static_cast<std::size_t>(c.weapon)].gunType ==
                             InventoryGame::gunType::Primary;
        // The default of -9 tells a key never written from a stored 0. After a failed purchase the
        // primary slot still reads 0, the starting weapon, while the secondary slot was never
        // written and reads -9.
        EXPECT_EQ(stored(primary ? StaticKey::PrimaryWeapon : StaticKey::SecondaryWeapon, -9),
                  c.bought ? c.weapon : (primary ? 0 : -9));
    }
}

TEST_F(InventoryTest, BuyingASecondaryEquipsItBesideThePrimary) {
    store->setInt(StaticKey::Cash, 1000);
    openMenu();
    browse(1);
    inventory().ItemBuyFromInventory();
    EXPECT_EQ(stored(StaticKey::SecondaryWeapon), 1);
    // SecondaryWeapon holds the catalog index and VantorSecondaryWeapon the kit position. Both are
    // 1 for this weapon; the primary shows the difference, with catalog index 0 and kit position
    // 2.
    EXPECT_EQ(stored(StaticKey::VantorSecondaryWeapon), 1);
    EXPECT_EQ(stored(StaticKey::PrimaryWeapon), 0);
    EXPECT_EQ(stored(StaticKey::VantorPrimaryWeapon), 2);
    EXPECT_EQ(stored(StaticKey::Cash), 750);
    EXPECT_EQ(rowLabel(1), "Secondary");
    EXPECT_FALSE(rowButton(1).findChild("BuyInfo")->activeSelf());
}

// Content cannot name such a currency any more (the loader refuses it); a
// value that reaches the record anyway still sells nothing.
TEST_F(InventoryTest, ACurrencyOutsideTheEnumerationSellsNothing) {
    write("catalogs/odd.json", R"([ { "inventoryTitle": "Owned" },
        { "inventoryTitle": "Odd", "inventoryPrice": 1, "inventoryMedalPrice": 1, "buyingType": "Cash" } ])");
    store->setInt(StaticKey::Cash, 100);
    store->setInt(StaticKey::Medal, 100);
    openMenu("catalogs/odd.json");
    // Overwritten after the menu has loaded the catalog, since the JSON itself must name a valid
    // currency. Both balances cover the price of 1, so only the currency can stop the sale.
    inventory().allInventoryInformation[1].buyingType = static_cast<InventoryGame::buyingType>(7);
    browse(1);
    inventory().ItemBuyFromInventory();
    EXPECT_FALSE(GameInventory::isOwned(1));
    EXPECT_EQ(stored(StaticKey::Cash), 100);
    EXPECT_EQ(stored(StaticKey::Medal), 100);
    // Neither count can be negative, so a sum of 0 means no pop-up of either kind.
    EXPECT_EQ(successPopUps() + failurePopUps(), 0);
}

} // namespace
} // namespace ridgeline::test
