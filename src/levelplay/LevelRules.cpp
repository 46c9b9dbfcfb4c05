/*
 * Turns plain numbers into the level's texts, clock reading, win bonus, stars and accuracy. The
 * functions keep no state, so they can be called in any order. clockText formats what clockReading
 * yields, and starsFor grades a score such as starScore returns. Clock and bonus conversions go
 * through wholeNumber, because casting NaN or an out-of-range value straight to int is undefined
 * in C++.
 */
#include "levelplay/LevelRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/NumberFormat.h"
#include "progress/StoredValues.h"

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

int wholeNumber(double value) {
    if (!(value == value)) return 0; // NaN
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

ClockReading clockReading(float totalSeconds) {
    ClockReading r;
    if (!std::isfinite(totalSeconds)) return r;
    r.minutes = wholeNumber(std::floor(totalSeconds / 60.0f));
    r.seconds = wholeNumber(rl::fmt::roundHalfToEven(std::fmod(totalSeconds, 60.0f)));
    // Rounding can reach a full minute: 119.6 s gives 1 minute and 59.6, which rounds to 60 and
    // becomes 2:00.
    if (r.seconds == 60) {
        r.seconds = 0;
        // Adding 1.0 in double avoids int overflow when the minutes are already saturated.
        r.minutes = wholeNumber(r.minutes + 1.0);
    }
    return r;
}

std::string clockText(const ClockReading& reading) {
    return rl::fmt::d2(reading.minutes) + ":" + rl::fmt::d2(reading.seconds);
}

// With a reward of 500, 47.9 s left, 87 health and 3 head shots: 500 + 40 + 80 + 30 = 650.
LevelBonus levelBonus(int missionCashReward, int missionMedalReward, float levelTime, float hitPoints, int headShots) {
    LevelBonus b;
    b.levelBouns = missionCashReward;
    b.levelMedal = missionMedalReward;
    // Defined for any input (a tampered head-shot count, a time far out of
    // range): conversions saturate, sums and products wrap like the wallet.
    b.timeBouns = wholeNumber(wholeNumber(levelTime / 10.0f) * 10.0);
    b.healthBouns = wholeNumber(hitPoints) / 10 * 10;
    b.headShotBouns = static_cast<int>(static_cast<unsigned>(headShots) * 10u);
    b.totalBouns = wrappingSum(wrappingSum(b.levelBouns, b.headShotBouns), wrappingSum(b.healthBouns, b.timeBouns));
    return b;
}

float starScore(float hitPoints, float levelTime, float timeToCompleteMission) {
    // 80 health with 60 of 120 s left gives (80 + 50) / 2 = 65, which starsFor grades as 2.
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
    // With 15 of 30 rounds left and 10 enemies, level is 15 / 20 x 100 = 75; a previous 50 makes
    // it 62.5.
    const float next = previous == 0.0f ? level : (previous + level) * 0.5f;
    if (next <= 0.0f) return 0.0f;
    if (next >= 100.0f) return 100.0f;
    return next;
}

} // namespace ridgeline::rules
