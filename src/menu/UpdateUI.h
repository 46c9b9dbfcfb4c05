#pragma once
// The menu scene's screen population: owns the labels, images, buttons and
// list containers of the menu panels and fills them from the settings store
// and the catalogs just before a panel is shown (the navigator calls one
// population per screen switch). Every population reads the store afresh.
//
// The quest list and the weapon detail show records of the quest and
// inventory subsystems, which this library does not link (they reach back to
// UpdateUI by its registered name): their catalogs and operations are read
// through the type registry (UpdateUIPanels.cpp), and without a live
// GameQuests or GameInventory those populations do nothing.
//
// A scene singleton, like the navigator.
#include <string>

#include "platform/engine/Color.h"
#include "platform/reflect/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ridgeline {

class UpdateUI : public rl::Component {
    RL_COMPONENT(UpdateUI)
public:
    static inline rl::Ref<UpdateUI> instance;

    // Seconds between two characters of the typewriter.
    static constexpr float kTypewriterStep = 0.05f;
    // The badge is counted again this long after the main menu opens.
    static constexpr float kPendingRewardDelay = 1.0f;

    rl::Ref<rl::ui::Text> topBarCashText;
    rl::Ref<rl::ui::Text> topBarMedalText;
    rl::Ref<rl::GameObject> menuClaimReward;
    rl::Ref<rl::ui::Text> menuClaimRewardText;
    rl::Ref<rl::ui::Text> scoreTotalKillsText;
    rl::Ref<rl::ui::Text> scoreTotalHeadShotsText;
    rl::Ref<rl::ui::Text> scoreOverallAccuracyText;
    rl::Ref<rl::ui::Text> scoreLongestShotDistanceText;
    rl::Ref<rl::ui::Text> scoreTotalTimePlayedText;
    rl::Ref<rl::GameObject> questContent;
    rl::Ref<rl::GameObject> questRef;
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
    rl::Ref<rl::GameObject> modeContent;
    rl::Ref<rl::GameObject> modeRef;
    rl::Ref<rl::GameObject> storyContent;
    rl::Ref<rl::GameObject> storyRef;
    rl::Color buttonActiveColor{0.20f, 0.78f, 0.40f, 1.0f};
    rl::Color buttonDeactiveColor{0.45f, 0.47f, 0.52f, 1.0f};
    rl::Ref<rl::GameObject> missionContent;
    rl::Ref<rl::GameObject> missionRef;
    rl::Color starColor{1.0f, 0.80f, 0.18f, 1.0f};
    rl::Ref<rl::ui::Image> soundOnOff;
    rl::Ref<rl::ui::Image> musicOnOff;
    rl::Ref<rl::ui::Button> graphicHigh;
    rl::Ref<rl::ui::Button> graphicLow;
    rl::Ref<rl::ui::Button> autoFireOn;
    rl::Ref<rl::ui::Button> autoFireOff;
    rl::Ref<rl::ui::Slider> aimSensitivity;
    rl::Ref<rl::ui::Text> kills;
    rl::Ref<rl::ui::Text> headShot;
    rl::Ref<rl::ui::Text> accuracy;
    rl::Ref<rl::ui::Text> time;
    rl::RoutineId printTextRoutine = 0; // the typewriter in progress, 0 for none

    // --- Panels (UpdateUI.cpp) ---
    void GameTopBarUI();
    // The pending quest rewards now, and once more a second later.
    void GameMenuScreenUI();
    void GamePlayerScreenUI();
    void GameScoreScreenUI();
    void GameCharaterScreenUI() {}
    void GameSettingScreenUI();
    // Spells `_message` out on gunDescription, one 16-bit unit every 0.05 s,
    // after clearing it. `isLocked` has no effect.
    rl::Routine typeMyMessage(std::string _message, bool isLocked);
    // Refreshes the badge text once, one second of game time later.
    rl::Routine UpdatingPendingReward();
    // --- Quest rows and weapon detail (UpdateUIPanels.cpp) ---
    // Each quest row's claim button: hidden once claimed, else the progress
    // text; "Claim" and pressable once the quest is complete.
    void GameQuestScreenUI();
    // The browsed weapon: picture, names, description typed out, price in its
    // currency, and exactly one of buy button, use button or equipped badge.
    void GameInventoryScreenUI();

    // --- Mode, story and mission panels (UpdateUIMissions.cpp) ---
    void GameModeScreenUI() {}
    void GameStoryScreenUI() {}
    // Rebuilds one button per mission of the chosen story: its lock and stars
    // from the progress stored for the chosen mode and story.
    void GameMissionScreenUI();

    static void reflect(rl::TypeBuilder<UpdateUI>& t); // MenuReflect.cpp

protected:
    void onCreate() override;

private:
    void showPendingReward();
};

} // namespace ridgeline
