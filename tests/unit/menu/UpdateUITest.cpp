// Screen population: number formats of the statistics, the settings panel's
// state, the top bar, and the typewriter's timing.
#include "MenuSceneFixture.h"
#include "inventory/weaponnumbers/StoreWeaponNumbers.h"
#include "menu/StatText.h"
#include "menu/TopBarRule.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

// Whole days are dropped: 86400 + 3600 + 61 seconds is a day, an hour, a minute and a second, and
// shows as 01:01:01. The largest value that can appear is 23:59:59.
TEST(StatTextTest, PlayTimeShowsTheTimeOfDayInTwoDigitParts) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3725, "01:02:05"}, {86400 + 3600 + 61, "01:01:01"}, {86399, "23:59:59"},
    };
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(playTimeText(seconds), shown) << seconds;
}

// 99.99 must not round up to 100, and -0.5 becomes a plain "0" with no minus sign.
TEST(StatTextTest, AccuracyIsTruncatedTowardZero) {
    const std::pair<float, const char*> cases[] = {{99.99f, "99"}, {87.9f, "87"}, {0.0f, "0"}, {100.0f, "100"}, {-0.5f, "0"}};
    for (const auto& [value, shown] : cases) EXPECT_EQ(accuracyText(value), shown) << value;
}

// "Screen" is cut from the name, the rest is upper-cased and " Screen" is appended. An empty name
// and the bare "Screen" therefore give the same title, leading space included. The spelling of a
// name passes through unchanged.
TEST(TopBarRuleTest, TitleIsTheUpperCasedNameWithoutScreenPlusScreen) {
    EXPECT_EQ(topBarTitle("MissionScreen"), "MISSION Screen");
    EXPECT_EQ(topBarTitle("In-AppScreen"), "IN-APP Screen");
    EXPECT_EQ(topBarTitle("CharaterScreen"), "CHARATER Screen");
    EXPECT_EQ(topBarTitle("Screen"), " Screen");
    EXPECT_EQ(topBarTitle(""), " Screen");
}

TEST(TopBarRuleTest, AnUnknownNameShowsTheBackButtonOnly) {
    const TopBarState s = topBarStateFor("missionScreen"); // the comparison is case-sensitive
    // Comparing with true or false also proves that a value is present, since an empty optional
    // equals neither.
    EXPECT_EQ(s.backButton, true);
    EXPECT_EQ(s.cashTab, false);
    EXPECT_EQ(s.medalTab, false);
    EXPECT_EQ(s.title01, false);
    EXPECT_EQ(s.title02, false);
    // Here title01 holds no value at all, which is a different answer from the false that an
    // unknown name gets.
    EXPECT_FALSE(topBarStateFor("StoryScreen").title01.has_value());
    EXPECT_EQ(topBarStateFor("In-AppScreen").title02, true);
}

class UpdateUITest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        // The key is stored before start(), so code that runs during the start already reads 1.
        store->setInt(StaticKey::SignUpRewards, 1);
        start();
    }
    // The weapon description label (the inventory panel's, when it is in the
    // scene), with the description the inventory's first detail fill started stopped.
    rl::ui::Text& description() {
        // This ends every routine on the component, not just the description, so call it before
        // starting the routine under test.
        screens().stopAllRoutines();
        // A label is made only when the scene gave none, so the typewriter has somewhere to write.
        if (!screens().gunDescription) screens().gunDescription = &world.createObject("Description").addComponent<rl::ui::Text>();
        return *screens().gunDescription;
    }
};

