// The detail panel of the browsed weapon, and the panel's buttons pressed as
// a player presses them.
#include "InventoryFixture.h"
#include "platform/ui/UiAutomation.h"

namespace ridgeline::test {
namespace {

class DetailPanelTest : public InventoryTest {
protected:
    std::string detail(const std::string& child) const { return std::string(kDetail) + "/" + child; }
    // Which of buy button, use button and kind label are shown.
    std::string actions() const {
        std::string shownOnes;
        for (const char* name : {"GunBuyButton", "GunUseButton", "GunTypeInfo"}) {
            if (shown(detail(name))) shownOnes += std::string(shownOnes.empty() ? "" : "+") + name;
        }
        return shownOnes;
    }
    void show(int position) {
        browse(position);
        screen().GameInventoryScreenUI();
    }
};

TEST_F(DetailPanelTest, ShowsTheBrowsedWeaponWithItsPriceInItsOwnCurrency) {
    openMenu();
    show(3);
    EXPECT_EQ(text(detail("GunHeading")), "Hand Cannon");
    EXPECT_EQ(text(detail("Showcase/GunTitle")), "Hand Cannon");
    EXPECT_EQ(text(detail("GunDescription")), "A heavy pistol.");
    EXPECT_EQ(screen().typedText, "A heavy pistol.") << "handed to the typewriter";
    auto* picture = at(detail("Showcase/MainGunImage")).getComponent<rl::ui::Image>();
    EXPECT_EQ(picture->sprite, "weapon/desert-hawk");
    EXPECT_FALSE(shown(detail("Price/GunPriceCashIcon")));
    EXPECT_TRUE(shown(detail("Price/GunPriceMedalIcon")));
    EXPECT_EQ(text(detail("Price/GunPriceValue")), "15");

    show(1);
    EXPECT_TRUE(shown(detail("Price/GunPriceCashIcon")));
    EXPECT_FALSE(shown(detail("Price/GunPriceMedalIcon")));
    EXPECT_EQ(text(detail("Price/GunPriceValue")), "250");
}

TEST_F(DetailPanelTest, ShowsExactlyOneOfBuyUseAndTheKindLabel) {
    store->setInt(StaticKey::itemBuyStatusOf(2), 1);
    openMenu();
    show(1);
    EXPECT_EQ(actions(), "GunBuyButton");
    show(2);
    EXPECT_EQ(actions(), "GunUseButton") << "owned, but the stored primary is weapon 0";
    inventory().ItemUseFromInventory();
    EXPECT_EQ(actions(), "GunTypeInfo");
    EXPECT_EQ(text(detail("GunTypeInfo/Text")), "Primary");
    show(0);
    EXPECT_EQ(actions(), "GunUseButton") << "the old primary is no longer equipped";
}

TEST_F(DetailPanelTest, TheBuyButtonBuysThroughTheNavigatorAndTheLabelReplacesIt) {
    store->setInt(StaticKey::Cash, 250);
    openMenu();
    show(1);
    ASSERT_EQ(rl::uiClick(at(detail("GunBuyButton"))), "");
    EXPECT_TRUE(GameInventory::isOwned(1));
    EXPECT_EQ(stored(StaticKey::Cash), 0);
    EXPECT_EQ(menu().successPopUps, 1);
    EXPECT_EQ(actions(), "GunTypeInfo") << "the purchase equips what it bought";
    EXPECT_EQ(text(detail("GunTypeInfo/Text")), "Secondary");
    // The buy button is gone: a second press cannot reach it.
    EXPECT_NE(rl::uiClick(at(detail("GunBuyButton"))), "");
    EXPECT_EQ(stored(StaticKey::Cash), 0);
}

TEST_F(DetailPanelTest, TheArrowsAndTheFreeWeaponButtonReachTheNavigator) {
    openMenu();
    ASSERT_EQ(rl::uiClick(at(detail("Showcase/NextButton"))), "");
    EXPECT_EQ(text(detail("GunHeading")), "Sidearm");
    ASSERT_EQ(rl::uiClick(at(detail("Showcase/PreviousButton"))), "");
    ASSERT_EQ(rl::uiClick(at(detail("Showcase/PreviousButton"))), "");
    EXPECT_EQ(text(detail("GunHeading")), "Hand Cannon");
    ASSERT_EQ(rl::uiClick(at(detail("FreeGun/WatchButton"))), "");
    EXPECT_EQ(menu().freeGunVideos, 1);
}

TEST_F(DetailPanelTest, ABrowsedPositionOutsideTheCatalogLeavesThePanelAlone) {
    openMenu();
    show(0);
    show(9);
    EXPECT_EQ(text(detail("GunHeading")), "Starter");
    EXPECT_EQ(screen().typedText, "");
}

} // namespace
} // namespace ridgeline::test
