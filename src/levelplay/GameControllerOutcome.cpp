// Kills, the outcome and the rewards, and leaving the level.
#include <algorithm>

#include "audio/AudioClipFiles.h"
#include "levelplay/AdRequests.h"
#include "levelplay/GameController.h"
#include "levelplay/SceneSwitches.h"
#include "levelplay/GamePlaySoundEffects.h"
#include "levelplay/LevelRules.h"
#include "levelplay/ShooterRig.h"
#include "levelplay/objectives/ObjectiveSet.h"
#include "menu/SceneLoadingRoutine.h"
#include "platform/engine/World.h"
#include "platform/store/Prefs.h"
#include "progress/GameEconomy.h"
#include "progress/MissionInformation.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"

namespace ridgeline {

namespace {

// Compared exactly with the killer's name in a report. The two-argument NPCDie passes an empty
// name, so an explosion lowers the enemy counter without adding to the player's statistics.
constexpr const char* kPlayerKiller = "Player";
constexpr const char* kHeadHitBox = "NeckHead";
constexpr const char* kHeadShotTrigger = "HeadShot";
constexpr const char* kMenuScene = "Menu";
constexpr float kEndScreenDelay = 2.0f;

void setText(const rl::Ref<rl::ui::Text>& label, int value) {
    if (rl::ui::Text* t = label.get()) t->text = std::to_string(value);
}

} // namespace

// ------------------------------------------------------------ kill reports

void GameController::NPCDie(const std::string& hitBody, float maximumDistance, const std::string& killBy) {
    // The mission's objectives see the report first: a kill can lose it.
    if (ObjectiveSet* objectives = ObjectiveSet::find()) objectives->enemyKilled(hitBody, killBy);
    if (killBy == kPlayerKiller) {
        if (hitBody == kHeadHitBox) {
            if (rl::Animator* animator = headShotAnimator.get()) animator->SetTrigger(kHeadShotTrigger);
            if (GamePlaySoundEffects* sounds = GamePlaySoundEffects::instance.get()) sounds->HeadShot();
            // A head shot goes into both counters: three kills with one to the head store 3 kill
            // shots and 1 head shot.
            LevelHeadShotAdd();
        }
        LevelKillShotAdd();
        UpdateLongestShot(maximumDistance);
    }
    // Any reported death counts, whoever caused it. The counter starts at the number onStart took
    // from the level object. Reports past zero call LevelComplete again, and claimOutcome turns
    // those calls away, as it does when the objectives have just lost the mission.
    TotalEnemyCount -= 1;
    if (TotalEnemyCount <= 0) LevelComplete();
}

// The level's counts live in the settings store, not in members. onStart sets them to zero, and
// the win reads them back for the totals and the head shot bonus.
void GameController::LevelKillShotAdd() { addToStoredInt(StaticKey::LevelKillShot, 1); }

void GameController::LevelHeadShotAdd() { addToStoredInt(StaticKey::LevelHeadShot, 1); }

void GameController::UpdateLongestShot(float shot) {
    // A record kept across levels and written at the kill itself, so it stands even if the level
    // is lost later. With 80 stored, a shot of 95 replaces it and another of 80 writes nothing.
    if (rl::prefs().getFloat(StaticKey::LongestShot, 0.0f) < shot) rl::prefs().setFloat(StaticKey::LongestShot, shot);
}

// ------------------------------------------------------------ outcome

bool GameController::claimOutcome() {
    // Reports keep coming after an outcome (a kill after the player's death, a
    // death after the last kill); the first outcome stands, so a win is paid once.
    if (outcomeDecided_) return false;
    // Nothing in this class clears the flag again; one controller decides one outcome.
    outcomeDecided_ = true;
    return true;
}

void GameController::LevelFaild() {
    // Cleared before the claim, so the clock and the pack buttons stop at once, two seconds ahead
    // of the screen. The clock running out, through UpdateLevelTimer, also ends here.
    runUpdate = false;
    if (claimOutcome()) startRoutine(WaitForFaildScreen());
}

void GameController::LevelComplete() {
    // Freezes levelTime at the moment of the win; the bonus is worked out after the delay but pays
    // for the time left now.
    runUpdate = false;
    if (claimOutcome()) startRoutine(WaitForCompleteScreen());
}

void GameController::showEndScreen(rl::GameObject* screen) {
    PlayerUiDisable();
    if (AudioClipFiles* audio = AudioClipFiles::instance.get()) audio->PauseAllMusic();
    // Has to follow the delay: the wait counts game time and would not end with the scale at zero.
    rl::world().setTimeScale(0.0f);
    setActive(gameControllerUi, false);
    // Null is allowed: the win passes it to stop the game first and opens its own screen
    // afterwards.
    if (screen) screen->setActive(true);
}

rl::Routine GameController::WaitForFaildScreen() {
    co_await rl::waitSeconds(kEndScreenDelay);
    showEndScreen(gameFailScreen.get());
}

rl::Routine GameController::WaitForCompleteScreen() {
    co_await rl::waitSeconds(kEndScreenDelay);
    // There is no further wait below, so progress, statistics and labels are all done in the same
    // step that opens the screen. The accuracy and the bonus read the rig as it stands at this
    // point.
    showEndScreen(nullptr);
    unlockNextMission();
    setActive(gameCompleteScreen, true);
    UpdateEnemyKillShot();
    UpdateEnemyKillHeadShot();
    UpdateShotAccuracy();
    CalculateLevelBouns();
}

void GameController::unlockNextMission() {
    rl::GameObject* levels = AllLevels.get();
    // The last level unlocks nothing (widened: a tampered LevelToPlay may be the largest int).
    if (!levels || LevelToPlay + 1LL >= static_cast<long long>(levels->childCount())) return;
    // LevelToPlay is one ahead of its mission's index, so the number stored is also the index of
    // the mission that follows. With 11 children under AllLevels, winning level 3 stores 3, while
    // winning level 10 returns above.
    const std::string key = StaticKey::storyLevelCompletedOf(lastModeIndex, lastStoryIndex);
    // Raised but not lowered: replaying level 2 after reaching 5 leaves the 5 in place.
    if (rl::prefs().getInt(key, 0) < LevelToPlay) rl::prefs().setInt(key, LevelToPlay);
}

// ------------------------------------------------------------ statistics and rewards

void GameController::UpdateEnemyKillShot() {
    // Adds the whole level count to the lifetime total, so it must run once per win; a second call
    // would count the same kills again.
    addToStoredInt(StaticKey::TotalEnemyKillShot, rl::prefs().getInt(StaticKey::LevelKillShot, 0));
}

void GameController::UpdateEnemyKillHeadShot() {
    addToStoredInt(StaticKey::TotalEnemyKillHeadShot, rl::prefs().getInt(StaticKey::LevelHeadShot, 0));
}

void GameController::UpdateShotAccuracy() {
    const float previous = rl::prefs().getFloat(StaticKey::ShotAccuracy, 0.0f);
    // Compares the rounds left now with totalBullets, taken at the end of creation over the same
    // list of weapons. An empty result leaves the stored accuracy untouched.
    const auto next = rules::updatedShotAccuracy(previous, PlayerBulletsCounts(), totalBullets, TotalEnemy);
    if (next) rl::prefs().setFloat(StaticKey::ShotAccuracy, *next);
}

void GameController::CalculateLevelBouns() {
    const Mission::MissionInformation* mission = currentMission();
    const float hitPoints = rig().hitPoints();
    // Still this level's count, as it is next set to zero by the onStart of the following level.
    const int headShots = rl::prefs().getInt(StaticKey::LevelHeadShot, 0);
    // A mission missing from the catalog contributes no cash or medals; the time, health and head
    // shot inputs are passed all the same.
    const rules::LevelBonus bonus = rules::levelBonus(mission ? mission->missionCashReward : 0,
                                                      mission ? mission->missionMedalReward : 0, levelTime, hitPoints,
                                                      headShots);
    levelBouns = bonus.levelBouns;
    levelMedal = bonus.levelMedal;
    timeBouns = bonus.timeBouns;
    healthBouns = bonus.healthBouns;
    headShotBouns = bonus.headShotBouns;
    totalBouns = bonus.totalBouns;

    setText(levelBounsText, levelBouns);
    setText(healthBounsText, healthBouns);
    setText(timeBounsText, timeBouns);
    setText(headShotBounsText, headShotBouns);
    setText(totalBounsText, totalBouns);

    GameEconomy* wallet = GameEconomy::instance.get();
    // Without a wallet the labels above are still filled and the stars below still stored; just
    // the payment is left out.
    if (wallet) {
        wallet->AddCash(totalBouns);
        wallet->AddMedal(levelMedal);
    }

    const float timeLimit = mission ? mission->timeToCompleteMission : 0.0f;
    const int stars = rules::starsFor(rules::starScore(hitPoints, levelTime, timeLimit));
    // Stars belong to a mission of the catalog; a tampered LevelToPlay names none.
    if (const long long mission = LevelToPlay - 1LL; mission >= 0 && mission < missionCount()) {
        // Here mission is a zero-based index that hides the catalog pointer of the same name:
        // level 4 stores its stars under index 3. The range test above also ensures that the value
        // fits an int.
        rl::prefs().setInt(StaticKey::storyLevelStarsOf(lastModeIndex, lastStoryIndex, static_cast<int>(mission)), stars);
    }
    if (wallet) wallet->AddStar(stars);
    colourStars(stars);
}

void GameController::colourStars(int stars) {
    // Capped by the number of images, so a star count above it cannot index past the list. Images
    // beyond the earned ones keep the colour set in the scene.
    const std::size_t earned = std::min(levelStars.size(), static_cast<std::size_t>(stars));
    for (std::size_t i = 0; i < earned; ++i) {
        if (rl::ui::Image* star = levelStars[i].get()) star->color = starColor;
    }
}

// ------------------------------------------------------------ leaving

void GameController::NextLevel() {
    // Moves the stored choices on by one mission and loads the same scene again; the new
    // controller picks the choices up in readChoices.
    AdRequests::ShowInterstitialAd();
    setActive(gameLoadingScreen, true);
    rl::SettingsStore& store = rl::prefs();
    rl::GameObject* levels = AllLevels.get();
    // A negative LevelToPlay (a store edited by hand) names no next mission either.
    if (levels && LevelToPlay >= 0 && LevelToPlay + 1LL < static_cast<long long>(levels->childCount())) {
        // LevelToPlay is one ahead of the mission index: it is the next mission's index.
        const int story = store.getInt(StaticKey::LastStoryIndex, 0);
        // Must be stored before the increment. From level 4 (mission index 3) this writes index 4,
        // and LevelToPlay then becomes 5, which keeps it one ahead.
        store.setInt(StaticKey::lastMissionIndexOf(story), LevelToPlay);
        LevelToPlay += 1;
    }
    // On the last level the number is unchanged, so the same level is loaded again.
    store.setInt(StaticKey::LevelToPlay, LevelToPlay);
    startRoutine(LoadAsynchronously(rl::world().activeSceneName()));
}

void GameController::RestartLevel() {
    AdRequests::ShowInterstitialAd();
    setActive(gameLoadingScreen, true);
    // No choice is written, so the reloaded scene reads the same mode, story and level from the
    // store.
    startRoutine(LoadAsynchronously(rl::world().activeSceneName()));
}

void GameController::GoToMenu() {
    if (!dontRunAd) AdRequests::ShowInterstitialAd(); // the pause already asked for one
    // The pause and end screens leave the scale at zero. A reloaded level resets it in onStart,
    // but the menu is another scene, so it is reset here.
    rl::world().setTimeScale(1.0f);
    setActive(gameLoadingScreen, true);
    startRoutine(LoadAsynchronously(kMenuScene));
}

rl::Routine GameController::LoadAsynchronously(std::string sceneName) {
    // Not a coroutine itself: it passes on the routine made by loadSceneWithProgress, together
    // with the image and the label that show the progress.
    return loadSceneWithProgress(std::move(sceneName), loadingTopImage, loadingScreenProgress);
}

} // namespace ridgeline
