/*
 * Registers the level controller's fields and operations under the names by which they can be
 * reached at run time, and holds its small lookups. These turn the stored level, story and mission
 * indices into an object, a count or a mission record, reading the shared GameData afresh on each
 * call. An index that is negative, or a story or mission past its list, gives null or zero, so
 * callers have to expect both.
 */
#include "levelplay/GameController.h"

#include "levelplay/ShooterRig.h"
#include "progress/GameData.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(GameController)

void GameController::reflect(rl::TypeBuilder<GameController>& t) {
    using G = GameController;
    // Lookup by name uses these strings, not the C++ identifiers. Renaming a member is harmless
    // while its string stays; changing a string, even an oddly spelled one such as "levelBouns",
    // breaks whoever asks for the old name.
    t.field("LevelToPlay", &G::LevelToPlay)
        .field("Player", &G::Player)
        .field("AllLevels", &G::AllLevels)
        .field("totalBullets", &G::totalBullets)
        .field("lastModeIndex", &G::lastModeIndex)
        .field("lastStoryIndex", &G::lastStoryIndex)
        .field("lastMissionIndex", &G::lastMissionIndex)
        .field("levelText", &G::levelText)
        .field("levelText1", &G::levelText1)
        .field("levelText2", &G::levelText2)
        .field("levelStars", &G::levelStars)
        .field("starColor", &G::starColor)
        .field("headShotAnimator", &G::headShotAnimator)
        .field("healthPackButton", &G::healthPackButton)
        .field("amoPackButton", &G::amoPackButton)
        .field("gunSwitchButton", &G::gunSwitchButton)
        .field("campaignModeEnemy", &G::campaignModeEnemy)
        .field("sniperModeEnemy", &G::sniperModeEnemy)
        .field("zombieModeEnemy", &G::zombieModeEnemy)
        .field("moveController", &G::moveController)
        .field("gameControllerUi", &G::gameControllerUi)
        .field("_crosshair", &G::_crosshair)
        .field("gamePauseScreen", &G::gamePauseScreen)
        .field("gameCompleteScreen", &G::gameCompleteScreen)
        .field("gameFailScreen", &G::gameFailScreen)
        .field("gameCutShotScreen", &G::gameCutShotScreen)
        .field("gameLoadingScreen", &G::gameLoadingScreen)
        .field("loadingTopImage", &G::loadingTopImage)
        .field("loadingScreenProgress", &G::loadingScreenProgress)
        .field("TotalEnemy", &G::TotalEnemy)
        .field("TotalEnemyCount", &G::TotalEnemyCount)
        .field("TotalEnemyCountText", &G::TotalEnemyCountText)
        .field("TotalGrenadeCountText", &G::TotalGrenadeCountText)
        .field("TotalGunAmoCountText", &G::TotalGunAmoCountText)
        .field("PlayerHealth", &G::PlayerHealth)
        .field("levelBounsText", &G::levelBounsText)
        .field("healthBounsText", &G::healthBounsText)
        .field("timeBounsText", &G::timeBounsText)
        .field("headShotBounsText", &G::headShotBounsText)
        .field("totalBounsText", &G::totalBounsText)
        .field("levelBouns", &G::levelBouns)
        .field("levelMedal", &G::levelMedal)
        .field("healthBouns", &G::healthBouns)
        .field("timeBouns", &G::timeBouns)
        .field("headShotBouns", &G::headShotBouns)
        .field("totalBouns", &G::totalBouns)
        .field("levelTimeText", &G::levelTimeText)
        .field("levelTime", &G::levelTime)
        .field("dontRunAd", &G::dontRunAd)
        .field("_droneShots", &G::_droneShots)
        .field("runUpdate", &G::runUpdate)
        .field("_autoFireOn", &G::_autoFireOn)
        .field("_autoFireOff", &G::_autoFireOff);

    t.op("SetUpCampaignMode", &G::SetUpCampaignMode)
        .op("SetUpSniperMode", &G::SetUpSniperMode)
        .op("SetUpZombieMode", &G::SetUpZombieMode)
        .op("SetUpEnemyCampaignMode", &G::SetUpEnemyCampaignMode)
        .op("SetUpEnemySniperMode", &G::SetUpEnemySniperMode)
        .op("SetUpEnemyZombieMode", &G::SetUpEnemyZombieMode)
        .op("OnlySniperGuns", &G::OnlySniperGuns)
        .op("PlayerBulletsCounts", &G::PlayerBulletsCounts);

    // EndDrownShot is reached in a second way as well: CallByEvent calls the method directly when
    // the drone animation ends.
    t.op("UpdateLevelTimer", &G::UpdateLevelTimer)
        .op("AutoFireUpdate", &G::AutoFireUpdate)
        .op("AutoFireValueChange", &G::AutoFireValueChange)
        .op("PauseGame", &G::PauseGame)
        .op("ResumeGame", &G::ResumeGame)
        .op("PlayerUiDisable", &G::PlayerUiDisable)
        .op("PlayerUiEnaable", &G::PlayerUiEnaable)
        .op("HealthPackAds", &G::HealthPackAds)
        .op("AmmoPackAds", &G::AmmoPackAds)
        .op("GoToDrownShot", &G::GoToDrownShot)
        .op("EndDrownShot", &G::EndDrownShot);

    using Report = void (G::*)(const std::string&, float, const std::string&);
    using BlastReport = void (G::*)(const std::string&, float);
    // NPCDie has two overloads, so its bare address would be ambiguous and the casts select one
    // each. Both go under the same name and differ in their parameters: one takes a string, a
    // number and another string, the other stops after the number.
    t.op("NPCDie", static_cast<Report>(&G::NPCDie))
        .op("NPCDie", static_cast<BlastReport>(&G::NPCDie))
        .op("LevelKillShotAdd", &G::LevelKillShotAdd)
        .op("LevelHeadShotAdd", &G::LevelHeadShotAdd)
        .op("UpdateLongestShot", &G::UpdateLongestShot)
        .op("LevelFaild", &G::LevelFaild)
        .op("LevelComplete", &G::LevelComplete)
        .op("WaitForFaildScreen", &G::WaitForFaildScreen)
        .op("WaitForCompleteScreen", &G::WaitForCompleteScreen)
        .op("UpdateEnemyKillShot", &G::UpdateEnemyKillShot)
        .op("UpdateEnemyKillHeadShot", &G::UpdateEnemyKillHeadShot)
        .op("UpdateShotAccuracy", &G::UpdateShotAccuracy)
        .op("CalculateLevelBouns", &G::CalculateLevelBouns)
        .op("NextLevel", &G::NextLevel)
        .op("RestartLevel", &G::RestartLevel)
        .op("GoToMenu", &G::GoToMenu)
        .op("LoadAsynchronously", &G::LoadAsynchronously);
}

