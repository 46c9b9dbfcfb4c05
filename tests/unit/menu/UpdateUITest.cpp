// Screen population: number formats of the statistics, the settings panel's
// state, the top bar, and the typewriter's timing.
#include "MenuSceneFixture.h"
#include "menu/StatText.h"
#include "menu/TopBarRule.h"
#include "progress/StaticKey.h"

namespace ridgeline::test {
namespace {

TEST(StatTextTest, PlayTimeShowsTheTimeOfDayInTwoDigitParts) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3725, "01:02:05"}, {86400 + 3600 + 61, "01:01:01"}, {86399, "23:59:59"},
    };
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(playTimeText(seconds), shown) << seconds;
}

TEST(StatTextTest, AccuracyIsTruncatedTowardZero) {
    const std::pair<float, const char*> cases[] = {{99.99f, "99"}, {87.9f, "87"}, {0.0f, "0"}, {100.0f, "100"}, {-0.5f, "0"}};
    for (const auto& [value, shown] : cases) EXPECT_EQ(accuracyText(value), shown) << value;
}

TEST(TopBarRuleTest, TitleIsTheUpperCasedNameWithoutScreenPlusScreen) {
    EXPECT_EQ(topBarTitle("MissionScreen"), "MISSION Screen");
    EXPECT_EQ(topBarTitle("In-AppScreen"), "IN-APP Screen");
    EXPECT_EQ(topBarTitle("CharaterScreen"), "CHARATER Screen");
    EXPECT_EQ(topBarTitle("Screen"), " Screen");
    EXPECT_EQ(topBarTitle(""), " Screen");
}

TEST(TopBarRuleTest, AnUnknownNameShowsTheBackButtonOnly) {
    const TopBarState s = topBarStateFor("missionScreen"); // the comparison is case-sensitive
    EXPECT_EQ(s.backButton, true);
    EXPECT_EQ(s.cashTab, false);
    EXPECT_EQ(s.medalTab, false);
    EXPECT_EQ(s.title01, false);
    EXPECT_EQ(s.title02, false);
    EXPECT_FALSE(topBarStateFor("StoryScreen").title01.has_value());
    EXPECT_EQ(topBarStateFor("In-AppScreen").title02, true);
}

class UpdateUITest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        store->setInt(StaticKey::SignUpRewards, 1);
        start();
    }
    // The weapon description label (the inventory panel's, when it is in the scene).
    rl::ui::Text& description() {
        if (!screens().gunDescription) screens().gunDescription = &world.createObject("Description").addComponent<rl::ui::Text>();
        return *screens().gunDescription;
    }
};

TEST_F(UpdateUITest, StatisticsPanelShowsTheStoredRecordInTheGameFormats) {
    store->setInt(StaticKey::TotalEnemyKillShot, 1234);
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
    store->setInt(StaticKey::GamePlayTime, 86400 + 3661);
    menu().GoToPlayerScreen();
    const std::string card = "/MenuCanvas/PlayerScreen/RecordCard/";
    EXPECT_EQ(text(card + "Kills/Value"), "12");
    EXPECT_EQ(text(card + "HeadShots/Value"), "5");
    EXPECT_EQ(text(card + "Accuracy/Value"), "99");
    EXPECT_EQ(text(card + "Time/Value"), "01:01:01");
}

TEST_F(UpdateUITest, TopBarShowsTheWalletFromTheLastSwitch) {
    store->setInt(StaticKey::Cash, 1250);
    store->setInt(StaticKey::Medal, 9);
    menu().GoToModeScreen();
    EXPECT_EQ(text("/MenuCanvas/TopBar/Wallet/Cash"), "1250");
    EXPECT_EQ(text("/MenuCanvas/TopBar/Wallet/Medals"), "9");
}

TEST_F(UpdateUITest, FreshSettingsShowBothTogglesOnAndTheSliderInTheMiddle) {
    menu().GoToSettingScreen();
    EXPECT_EQ(screens().soundOnOff->color, screens().buttonActiveColor);
    EXPECT_EQ(screens().musicOnOff->color, screens().buttonActiveColor);
    EXPECT_FLOAT_EQ(screens().aimSensitivity->value, 0.5f);
    EXPECT_FALSE(store->hasKey(StaticKey::AIMSensitivity)) << "showing the slider stores nothing";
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
    const auto id = screens().startRoutine(screens().typeMyMessage("AB", true));
    EXPECT_EQ(label.text, "A") << "the first character at once, the old text gone";
    const std::size_t running = world.routines().size();
    world.frame(UpdateUI::kTypewriterStep);
    EXPECT_EQ(label.text, "AB");
    EXPECT_EQ(world.routines().size(), running);
    world.frame(UpdateUI::kTypewriterStep);
    EXPECT_EQ(world.routines().size(), running - 1) << "it ends one step after the last character";
    (void)id;

    screens().startRoutine(screens().typeMyMessage("", false));
    EXPECT_EQ(label.text, "");
    EXPECT_EQ(world.routines().size(), running - 1) << "an empty message ends at once";
}

TEST_F(UpdateUITest, TypewriterKeepsWhatElseWasWrittenAndAppendsTheRest) {
    rl::ui::Text& label = description();
    screens().startRoutine(screens().typeMyMessage("xyz", false));
    label.text = "Q";
    world.frame(UpdateUI::kTypewriterStep);
    world.frame(UpdateUI::kTypewriterStep);
    EXPECT_EQ(label.text, "Qyz");
}

} // namespace
} // namespace ridgeline::test