TEST_F(UpdateUITest, StatisticsPanelShowsTheStoredRecordInTheGameFormats) {
    // The record is stored before the screen switch because the switch is what fills the panel.
    store->setInt(StaticKey::TotalEnemyKillShot, 1234);
    // A negative count is shown as it is, without being clamped to zero.
    store->setInt(StaticKey::TotalEnemyKillHeadShot, -7);
    store->setFloat(StaticKey::ShotAccuracy, 87.9f);
    store->setFloat(StaticKey::LongestShot, 153.25f);
    store->setInt(StaticKey::GamePlayTime, 3725);
    menu().GoToScoreScreen();
    const std::string card = "/MenuCanvas/ScoreScreen/";
    EXPECT_EQ(text(card + "TotalKills/Value"), "1234");
    EXPECT_EQ(text(card + "HeadShots/Value"), "-7");
    EXPECT_EQ(text(card + "Accuracy/Value"), "87");
    EXPECT_EQ(text(card + "LongestShot/Value"), "153.25");
    EXPECT_EQ(text(card + "TimePlayed/Value"), "01:02:05");
    // Entering the screen again must read the store afresh. The whole number 40.0 loses its
    // decimals, and the deleted accuracy key reads as zero rather than keeping the old 87.
    store->setFloat(StaticKey::LongestShot, 40.0f);
    store->deleteKey(StaticKey::ShotAccuracy);
    menu().GoToScoreScreen();
    EXPECT_EQ(text(card + "LongestShot/Value"), "40");
    EXPECT_EQ(text(card + "Accuracy/Value"), "0");
}

TEST_F(UpdateUITest, PlayerPanelShowsTheSameRecord) {
    store->setInt(StaticKey::TotalEnemyKillShot, 12);
    store->setInt(StaticKey::TotalEnemyKillHeadShot, 5);
    store->setFloat(StaticKey::ShotAccuracy, 99.99f);
    // 3661 seconds past a full day: the day is dropped and 01:01:01 remains, the same rule as on
    // the statistics panel.
    store->setInt(StaticKey::GamePlayTime, 86400 + 3661);
    menu().GoToPlayerScreen();
    const std::string card = "/MenuCanvas/PlayerScreen/RecordCard/";
    EXPECT_EQ(text(card + "Kills/Value"), "12");
    EXPECT_EQ(text(card + "HeadShots/Value"), "5");
    EXPECT_EQ(text(card + "Accuracy/Value"), "99");
    EXPECT_EQ(text(card + "Time/Value"), "01:01:01");
}

TEST_F(UpdateUITest, TopBarShowsTheWalletFromTheLastSwitch) {
    // The wallet is changed after the menu has started, so the new amounts can only appear if the
    // switch refreshes the top bar.
    store->setInt(StaticKey::Cash, 1250);
    store->setInt(StaticKey::Medal, 9);
    menu().GoToModeScreen();
    EXPECT_EQ(text("/MenuCanvas/TopBar/Wallet/Cash"), "1250");
    EXPECT_EQ(text("/MenuCanvas/TopBar/Wallet/Medals"), "9");
}

TEST_F(UpdateUITest, FreshSettingsShowBothTogglesOnAndTheSliderInTheMiddle) {
    menu().GoToSettingScreen();
    // With no stored key a toggle counts as on. The button colour is what tells on from off.
    EXPECT_EQ(screens().soundOnOff->color, screens().buttonActiveColor);
    EXPECT_EQ(screens().musicOnOff->color, screens().buttonActiveColor);
    EXPECT_FLOAT_EQ(screens().aimSensitivity->value, 0.5f);
    EXPECT_FALSE(store->hasKey(StaticKey::AIMSensitivity)) << "showing the slider stores nothing";
    // Only music is switched off, so the sound button must keep its active colour while the other
    // changes.
    store->setInt(StaticKey::MusicOnOff, 0);
    store->setFloat(StaticKey::AIMSensitivity, 0.8f);
    menu().GoToSettingScreen();
    EXPECT_EQ(screens().soundOnOff->color, screens().buttonActiveColor);
    EXPECT_EQ(screens().musicOnOff->color, screens().buttonDeactiveColor);
    EXPECT_FLOAT_EQ(screens().aimSensitivity->value, 0.8f);
}

