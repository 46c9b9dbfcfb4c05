// The inventory panel as the player sees it: the menu's screen component
// filling the detail panel from the catalog, and the panel's buttons pressed
// through the UI.
#include "InventoryFixture.h"
#include "platform/ui/UiAutomation.h"

namespace ridgeline::test {
namespace {

// Opens the real panel layout with the fixture's four weapons. Tests either set the browsed
// position directly with show() or press the panel's own buttons, then read texts and visibility
// back by path.
class DetailPanelTest : public InventoryTest {
protected:
    std::string detail(const std::string& child) const { return under(kDetail, child); }
    // Which of buy button, use button and kind label are shown.
    std::string actions() const {
        // Joins the visible names with a plus, so comparing with a single name also proves that
        // the other two are hidden; none visible gives an empty string.
        std::string shownOnes;
        for (const char* name : {"GunBuyButton", "GunUseButton", "GunTypeInfo"}) {
            if (shown(detail(name))) shownOnes += std::string(shownOnes.empty() ? "" : "+") + name;
        }
        return shownOnes;
    }
    // Stores the position and refreshes the screen by hand, jumping to any weapon without stepping
    // through the others.
    void show(int position) {
        browse(position);
        UpdateUI::instance->GameInventoryScreenUI();
    }
    // Long enough for the typewriter to spell out any test description and the gun's numbers.
    void waitForTyping() { frames(400); }
    // The catalog's words, then the numbers of the kit's gun at that position.
    static std::string described(const std::string& words, int position) {
        // Needs the menu open, as the numbers come from the live GameInventory.
        return words + " " + GameInventory::instance->WeaponNumbers(position) + ".";
    }
};

TEST_F(DetailPanelTest, ShowsTheBrowsedWeaponWithItsPriceInItsOwnCurrency) {
    openMenu();
    openInventory();
    show(3);
    EXPECT_EQ(text(detail("GunHeading")), "Hand Cannon");
    EXPECT_EQ(text(detail("Showcase/GunTitle")), "Hand Cannon");
    auto* picture = at(detail("Showcase/MainGunImage")).getComponent<rl::ui::Image>();
    EXPECT_EQ(picture->sprite, "weapon/desert-hawk");
    EXPECT_EQ(at(detail("Showcase/MainGunImage")).getComponent<rl::ui::RectTransform>()->sizeDelta, glm::vec2(320, 160));
    EXPECT_FALSE(shown(detail("Price/GunPriceCashIcon")));
    EXPECT_TRUE(shown(detail("Price/GunPriceMedalIcon")));
    EXPECT_EQ(text(detail("Price/GunPriceValue")), "15");
    waitForTyping();
    EXPECT_EQ(text(detail("GunDescription")), described("A heavy pistol.", 3));
    // The expected text above takes its numbers from WeaponNumbers() too, so fixed figures are
    // needed to catch a wrong gun or format.
    EXPECT_NE(text(detail("GunDescription")).find("Damage 45, range 140 m, semi-auto, 7 rounds"), std::string::npos)
        << "the kit's Desert Hawk";

    // Going from a medal weapon to a cash one shows that each icon is switched both on and off.
    show(1);
    EXPECT_TRUE(shown(detail("Price/GunPriceCashIcon")));
    EXPECT_FALSE(shown(detail("Price/GunPriceMedalIcon")));
    EXPECT_EQ(text(detail("Price/GunPriceValue")), "250");
}

TEST_F(DetailPanelTest, BrowsingQuicklyTypesOnlyTheLastDescription) {
    openMenu();
    openInventory();
    ASSERT_EQ(rl::uiClick(at(detail("Showcase/NextButton"))), "");
    // Three frames are about 0.05 s, so the Sidearm text is still being typed when the next click
    // comes. Its typing must stop, or the two texts would mix.
    frames(3);
    ASSERT_EQ(rl::uiClick(at(detail("Showcase/NextButton"))), "");
    waitForTyping();
    EXPECT_EQ(text(detail("GunHeading")), "Scoped");
    EXPECT_EQ(text(detail("GunDescription")), described("A sniper rifle.", 2));
}

TEST_F(DetailPanelTest, ShowsExactlyOneOfBuyUseAndTheKindLabel) {
    // Weapon 2 is owned but not equipped, the one case that shows the use button.
    store->setInt(StaticKey::itemBuyStatusOf(2), 1);
    openMenu();
    openInventory();
    EXPECT_EQ(actions(), "GunTypeInfo") << "the starter weapon, equipped on the first frame";
    EXPECT_EQ(text(detail("GunTypeInfo/Text")), "Primary");
    show(1);
    EXPECT_EQ(actions(), "GunBuyButton");
    show(2);
    EXPECT_EQ(actions(), "GunUseButton") << "owned, but the stored primary is weapon 0";
    ASSERT_EQ(rl::uiClick(at(detail("GunUseButton"))), "");
    EXPECT_EQ(actions(), "GunTypeInfo");
    // The store keeps the weapon's VantorWeaponOrderIndex, 11 for Scoped, and not its catalog
    // position 2.
    EXPECT_EQ(stored(StaticKey::VantorPrimaryWeapon), 11);
    show(0);
    EXPECT_EQ(actions(), "GunUseButton") << "the old primary is no longer equipped";
}

TEST_F(DetailPanelTest, TheBuyButtonBuysThroughTheNavigatorAndTheLabelReplacesIt) {
    // Exactly the Sidearm's price, so this also checks that having just enough suffices and leaves
    // 0.
    store->setInt(StaticKey::Cash, 250);
    openMenu();
    openInventory();
    ASSERT_EQ(rl::uiClick(at(detail("Showcase/NextButton"))), "");
    ASSERT_EQ(rl::uiClick(at(detail("GunBuyButton"))), "");
    EXPECT_TRUE(GameInventory::isOwned(1));
    EXPECT_EQ(stored(StaticKey::Cash), 0);
    EXPECT_EQ(successPopUps(), 1);
    EXPECT_TRUE(shown("/Canvas/SuccessScreen"));
    EXPECT_FALSE(shown(kPanel)) << "the pop-up replaces the panel";
    // Back from the pop-up, the panel shows the weapon bought and equipped.
    navigator().BackFromPopUpScreen();
    EXPECT_TRUE(shown(kPanel));
    EXPECT_EQ(actions(), "GunTypeInfo");
    EXPECT_EQ(text(detail("GunTypeInfo/Text")), "Secondary");
    // uiClick() returns an empty string on success and a reason otherwise; here the hidden button
    // must refuse the press, and the cash below stays untouched.
    EXPECT_NE(rl::uiClick(at(detail("GunBuyButton"))), "") << "no buy button for a weapon owned";
    EXPECT_EQ(stored(StaticKey::Cash), 0);
}

TEST_F(DetailPanelTest, BuyingWithoutTheMoneyOpensTheFailurePopUp) {
    openMenu();
    openInventory();
    // Stepping back from position 0 wraps round to 3, the Hand Cannon, which costs 15 medals
    // against the 5 in the wallet.
    ASSERT_EQ(rl::uiClick(at(detail("Showcase/PreviousButton"))), "");
    ASSERT_EQ(rl::uiClick(at(detail("GunBuyButton"))), "");
    EXPECT_EQ(failurePopUps(), 1);
    EXPECT_TRUE(shown("/Canvas/FaildScreen"));
    EXPECT_FALSE(GameInventory::isOwned(3));
    EXPECT_EQ(stored(StaticKey::Medal), 5);
}

TEST_F(DetailPanelTest, TheFreeWeaponButtonAsksForAFreeGunVideo) {
    openMenu();
    openInventory();
    ASSERT_EQ(rl::uiClick(at(detail("FreeGun/WatchButton"))), "");
    // Comparing the whole list checks the reward name and also that one press asks for just one
    // video.
    EXPECT_EQ(ads().rewardedVideos, std::vector<std::string>{"FreeGun"});
}

} // namespace
} // namespace ridgeline::test
