#pragma once
// The level controller, on the scene object named "GameController" (the kits
// find it by that name and report enemy deaths and the player's death to it).
//
// Creation: reads the stored choices (mode, story, mission, weapons,
// settings), hides every level object, places the player for the mode and
// loads the weapons. First frame: music, level counters, the mission clock,
// auto-fire, then the opening drone cut shot. Its end (an animation event,
// through CallByEvent) spawns the enemies and shows the level object.
// Every frame: the heads-up display and the clock. Kills and the outcome:
// NPCDie and LevelFaild; the end screens open 2 s of game time later, and a
// win stores the statistics, progress and stars and pays the bonus.
//
// Set-up, loop and outcome live in GameControllerSetUp.cpp,
// GameControllerLoop.cpp and GameControllerOutcome.cpp.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/Color.h"
#include "platform/reflect/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ridgeline {

namespace Mission {
struct MissionInformation;
}
class ShooterRig;

class GameController : public rl::Component {
    RL_COMPONENT(GameController)
public:
    // Modes by their index in the mode catalog.
    static constexpr int CampaignMode = 0;
    static constexpr int SniperMode = 1;
    static constexpr int ZombieMode = 2;

    // --- Fields, in declared order (scene references are set in content) ---
    int LevelToPlay = 1;
    rl::Ref<rl::GameObject> Player;
    rl::Ref<rl::GameObject> AllLevels;
    float totalBullets = 0.0f;
    int lastModeIndex = 0;
    int lastStoryIndex = 0;
    int lastMissionIndex = 0;
    rl::Ref<rl::ui::Text> levelText;
    rl::Ref<rl::ui::Text> levelText1;
    rl::Ref<rl::ui::Text> levelText2;
    std::vector<rl::Ref<rl::ui::Image>> levelStars;
    rl::Color starColor{1.0f, 0.8f, 0.0f, 1.0f};
    rl::Ref<rl::Animator> headShotAnimator;
    rl::Ref<rl::GameObject> healthPackButton;
    rl::Ref<rl::GameObject> amoPackButton;
    rl::Ref<rl::GameObject> gunSwitchButton;
    std::vector<rl::Ref<rl::GameObject>> campaignModeEnemy;
    std::vector<rl::Ref<rl::GameObject>> sniperModeEnemy;
    std::vector<rl::Ref<rl::GameObject>> zombieModeEnemy;
    rl::Ref<rl::GameObject> moveController;
    rl::Ref<rl::GameObject> gameControllerUi;
    rl::Ref<rl::GameObject> _crosshair;
    rl::Ref<rl::GameObject> gamePauseScreen;
    rl::Ref<rl::GameObject> gameCompleteScreen;
    rl::Ref<rl::GameObject> gameFailScreen;
    rl::Ref<rl::GameObject> gameCutShotScreen;
    rl::Ref<rl::GameObject> gameLoadingScreen;
    rl::Ref<rl::ui::Image> loadingTopImage;
    rl::Ref<rl::ui::Text> loadingScreenProgress;
    int TotalEnemy = 0;
    int TotalEnemyCount = 0;
    rl::Ref<rl::ui::Text> TotalEnemyCountText;
    rl::Ref<rl::ui::Text> TotalGrenadeCountText;
    rl::Ref<rl::ui::Text> TotalGunAmoCountText;
    rl::Ref<rl::GameObject> PlayerHealth;
    rl::Ref<rl::ui::Text> levelBounsText;
    rl::Ref<rl::ui::Text> healthBounsText;
    rl::Ref<rl::ui::Text> timeBounsText;
    rl::Ref<rl::ui::Text> headShotBounsText;
    rl::Ref<rl::ui::Text> totalBounsText;
    int levelBouns = 0;
    int levelMedal = 0;
    int healthBouns = 0;
    int timeBouns = 0;
    int headShotBouns = 0;
    int totalBouns = 0;
    rl::Ref<rl::ui::Text> levelTimeText;
    float levelTime = 0.0f;
    bool dontRunAd = false;
    rl::Ref<rl::GameObject> _droneShots;
    bool runUpdate = false;
    rl::Ref<rl::GameObject> _autoFireOn;
    rl::Ref<rl::GameObject> _autoFireOff;

    // --- Set-up ---
    void SetUpCampaignMode();
    void SetUpSniperMode();
    void SetUpZombieMode();
    void SetUpEnemyCampaignMode();
    void SetUpEnemySniperMode();
    void SetUpEnemyZombieMode();
    void OnlySniperGuns();
    // Rounds (ammo + bulletsLeft) in the weapons the set-up handed out.
    float PlayerBulletsCounts() const;

    // --- Loop and heads-up display ---
    void UpdateLevelTimer(float totalSeconds);
    void AutoFireUpdate();
    void AutoFireValueChange();
    void PauseGame();
    void ResumeGame();
    void PlayerUiDisable();
    void PlayerUiEnaable();
    void HealthPackAds();
    void AmmoPackAds();
    void GoToDrownShot();
    void EndDrownShot();

    // --- Outcome and rewards ---
    void NPCDie(const std::string& hitBody, float maximumDistance, const std::string& killBy);
    // An explosion's report comes without a killer.
    void NPCDie(const std::string& hitBody, float maximumDistance) { NPCDie(hitBody, maximumDistance, std::string()); }
    void LevelKillShotAdd();
    void LevelHeadShotAdd();
    void UpdateLongestShot(float shot);
    void LevelFaild();
    void LevelComplete();
    rl::Routine WaitForFaildScreen();
    rl::Routine WaitForCompleteScreen();
    void UpdateEnemyKillShot();
    void UpdateEnemyKillHeadShot();
    void UpdateShotAccuracy();
    void CalculateLevelBouns();
    void NextLevel();
    void RestartLevel();
    void GoToMenu();
    rl::Routine LoadAsynchronously(std::string sceneName);

    // The level object being played: child LevelToPlay of AllLevels (null if none).
    rl::GameObject* levelObject() const;
    // The mission being played, from the catalog (null when the catalog lacks it).
    const Mission::MissionInformation* currentMission() const;
    // Missions of the story being played (0 for a story index that names none).
    long long missionCount() const;

    static void reflect(rl::TypeBuilder<GameController>& t);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    ShooterRig rig() const;
    void readChoices();
    void hideLevelObjects();
    void applyGameSounds();
    void placePlayer(const char* startObject);
    void giveLoadout();
    void applyCamera();
    void spawnEnemies(const std::vector<rl::Ref<rl::GameObject>>& templates, const char* spawnParent);
    void refreshHud();
    void refreshPackButtons();
    // False when an outcome is already decided (the first one stands).
    bool claimOutcome();
    void showEndScreen(rl::GameObject* screen);
    void unlockNextMission();
    void colourStars(int stars);

    // Kit positions of the weapons the set-up handed out (the grenade aside):
    // what the rounds count measures.
    std::vector<int> handedOut_;
    bool outcomeDecided_ = false;
    bool enemiesSpawned_ = false;
};

} // namespace ridgeline