TEST_F(UpdateUITest, TypewriterSpellsOneCharacterEveryStepAfterClearingTheLabel) {
    rl::ui::Text& label = description();
    label.text = "old";
    world.frame(0.0f);
    // The routine runs up to its first wait inside startRoutine, so "A" is there before any frame
    // passes.
    const auto id = screens().startRoutine(screens().typeMyMessage("AB", true));
    EXPECT_EQ(label.text, "A") << "the first character at once, the old text gone";
    // The count is kept as a baseline because other routines may be running in the world; only the
    // difference of one matters below.
    const std::size_t running = world.routines().size();
    world.frame(UpdateUI::kTypewriterStep);
    EXPECT_EQ(label.text, "AB");
    EXPECT_EQ(world.routines().size(), running);
    // There is a wait after each character, the last one included. "AB" is complete after one
    // step, but the routine needs a second step to finish.
    world.frame(UpdateUI::kTypewriterStep);
    EXPECT_EQ(world.routines().size(), running - 1) << "it ends one step after the last character";
    (void)id;

    // The label still holds "AB" here, so this also shows that the old text is cleared when the
    // second argument is false.
    screens().startRoutine(screens().typeMyMessage("", false));
    EXPECT_EQ(label.text, "");
    EXPECT_EQ(world.routines().size(), running - 1) << "an empty message ends at once";
}

TEST_F(UpdateUITest, TypewriterKeepsWhatElseWasWrittenAndAppendsTheRest) {
    rl::ui::Text& label = description();
    screens().startRoutine(screens().typeMyMessage("xyz", false));
    // Replacing "x" from outside shows that each step appends one character to whatever the label
    // holds. If a step wrote the whole prefix instead, the result would be "xyz".
    label.text = "Q";
    world.frame(UpdateUI::kTypewriterStep);
    world.frame(UpdateUI::kTypewriterStep);
    EXPECT_EQ(label.text, "Qyz");
}

} // namespace
} // namespace ridgeline::test

namespace ridgeline::test {
namespace {

// Quest rows and the weapon detail, from the scene's own quests and inventory.
class UpdateUIPanelsTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        store->setInt(StaticKey::SignUpRewards, 1);
        load();
        addStandIns();
        frames(); // GameQuests and GameInventory build their rows
    }
    // GameQuests names each row and its claim button "BG/ClaimBtn" by position.
    rl::GameObject& claim(int q) const { return *screens().questContent->child(static_cast<std::size_t>(q))->findPath("BG/" + std::to_string(q)); }
    // q must be the index of an existing row, since neither the button nor its text child is
    // checked for null.
    std::string claimText(int q) const { return claim(q).findChild("ClaimBtnText")->getComponent<rl::ui::Text>()->text; }
    const InventoryGame::InventoryInformation& weapon(int position) const {
        return inventory->allInventoryInformation[static_cast<std::size_t>(position)];
    }
    // The first catalog position sold in that currency.
    int firstSoldIn(InventoryGame::buyingType currency) const {
        for (int i = 0; i < inventory->weaponCount(); ++i) {
            if (weapon(i).buyingType == currency) return i;
        }
        // Throwing makes a catalog without such a weapon fail the test plainly, instead of handing
        // back an index that weapon() would read out of range.
        throw std::runtime_error("no weapon sold in that currency");
    }
    std::string detail() const {
        std::string s;
        for (const rl::Ref<rl::GameObject>* o : {&screens().gunBuyButton, &screens().gunUseButton, &screens().gunTypeInfo}) {
            // One digit per object, in the order buy button, use button, type label. "100" means
            // that only the buy button is active.
            s += (*o)->activeSelf() ? '1' : '0';
        }
        return s;
    }
    std::string badge() const { return text("/MenuCanvas/MenuScreen/Tiles/Quests/ClaimBadge/Count"); }
};

