#pragma once
// The menu scene's navigator, on the scene object named "Menu": one panel on
// show at a time under a shared top bar. It knows every panel, switches
// between them (each switch first has UpdateUI fill the target panel while it
// is hidden), keeps the name of the panel on show in `screenName`, derives
// the top bar from that name, and handles the back button, the device's back
// key (main menu only), the first-run flow (player panel, then the sign-up
// reward), the pop-ups, rewarded videos, the store and privacy pages, the
// settings and profile controls, and the mission start with its loading bar.
//
// A scene singleton: the first navigator of a scene visit registers itself
// in `instance` and ends with its scene. Referenced objects left unset in the
// scene are skipped rather than trusted.
#include <string>
#include <vector>

#include "menu/MenuLinks.h"
#include "platform/reflect/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ridgeline {

class UpdateUI;

class Menu : public rl::Component {
    RL_COMPONENT(Menu)
public:
    static inline rl::Ref<Menu> instance;

    // Rewarded-video amounts the menu asks for.
    static constexpr int kCashVideoReward = 50;
    static constexpr int kMedalVideoReward = 3;

    // Panels (their object names are fixed: see the panel table in MenuScreens.cpp).
    rl::Ref<rl::GameObject> menuScreen;
    rl::Ref<rl::GameObject> playerScreen;
    rl::Ref<rl::GameObject> signUpRwardScreen;
    rl::Ref<rl::GameObject> medalScreen;
    rl::Ref<rl::GameObject> scoreScreen;
    rl::Ref<rl::GameObject> inventoryScreen;
    rl::Ref<rl::GameObject> modeScreen;
    rl::Ref<rl::GameObject> storyScreen;
    rl::Ref<rl::GameObject> missionScreen;
    rl::Ref<rl::GameObject> settingScreen;
    rl::Ref<rl::GameObject> loadingScreen;
    rl::Ref<rl::GameObject> exitScreen;
    rl::Ref<rl::GameObject> CharaterScreen;
    rl::Ref<rl::GameObject> popUpSuccessfulScreen;
    rl::Ref<rl::GameObject> popUpFaildScreen;
    rl::Ref<rl::GameObject> popUpInAppScreen;
    std::string screenName; // the panel on show; empty before the first switch
    rl::Ref<rl::ui::Image> loadingTopImage;
    rl::Ref<rl::ui::Text> loadingScreenProgress;
    rl::Ref<rl::GameObject> _dailyReward;
    rl::Ref<rl::GameObject> _dailyRewardCanvas;
    rl::Ref<rl::GameObject> ContinueBtn;
    rl::Ref<rl::GameObject> topBarBackButton;
    rl::Ref<rl::GameObject> topBarCashTab;
    rl::Ref<rl::GameObject> topBarMedalTab;
    rl::Ref<rl::GameObject> title01;
    rl::Ref<rl::GameObject> title02;
    rl::Ref<rl::ui::Text> topBarTitelText01;
    rl::Ref<rl::ui::Text> topBarTitelText02;
    std::vector<rl::Ref<rl::GameObject>> Charaters; // character models, chosen 1..3
    std::vector<rl::Ref<rl::GameObject>> btns;      // their selection marks
    rl::Ref<rl::ui::Text> playerName;
    rl::Ref<rl::ui::Image> playerImage;
    rl::Ref<rl::ui::Image> playerImageUI;
    std::vector<std::string> playerSprite; // selectable pictures (sprite names)
    MenuLinks links;

    // --- Screens (MenuScreens.cpp) ---
    void GoToMenuScreen();
    void GoToPlayerScreen();
    void GoToSignUpRewardScreen();
    void GoToMedalScreen();
    void GoToScoreScreen();
    void GoToInventoryScreen();
    void GoToModeScreen();
    void GoToStoryScreen();
    void GoToMissionScreen();
    void GoToSettingScreen();
    void GoToExitScreen();
    void GoToCharaterScreen();
    void GoToPopUpSuccessfulScreen();
    void GoToPopUpFaildScreen();
    void GoToPopUpInAppScreen();
    void BackToMenuScreen();
    void BackFromPopUpScreen();
    void BackButtonClicked();
    // Hides every panel but the in-app pop-up, then UpdateTopBar.
    void DisableAllScreen();
    void UpdateTopBar();

    // --- First run, exit, daily reward (MenuScreens.cpp) ---
    void ContinueToRewardScreen();
    void ClaimReward();
    void _Yes_ExitGame();
    void _No_ExitGame();
    void ShowDeilyReward();

    // --- Links, rewarded videos, inventory, mission start (MenuActions.cpp) ---
    void RateUs();
    void PrivacyPolicy();
    void MoreGames();
    void ShowRewardedVideCash();
    void ShowRewardedVideMedal();
    void ShowRewardedVideForFreeGuns();
    void ItemBuyFromInventory();
    void ItemUseFromInventory();
    void NextInventoryWeapon();
    void PreviousInventoryWeapon();
    // Loading panel, LevelToPlay = the story's last chosen mission + 1, and
    // the story's level scene loading behind the bar.
    void GamePlayButtonClicked();
    rl::Routine LoadAsynchronously(std::string sceneName);

    // --- Settings and profile (MenuSettings.cpp) ---
    void SoundOnOffButtonClicked();
    void MusicOnOffButtonClicked();
    void AutoFireOnButtonClicked();
    void AutoFireOffButtonClicked();
    void GraphicHighButtonClicked();
    void GraphicLowButtonClicked();
    // Below 0.1 snaps to 0, above 0.9 to 1.
    void AIMSensitivityButtonClicked(float val);
    // Shows character model i (1..3) and its mark; other values change nothing.
    void ChangeCharater(int i);
    void UpdatePlayerInfo(std::string name);
    void UpdatePlayerInfo(int index);
    void UpdatePlayerUI();

    static void reflect(rl::TypeBuilder<Menu>& t); // MenuReflect.cpp

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    // One screen switch: interstitial, click, population, name, hide all, show.
    struct ScreenSwitch;
    void switchTo(const ScreenSwitch& step);
    // Names `panel` as the one on show, hides the others and shows it.
    void show(rl::GameObject* panel);
    static void playClick();
    static UpdateUI* screens();
};

} // namespace ridgeline
