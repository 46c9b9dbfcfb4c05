// The running level: heads-up display and mission clock every frame, pause
// and resume, auto-fire, the rewarded packs and the switch between the
// opening cut shot and play.
#include "audio/AudioClipFiles.h"
#include "levelplay/AdRequests.h"
#include "levelplay/GameController.h"
#include "levelplay/SceneSwitches.h"
#include "levelplay/LevelRules.h"
#include "levelplay/ShooterRig.h"
#include "levelplay/difficulty/TuneEnemies.h"
#include "levelplay/objectives/ObjectiveSet.h"
#include "platform/engine/World.h"
#include "platform/kits/shooter/Weapon.h"
#include "platform/store/Prefs.h"
#include "progress/MissionInformation.h"
#include "progress/StaticKey.h"
#include "progress/StoredValues.h"

namespace ridgeline {

namespace {

// Hit points that fill the health bar.
constexpr float kFullHealthBar = 200.0f;
// The packs are offered below these.
constexpr float kHealthPackBelow = 50.0f;
// Compared with the rounds of the weapon in hand, not with the rounds of the whole loadout.
constexpr int kAmmoPackBelow = 10;

// A label not set in the scene is skipped, so callers can write to each field without testing it
// first.
void setText(const rl::Ref<rl::ui::Text>& label, const std::string& text) {
    if (rl::ui::Text* t = label.get()) t->text = text;
}

AudioClipFiles* audio() { return AudioClipFiles::instance.get(); }

} // namespace

// ------------------------------------------------------------ every frame

void GameController::onUpdate() {
    refreshHud();
    if (!runUpdate) return; // after an outcome the counters stay live; clock and packs stop
    refreshPackButtons();
    // onStart loads this with the mission's time. What remains at a win goes into the time bonus
    // and the star score, so the countdown has to stop as soon as the outcome falls, not when the
    // end screen opens.
    levelTime -= rl::world().time().deltaTime;
    UpdateLevelTimer(levelTime);
}

void GameController::refreshHud() {
    setText(TotalEnemyCountText, rules::enemyCounterText(TotalEnemyCount, TotalEnemy));

    // Without a catalog entry the objective line is built from an empty title instead of being
    // skipped.
    const Mission::MissionInformation* mission = currentMission();
    const std::string objective = rules::objectiveText(mission ? mission->missionTitle : std::string(), TotalEnemyCount);
    setText(levelText2, objective);
    setText(levelText1, objective);
    setText(levelText, objective);

    const ShooterRig kit = rig();
    const rl::Weapon* grenade = kit.weapon(WeaponSlots::Grenade);
    setText(TotalGrenadeCountText, std::to_string(grenade ? grenade->ammo : 0));
    // Grenades have their own label, so with the grenade in hand the gun counter keeps the last
    // text written for a gun.
    if (kit.currentWeapon() != WeaponSlots::Grenade) {
        if (const rl::Weapon* inHand = kit.weaponInHand()) {
            setText(TotalGunAmoCountText, rules::gunCounterText(inHand->ammo, inHand->bulletsLeft));
        }
    }

    rl::GameObject* bar = PlayerHealth.get();
    if (rl::ui::Image* image = bar ? bar->getComponent<rl::ui::Image>() : nullptr) {
        // 100 hit points fill half the bar. The health pack is offered below 50, which is under a
        // quarter of it.
        image->fillAmount = kit.hitPoints() / kFullHealthBar;
    }
}

void GameController::refreshPackButtons() {
    const ShooterRig kit = rig();
    // Both tests are strict and run again each frame: at exactly 50 hit points, or exactly 10
    // rounds, the button is hidden.
    setActive(healthPackButton, kit.hitPoints() < kHealthPackBelow);
    setActive(amoPackButton, ShooterRig::roundsHeld(kit.weaponInHand()) < kAmmoPackBelow);
}

void GameController::UpdateLevelTimer(float totalSeconds) {
    const rules::ClockReading reading = rules::clockReading(totalSeconds);
    // The test reads levelTime while the text comes from the argument, so a caller has to pass the
    // same value, as onUpdate does. LevelFaild clears runUpdate, which ends the per-frame calls;
    // the fixed text covers a last step below zero, such as 0.01 s left minus a 0.02 s frame.
    if (levelTime <= 0.0f) {
        LevelFaild();
        setText(levelTimeText, "00:00");
        return;
    }
    setText(levelTimeText, rules::clockText(reading));
}

// ------------------------------------------------------------ pause

void GameController::PauseGame() {
    // Stays set while the pause screen is open; GoToMenu reads it, and ResumeGame clears it.
    dontRunAd = true;
    PlayerUiDisable();
    // The delay before an end screen counts game time, so an outcome already decided waits for the
    // resume as well.
    rl::world().setTimeScale(0.0f);
    setActive(gameControllerUi, false);
    setActive(gamePauseScreen, true);
    if (AudioClipFiles* a = audio()) a->PauseAllMusic();
    AdRequests::ShowInterstitialAd();
}

void GameController::ResumeGame() {
    dontRunAd = false;
    PlayerUiEnaable();
    rl::world().setTimeScale(1.0f);
    setActive(gameControllerUi, true);
    setActive(gamePauseScreen, false);
    if (AudioClipFiles* a = audio()) a->ResumeAllMusic();
}

void GameController::PlayerUiDisable() {
    // Shared by the pause and the end screens. The three objects belong to the player rig, so
    // switching off gameControllerUi does not stand in for this.
    const ShooterRig kit = rig();
    setActive(kit.painFade(), false);
    setActive(kit.crosshair(), false);
    setActive(kit.hitMarker(), false);
}

void GameController::PlayerUiEnaable() {
    const ShooterRig kit = rig();
    // The pain fade is left as it is: PlayerUiDisable turns it off and this method does not turn
    // it back on.
    setActive(kit.crosshair(), true);
    setActive(kit.hitMarker(), true);
}

// ------------------------------------------------------------ auto-fire

void GameController::AutoFireUpdate() {
    const bool on = readFlag(StaticKey::AutoFireOnOff, 0);
    // The two objects are crossed on purpose of the display: while auto-fire is on, _autoFireOff
    // is the one shown, and the other way round.
    setActive(_autoFireOn, !on);
    setActive(_autoFireOff, on);
    rig().setAutoFire(on);
}

void GameController::AutoFireValueChange() {
    const bool wasOn = readFlag(StaticKey::AutoFireOnOff, 0);
    // The new value must be stored before AutoFireUpdate runs, because that method reads the flag
    // from the store and takes no argument.
    writeFlag(StaticKey::AutoFireOnOff, !wasOn);
    AutoFireUpdate();
}

// ------------------------------------------------------------ rewarded packs

void GameController::HealthPackAds() {
    if (AudioClipFiles* a = audio()) a->PlayUIButtonSound();
    // This only requests the video and names the reward; no hit points change here.
    AdRequests::ShowRewardedVideoAd(LevelReward::HealthPack);
}

void GameController::AmmoPackAds() {
    if (AudioClipFiles* a = audio()) a->PlayUIButtonSound();
    AdRequests::ShowRewardedVideoAd(LevelReward::AmmoPack);
}

// ------------------------------------------------------------ cut shot

void GameController::GoToDrownShot() {
    // Last step of onStart. EndDrownShot reverses these four switches one for one, so a new object
    // hidden here has to be restored there.
    setActive(_droneShots, true);
    setActive(gameCutShotScreen, true);
    setActive(gameControllerUi, false);
    setActive(_crosshair, false);
}

void GameController::EndDrownShot() {
    setActive(_droneShots, false);
    setActive(gameCutShotScreen, false);
    setActive(gameControllerUi, true);
    setActive(_crosshair, true);
    // Every drone clip ends in this event; the enemies come once.
    if (enemiesSpawned_) return;
    // Set before the spawn, so a further clip end still restores the display above but cannot add
    // a second set of enemies.
    enemiesSpawned_ = true;
    switch (lastModeIndex) {
    case CampaignMode: SetUpEnemyCampaignMode(); break;
    case SniperMode: SetUpEnemySniperMode(); break;
    case ZombieMode: SetUpEnemyZombieMode(); break;
    // An unknown mode spawns nothing, and the level object stays hidden, since spawnEnemies is
    // what shows it.
    default: break;
    }
    const Mission::MissionInformation* mission = currentMission();
    if (const Mission::ModeDifficulty* tuning = mission ? mission->difficulty.forMode(lastModeIndex) : nullptr) {
        // tuneEnemies receives the world and no list of enemies, so it has to come after the
        // spawn. The objectives are told last, when the enemies are both present and tuned.
        tuneEnemies(*tuning, rl::world());
    }
    if (ObjectiveSet* objectives = ObjectiveSet::find()) objectives->enemiesSpawned();
}

} // namespace ridgeline