TEST_F(UpdateUIPanelsTest, QuestRowsShowProgressClaimOrNothing) {
    // The shipped catalog opens with a 10-kill, a 5-head-shot, a 3-win and a 50-kill quest.
    using Quests::questType;
    // The expected percentages rest on these kinds and targets, so a changed catalog stops the
    // test here rather than failing further down with odd numbers.
    ASSERT_GE(quests->questCount(), 4);
    const questType kinds[] = {questType::Kill, questType::HeadShot, questType::Level, questType::Kill};
    for (int q = 0; q < 4; ++q) ASSERT_EQ(quests->allQuestsInformation[q].questType, kinds[q]) << q;
    ASSERT_EQ(quests->allQuestsInformation[1].target, 5);
    ASSERT_EQ(quests->allQuestsInformation[3].target, 50);
    store->setInt(StaticKey::TotalEnemyKillShot, 5);
    store->setInt(StaticKey::TotalEnemyKillHeadShot, 1);
    // Quest 0 is marked complete although 5 kills are short of its 10. The stored flag decides
    // that the row offers a claim, not the progress.
    store->setInt(StaticKey::questCompletedOf(0), 1);
    store->setInt(StaticKey::questCompletedOf(2), 1);
    store->setInt(StaticKey::rewardClaimedOf(2), 1);
    screens().GameQuestScreenUI();
    EXPECT_EQ(claimText(0), "Claim");
    EXPECT_TRUE(claim(0).getComponent<rl::ui::Button>()->interactable);
    // 1 head shot of 5 is 20 percent, and below 5 kills of 50 is 10 percent. The two counters
    // differ so that reading the wrong one would show: 5 kills against the head-shot target would
    // give 100.
    EXPECT_EQ(claimText(1), "20.00 %") << "head shots measure a head-shot quest";
    EXPECT_EQ(claimText(3), "10.00 %") << "kills measure a kill quest";
    EXPECT_FALSE(claim(1).getComponent<rl::ui::Button>()->interactable) << "the template's button starts locked";
    EXPECT_FALSE(claim(2).activeSelf()) << "a claimed quest's button is hidden";
}

TEST_F(UpdateUIPanelsTest, WeaponDetailShowsExactlyOneOfBuyUseOrEquipped) {
    ASSERT_EQ(weapon(0).gunType, InventoryGame::gunType::Primary);
    // On a fresh store the weapon at position 1 is not owned, so the buy button is the expected
    // choice.
    store->setInt(StaticKey::LastWeaponSelectInInventory, 1);
    menu().GoToInventoryScreen();
    EXPECT_EQ(detail(), "100") << "not owned: buy";
    EXPECT_EQ(screens().gunHeading->text, weapon(1).inventoryTitle);
    EXPECT_EQ(screens().gunTitle->text, weapon(1).inventoryTitle);
    EXPECT_EQ(screens().mainGunImage->sprite, weapon(1).inventorySprite);

    // The first weapon is owned from the first run.
    store->setInt(StaticKey::LastWeaponSelectInInventory, 0);
    screens().GameInventoryScreenUI();
    EXPECT_EQ(detail(), "001") << "owned and the primary: equipped";
    EXPECT_EQ(screens().gunTypeInfo->findChild("Text")->getComponent<rl::ui::Text>()->text, "Primary");

    // Weapon 0 is still selected and owned. Only the primary slot moves to another weapon, which
    // turns the equipped label into the use button.
    store->setInt(StaticKey::PrimaryWeapon, 2);
    screens().GameInventoryScreenUI();
    EXPECT_EQ(detail(), "010") << "owned, neither primary nor secondary: use";
}

