/*
 * Each function works from its arguments alone, so the callers keep the counters and clocks and
 * ask again when these change. Counts below their range are read as zero or as no waves, not
 * rejected.
 */
#include "levelplay/objectives/ObjectiveRules.h"

#include <algorithm>

namespace ridgeline::rules {

LossReason lossReason(LossReason objectiveReason, bool playerDead, float levelTime) {
    if (objectiveReason != LossReason::None) return objectiveReason;
    if (playerDead) return LossReason::PlayerKilled;
    if (levelTime <= 0.0f) return LossReason::TimeUp;
    return LossReason::None;
}

bool bodyShotFails(int bodyShotKills, int allowance) { return bodyShotKills > std::max(allowance, 0); }

int zombiesInWaves(int count, int size) { return count >= 1 && size >= 1 ? count * size : 0; }

std::vector<int> waveOfEach(int total, int count, int size) {
    std::vector<int> waves(static_cast<std::size_t>(std::max(total, 0)), 0);
    if (count < 1 || size < 1) return waves;
    // With total 7, count 2 and size 3, i / size gives 0 0 0 1 1 1 2; the cap at count - 1 puts
    // the seventh zombie in wave 1 with the others.
    for (int i = 0; i < total; ++i) waves[static_cast<std::size_t>(i)] = std::min(i / size, count - 1);
    return waves;
}

bool nextWaveDue(int livingOut, int releaseWhenLeft, float secondsSinceLastWave, float interval) {
    if (livingOut <= releaseWhenLeft) return true;
    return interval > 0.0f && secondsSinceLastWave >= interval;
}

std::string fillPlaceholders(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
    for (const auto& [name, value] : values) {
        const std::string key = "{" + name + "}";
        // The search goes on after the inserted value, so a value that contains its own
        // placeholder cannot loop forever.
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

} // namespace ridgeline::rules
