#include "levelplay/LevelRules.h"

#include <cmath>

#include "platform/engine/NumberFormat.h"

namespace ridgeline::rules {

std::string enemyCounterText(int enemiesLeft, int totalEnemies) {
    return std::to_string(enemiesLeft) + " / " + std::to_string(totalEnemies);
}

std::string objectiveText(const std::string& missionTitle, int enemiesLeft) {
    return missionTitle + " : Kill " + std::to_string(enemiesLeft) + " More Enemey To Complete Level.";
}

std::string gunCounterText(int ammo, int bulletsLeft) {
    return std::to_string(ammo) + " / " + std::to_string(bulletsLeft);
}

ClockReading clockReading(float totalSeconds) {
    ClockReading r;
    r.minutes = static_cast<int>(std::floor(totalSeconds / 60.0f));
    r.seconds = static_cast<int>(rl::fmt::roundHalfToEven(std::fmod(totalSeconds, 60.0f)));
    if (r.seconds == 60) {
        r.seconds = 0;
        r.minutes += 1;
    }
    return r;
}

std::string clockText(const ClockReading& reading) {
    return rl::fmt::d2(reading.minutes) + ":" + rl::fmt::d2(reading.seconds);
}

LevelBonus levelBonus(int missionCashReward, int missionMedalReward, float levelTime, float hitPoints, int headShots) {
    LevelBonus b;
    b.levelBouns = missionCashReward;
    b.levelMedal = missionMedalReward;
    b.timeBouns = static_cast<int>(levelTime / 10.0f) * 10;
    b.healthBouns = static_cast<int>(hitPoints) / 10 * 10;
    b.headShotBouns = headShots * 10;
    b.totalBouns = b.levelBouns + b.headShotBouns + b.healthBouns + b.timeBouns;
    return b;
}

float starScore(float hitPoints, float levelTime, float timeToCompleteMission) {
    return (hitPoints / 100.0f * 100.0f + levelTime / timeToCompleteMission * 100.0f) * 0.5f;
}

int starsFor(float score) {
    if (score < 33.3f) return 1;
    if (score < 66.6f) return 2;
    return 3;
}

std::optional<float> updatedShotAccuracy(float previous, float roundsNow, float roundsAtStart, int enemies) {
    const float divisor = roundsAtStart - static_cast<float>(enemies);
    if (divisor == 0.0f) return std::nullopt;
    const float level = roundsNow / divisor * 100.0f;
    const float next = previous == 0.0f ? level : (previous + level) * 0.5f;
    if (next <= 0.0f) return 0.0f;
    if (next >= 100.0f) return 100.0f;
    return next;
}

} // namespace ridgeline::rules