// Wraps whatever Player refers to at the moment of the call, so a later change of Player shows in
// the next rig.
ShooterRig GameController::rig() const { return ShooterRig(Player.get()); }

rl::GameObject* GameController::levelObject() const {
    rl::GameObject* levels = AllLevels.get();
    // The sign has to be tested before the cast below, where -1 would turn into a huge unsigned
    // index. Index 0 is the first child of AllLevels.
    if (!levels || LevelToPlay < 0) return nullptr;
    return levels->child(static_cast<std::size_t>(LevelToPlay));
}

// Zero stands for a story without missions as well as for absent data or a story index out of
// range.
long long GameController::missionCount() const {
    const GameData* data = GameData::instance.get();
    // The tests depend on their order: the data pointer first, then the sign, then the cast and
    // comparison with the size. With three stories, index 2 passes and index 3 gives 0.
    if (!data || lastStoryIndex < 0 || static_cast<std::size_t>(lastStoryIndex) >= data->allStoryInformation.size()) return 0;
    // The count is returned signed, so comparing it with a signed mission index does not turn -1
    // into a large number.
    return static_cast<long long>(data->allStoryInformation[static_cast<std::size_t>(lastStoryIndex)].allMissionInformation.size());
}

// The result points into GameData's own list. The caller does not own it and should not keep it
// beyond a change to that list.
const Mission::MissionInformation* GameController::currentMission() const {
    const GameData* data = GameData::instance.get();
    if (!data || lastStoryIndex < 0 || lastMissionIndex < 0) return nullptr;
    const auto story = static_cast<std::size_t>(lastStoryIndex);
    if (story >= data->allStoryInformation.size()) return nullptr;
    const auto& missions = data->allStoryInformation[story].allMissionInformation;
    const auto mission = static_cast<std::size_t>(lastMissionIndex);
    // With five missions, index 4 gives the last one and index 5 gives null, so stepping past the
    // end of a story is noticed here.
    return mission < missions.size() ? &missions[mission] : nullptr;
}

} // namespace ridgeline
