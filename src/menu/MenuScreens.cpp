// The navigator's life cycle, screen switches, top bar, back logic, first-run
// flow and exit confirmation.
#include "menu/Menu.h"

#include "menu/AdsLookup.h"
#include "menu/MenuSound.h"
#include "menu/TopBarRule.h"
#include "menu/UpdateUI.h"
#include "platform/engine/AppServices.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(Menu)

namespace {

void setActive(const rl::Ref<rl::GameObject>& object, bool active) {
    if (rl::GameObject* o = object.get()) o->setActive(active);
}

void setActive(const rl::Ref<rl::GameObject>& object, const std::optional<bool>& active) {
    if (active) setActive(object, *active);
}

} // namespace

// The screen-switch table: target panel, whether an interstitial is asked
// for and the click played first, and which population fills the panel.
struct Menu::ScreenSwitch {
    rl::Ref<rl::GameObject> Menu::*panel;
    bool interstitial;
    bool click;
    void (UpdateUI::*populate)(); // null: none
};

namespace {
using S = Menu;
} // namespace

void Menu::onCreate() {
    if (!instance) instance = this;
}

void Menu::onStart() {
    menusound::applyStoredVolumes();
    if (readFlag(StaticKey::SignUpRewards)) {
        GoToMenuScreen();
        setActive(ContinueBtn, false);
    } else {
        GoToPlayerScreen();
        setActive(ContinueBtn, true);
    }
    if (!menusound::backgroundMusicPlaying()) menusound::playBackgroundMusic();
    setActive(_dailyReward, true);
    ads::showBannerAd();
    // The profile labels show the stored name and picture from the start, not
    // only after the first change.
    UpdatePlayerUI();
}

void Menu::onUpdate() {
    rl::GameObject* menu = menuScreen.get();
    if (menu && menu->activeSelf() && rl::world().input().backPressed()) GoToExitScreen();
}

void Menu::playClick() { menusound::playClick(); }

UpdateUI* Menu::screens() { return UpdateUI::instance.get(); }

void Menu::switchTo(const ScreenSwitch& step) {
    if (step.interstitial) ads::showInterstitialAd();
    if (step.click) playClick();
    if (step.populate) {
        if (UpdateUI* ui = screens()) (ui->*step.populate)();
    }
    show((this->*step.panel).get());
}

void Menu::show(rl::GameObject* panel) {
    if (panel) screenName = panel->name();
    DisableAllScreen();
    if (panel) panel->setActive(true);
}

void Menu::GoToMenuScreen() { switchTo({&S::menuScreen, false, false, &UpdateUI::GameMenuScreenUI}); }
void Menu::GoToPlayerScreen() { switchTo({&S::playerScreen, false, true, &UpdateUI::GamePlayerScreenUI}); }
void Menu::GoToSignUpRewardScreen() { switchTo({&S::signUpRwardScreen, false, false, nullptr}); }
void Menu::GoToMedalScreen() { switchTo({&S::medalScreen, false, true, &UpdateUI::GameQuestScreenUI}); }
void Menu::GoToScoreScreen() { switchTo({&S::scoreScreen, false, true, &UpdateUI::GameScoreScreenUI}); }
void Menu::GoToInventoryScreen() { switchTo({&S::inventoryScreen, false, true, &UpdateUI::GameInventoryScreenUI}); }
// The mode and story panels refresh the quest list on entry; their own
// buttons are built once by GameMode and GameStoryAndMission.
void Menu::GoToModeScreen() { switchTo({&S::modeScreen, false, true, &UpdateUI::GameQuestScreenUI}); }
void Menu::GoToStoryScreen() { switchTo({&S::storyScreen, false, true, &UpdateUI::GameQuestScreenUI}); }
void Menu::GoToMissionScreen() { switchTo({&S::missionScreen, false, true, &UpdateUI::GameMissionScreenUI}); }
void Menu::GoToSettingScreen() { switchTo({&S::settingScreen, false, true, &UpdateUI::GameSettingScreenUI}); }
void Menu::GoToExitScreen() { switchTo({&S::exitScreen, true, true, nullptr}); }
void Menu::GoToCharaterScreen() { switchTo({&S::CharaterScreen, false, true, &UpdateUI::GameCharaterScreenUI}); }
void Menu::GoToPopUpSuccessfulScreen() { switchTo({&S::popUpSuccessfulScreen, false, false, nullptr}); }
void Menu::GoToPopUpFaildScreen() { switchTo({&S::popUpFaildScreen, false, false, nullptr}); }
void Menu::GoToPopUpInAppScreen() { switchTo({&S::popUpInAppScreen, false, false, nullptr}); }

void Menu::BackToMenuScreen() {
    playClick();
    GoToMenuScreen();
}

void Menu::BackFromPopUpScreen() {
    playClick();
    setActive(popUpSuccessfulScreen, false);
    setActive(popUpFaildScreen, false);
    setActive(popUpInAppScreen, false);
    show(inventoryScreen.get());
    // Filled after it is shown: the pop-up may have changed the weapon's state.
    if (UpdateUI* ui = screens()) ui->GameInventoryScreenUI();
}

void Menu::BackButtonClicked() {
    if (screenName == "PlayerScreen") playClick();
    if (screenName == "StoryScreen") {
        GoToModeScreen();
    } else if (screenName == "MissionScreen") {
        GoToStoryScreen();
    } else if (screenName == "MenuScreen") {
        GoToExitScreen();
    } else {
        GoToMenuScreen();
    }
}

void Menu::DisableAllScreen() {
    // The in-app pop-up is left alone: it stays over whatever comes next.
    for (const rl::Ref<rl::GameObject>* panel :
         {&menuScreen, &playerScreen, &signUpRwardScreen, &medalScreen, &scoreScreen, &inventoryScreen, &storyScreen,
          &modeScreen, &missionScreen, &settingScreen, &loadingScreen, &exitScreen, &CharaterScreen,
          &popUpSuccessfulScreen, &popUpFaildScreen}) {
        setActive(*panel, false);
    }
    UpdateTopBar();
}

void Menu::UpdateTopBar() {
    const std::string title = topBarTitle(screenName);
    if (rl::ui::Text* t = topBarTitelText01.get()) t->text = title;
    if (rl::ui::Text* t = topBarTitelText02.get()) t->text = title;
    const TopBarState state = topBarStateFor(screenName);
    setActive(topBarBackButton, state.backButton);
    setActive(topBarCashTab, state.cashTab);
    setActive(topBarMedalTab, state.medalTab);
    setActive(title01, state.title01);
    setActive(title02, state.title02);
    if (UpdateUI* ui = screens()) ui->GameTopBarUI();
}

void Menu::ContinueToRewardScreen() {
    playClick();
    GoToSignUpRewardScreen();
    setActive(ContinueBtn, false);
}

void Menu::ClaimReward() {
    // Nothing is credited: a new player's wallet is the first-run default.
    writeFlag(StaticKey::SignUpRewards, true);
    playClick();
    GoToMenuScreen();
}

void Menu::_Yes_ExitGame() {
    playClick();
    rl::AppServices::instance().quit();
}

void Menu::_No_ExitGame() {
    playClick();
    // Back to the main menu without refreshing it.
    show(menuScreen.get());
}

void Menu::ShowDeilyReward() { setActive(_dailyRewardCanvas, true); }

} // namespace ridgeline