TEST_F(UpdateUIPanelsTest, TheModeStoryAndQuestPanelsRefreshTheQuestRowsOnEntry) {
    // With a target of 10 each kill is worth ten percent, which is why the expected text can be
    // built by putting "0.00 %" after the kill count.
    ASSERT_EQ(quests->allQuestsInformation[0].target, 10);
    int kills = 0;
    for (void (Menu::*go)() : {&Menu::GoToModeScreen, &Menu::GoToStoryScreen, &Menu::GoToMedalScreen}) {
        // The count goes up before each switch, so a screen that did not refresh would still show
        // the previous percentage.
        store->setInt(StaticKey::TotalEnemyKillShot, ++kills);
        (menu().*go)();
        EXPECT_EQ(claimText(0), std::to_string(kills) + "0.00 %");
    }
    // 9 kills would read 90.00 % if this screen refreshed the rows. The 30.00 % is left from the
    // third switch.
    store->setInt(StaticKey::TotalEnemyKillShot, 9);
    menu().GoToScoreScreen();
    EXPECT_EQ(claimText(0), "30.00 %") << "the statistics panel leaves the rows alone";
}

TEST_F(UpdateUIPanelsTest, WeaponDetailShowsThePriceInItsCurrency) {
    const int medal = firstSoldIn(InventoryGame::buyingType::Medal);
    const int cash = firstSoldIn(InventoryGame::buyingType::Cash);
    store->setInt(StaticKey::LastWeaponSelectInInventory, medal);
    menu().GoToInventoryScreen();
    EXPECT_EQ(screens().gunPriceValue->text, std::to_string(weapon(medal).inventoryMedalPrice));
    EXPECT_TRUE(screens().gunPriceMedalIcon->gameObject().activeSelf());
    EXPECT_FALSE(screens().gunPriceCashIcon->gameObject().activeSelf());
    // Going from a medal weapon to a cash weapon on the same panel checks that the icon shown
    // earlier is hidden again.
    store->setInt(StaticKey::LastWeaponSelectInInventory, cash);
    screens().GameInventoryScreenUI();
    EXPECT_EQ(screens().gunPriceValue->text, std::to_string(weapon(cash).inventoryPrice));
    EXPECT_TRUE(screens().gunPriceCashIcon->gameObject().activeSelf());
    EXPECT_FALSE(screens().gunPriceMedalIcon->gameObject().activeSelf());
}

TEST_F(UpdateUIPanelsTest, ANewWeaponRestartsTheDescriptionAndDropsThePendingBadgeRefresh) {
    // Quests 0 to 8 are marked below, so at least nine must exist.
    ASSERT_GE(quests->questCount(), 9);
    for (int q = 0; q < 4; ++q) store->setInt(StaticKey::questCompletedOf(q), 1);
    menu().GoToMenuScreen(); // starts the badge refresh a second from now
    EXPECT_EQ(badge(), "4");
    // Five more quests complete after the badge was counted. A refresh that was still pending
    // would raise it from 4 to 9.
    for (int q = 4; q < 9; ++q) store->setInt(StaticKey::questCompletedOf(q), 1);
    store->setInt(StaticKey::LastWeaponSelectInInventory, 1);
    menu().GoToInventoryScreen();
    // Only the first character is there, because no frame has passed since the description began.
    EXPECT_EQ(screens().gunDescription->text, weapon(1).inventoryDescription.substr(0, 1));
    store->setInt(StaticKey::LastWeaponSelectInInventory, 2);
    screens().GameInventoryScreenUI();
    // The text starts over with the new weapon's first character. If the earlier routine were
    // still alive, both would append to the same label and mix the two descriptions.
    EXPECT_EQ(screens().gunDescription->text, weapon(2).inventoryDescription.substr(0, 1));
    // Long enough for every character at one per typewriter step.
    // The catalog's words, then the gun's own numbers from the kit.
    const std::string shown = weapon(2).inventoryDescription + " " + storeWeaponNumbers(weapon(2).VantorWeaponOrderIndex) + ".";
    // The characters' total time is turned into frames, with ten to spare for the fraction lost in
    // the cast and the last wait. The wait must also outlast the badge's one second, or the final
    // check would prove nothing.
    frames(static_cast<int>(shown.size() * UpdateUI::kTypewriterStep / kFrame) + 10);
    EXPECT_EQ(screens().gunDescription->text, shown);
    EXPECT_EQ(badge(), "4") << "the badge refresh was stopped";
}

} // namespace
} // namespace ridgeline::test
