/*
 * Counts the player's kills that missed the head and reports a loss to the parent ObjectiveSet
 * once there are more than the allowance. The allowance is read once, at creation; the count and
 * the goal line then work from that stored value.
 */
#include "levelplay/objectives/HeadShotObjective.h"

#include <algorithm>

#include "levelplay/GameController.h"
#include "levelplay/objectives/ObjectiveSet.h"
#include "platform/kits/enemyai/EnemyHealth.h"
#include "progress/MissionInformation.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(HeadShotObjective)

namespace {
constexpr const char* kKilledByPlayer = "Player";
}

void HeadShotObjective::reflect(rl::TypeBuilder<HeadShotObjective>& t) {
    t.field("goal", &HeadShotObjective::goal).field("bodyShotKills", &HeadShotObjective::bodyShotKills);
}

bool HeadShotObjective::serves(const Mission::MissionInformation& mission, int) const {
    return mission.missionType == Mission::missionType::KillEnemyHeadShot;
}

void HeadShotObjective::onCreate() {
    const ObjectiveSet* set = objectiveSet();
    const GameController* level = set ? set->controller() : nullptr;
    const Mission::MissionInformation* mission = level ? level->currentMission() : nullptr;
    // Without a mission allowance_ stays 0, the strictest setting.
    if (!mission) return;
    // The mode's own allowance where the mission's difficulty gives one.
    const Mission::ModeDifficulty* mode = set->difficulty();
    const int allowance = mode ? Mission::ModeDifficulty::orOwn(mode->bodyShotAllowance, mission->bodyShotAllowance)
                               : mission->bodyShotAllowance;
    // A negative allowance would put the goal line's sum off, so it is held at 0: the first
    // body-shot kill then loses.
    allowance_ = std::max(allowance, 0);
}

void HeadShotObjective::enemyKilled(const std::string& hitBody, const std::string& killBy) {
    // Both names are compared exactly, so a kill reported under another killer's name is not
    // counted.
    if (killBy != kKilledByPlayer || hitBody == rl::EnemyHealth::kHeadBoxName) return;
    ++bodyShotKills;
    if (rules::bodyShotFails(bodyShotKills, allowance_)) {
        // Further kills call this again; the set keeps the first reason and ignores the rest.
        if (ObjectiveSet* set = objectiveSet()) set->lose(rules::LossReason::BodyShot);
    }
}

std::string HeadShotObjective::goalLine() const {
    const int allowed = std::max(allowance_ - bodyShotKills, 0);
    return rules::fillPlaceholders(goal, {{"allowed", std::to_string(allowed)}});
}

} // namespace ridgeline
