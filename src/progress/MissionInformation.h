#pragma once
// A mission of a story: what the level hands out at its start, its time limit
// and what winning it pays.
#include <string>

#include "platform/reflect/TypeOf.h"
#include "progress/MissionDifficulty.h"

namespace ridgeline::Mission {

enum class missionType { KillEnemy = 0, KillEnemyHeadShot = 1, Escape = 2, SuicideBomber = 3 };
RL_ENUM(missionType, {{"KillEnemy", missionType::KillEnemy},
                      {"KillEnemyHeadShot", missionType::KillEnemyHeadShot},
                      {"Escape", missionType::Escape},
                      {"SuicideBomber", missionType::SuicideBomber}})

struct MissionInformation {
    static constexpr const char* typeName = "MissionInformation";

    std::string missionNo; // designer's label
    std::string missionTitle;
    std::string missionDescription;
    std::string missionSprite; // sprite name
    // Qualified: the member shares its type's name.
    Mission::missionType missionType = Mission::missionType::KillEnemy;
    int PrimaryWeaponAmo = 0;
    int SecondaryWeaponAmo = 0;
    int GrenadeAmo = 0; // 0: no grenade weapon in this mission
    float timeToCompleteMission = 0.0f; // seconds
    int missionCashReward = 0;
    int missionMedalReward = 0;
    // Added for the mission's objective; absent in older content.
    int bodyShotAllowance = 0; // KillEnemyHeadShot: kills that need not be head shots
    int zombieWaves = 0;       // Zombie mode: waves of zombieWaveSize (0: the level's own enemies at once)
    int zombieWaveSize = 0;
    // The mission's wind (optional; calm without): metres a second, and degrees
    // it blows toward, 0 = world +Z, clockwise seen from above.
    float windSpeed = 0.0f;
    float windDirection = 0.0f;
    // How hard the mission is in each mode beyond its level (optional).
    Mission::MissionDifficulty difficulty;

    static void reflect(rl::TypeBuilder<MissionInformation>& t) {
        t.field("missionNo", &MissionInformation::missionNo)
            .field("missionTitle", &MissionInformation::missionTitle)
            .field("missionDescription", &MissionInformation::missionDescription)
            .field("missionSprite", &MissionInformation::missionSprite)
            .field("missionType", &MissionInformation::missionType)
            // Bounds a designer never reaches and sums over them cannot overflow.
            .field("PrimaryWeaponAmo", &MissionInformation::PrimaryWeaponAmo).within(0, 100000)
            .field("SecondaryWeaponAmo", &MissionInformation::SecondaryWeaponAmo).within(0, 100000)
            .field("GrenadeAmo", &MissionInformation::GrenadeAmo).within(0, 100000)
            .field("timeToCompleteMission", &MissionInformation::timeToCompleteMission).within(0, 86400)
            .field("missionCashReward", &MissionInformation::missionCashReward).within(0, 100000000)
            .field("missionMedalReward", &MissionInformation::missionMedalReward).within(0, 100000000)
            .field("bodyShotAllowance", &MissionInformation::bodyShotAllowance)
            .field("zombieWaves", &MissionInformation::zombieWaves)
            .field("zombieWaveSize", &MissionInformation::zombieWaveSize)
            .field("windSpeed", &MissionInformation::windSpeed)
            .field("windDirection", &MissionInformation::windDirection)
            .field("difficulty", &MissionInformation::difficulty);
    }
};

} // namespace ridgeline::Mission
