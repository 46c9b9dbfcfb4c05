#pragma once
// The level's arithmetic, free of scene objects: the heads-up texts, the
// mission clock's reading, the win bonus, the star score and the running
// shot accuracy. All in float where the game computes in float, so the
// edge cases (33.3 exactly, halves of a second) land where players see them.
#include <optional>
#include <string>

namespace ridgeline::rules {

// "12 / 20": enemies left of all.
std::string enemyCounterText(int enemiesLeft, int totalEnemies);
// "<title> : Kill N More Enemey To Complete Level." (the game's own wording).
std::string objectiveText(const std::string& missionTitle, int enemiesLeft);
// "30 / 7": carried rounds / rounds in the magazine.
std::string gunCounterText(int ammo, int bulletsLeft);

// Whole minutes and seconds of a remaining time: minutes floored, the rest
// rounded half to even, 60 seconds carried into the minutes.
struct ClockReading {
    int minutes = 0;
    int seconds = 0;
};
ClockReading clockReading(float totalSeconds);
// "mm:ss", each at least two digits.
std::string clockText(const ClockReading& reading);
// A number as an int, saturated at the int's range (NaN: 0).
int wholeNumber(double value);

struct LevelBonus {
    int levelBouns = 0;
    int levelMedal = 0;
    int timeBouns = 0;
    int healthBouns = 0;
    int headShotBouns = 0;
    int totalBouns = 0;
};
// Cash reward, then the time left and the health, each in whole tens, and
// 10 a head shot.
LevelBonus levelBonus(int missionCashReward, int missionMedalReward, float levelTime, float hitPoints, int headShots);

// The mean of the health percentage and the percentage of mission time left.
float starScore(float hitPoints, float levelTime, float timeToCompleteMission);
// 1 below 33.3, 2 below 66.6, else 3.
int starsFor(float score);

// The lifetime accuracy after a win. One shot per enemy counts as perfect:
// level = roundsNow / (roundsAtStart - enemies) x 100, averaged with the
// previous value unless that is exactly 0, clamped to 0..100. Nothing when
// the divisor is 0 (no measure can be taken).
std::optional<float> updatedShotAccuracy(float previous, float roundsNow, float roundsAtStart, int enemies);

} // namespace ridgeline::rules
