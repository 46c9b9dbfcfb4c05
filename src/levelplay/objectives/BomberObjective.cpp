/*
 * Turns one spawned enemy into a walker on the level's route and loses the mission when it
 * arrives. enemiesSpawned picks the enemy and makes the RouteRunner, onUpdate steps it and reports
 * the loss to the ObjectiveSet, and goalLine reads the same runner for its text. Until bomber_ is
 * set, onUpdate does nothing.
 */
#include "levelplay/objectives/BomberObjective.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "levelplay/GameController.h"
#include "levelplay/objectives/ObjectiveSet.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/kits/enemyai/EnemySteering.h"
#include "progress/MissionInformation.h"

namespace ridgeline {

RL_DEFINE_COMPONENT(BomberObjective)

void BomberObjective::reflect(rl::TypeBuilder<BomberObjective>& t) {
    t.field("goal", &BomberObjective::goal)
        .field("briefing", &BomberObjective::briefing)
        .field("stoppedGoal", &BomberObjective::stoppedGoal)
        .field("walkSpeed", &BomberObjective::walkSpeed)
        .field("reachRadius", &BomberObjective::reachRadius);
}

bool BomberObjective::serves(const Mission::MissionInformation& mission, int) const {
    return mission.missionType == Mission::missionType::SuicideBomber;
}

void BomberObjective::enemiesSpawned(const std::vector<rl::GameObject*>& enemies) {
    const ObjectiveSet* set = objectiveSet();
    const GameController* level = set ? set->controller() : nullptr;
    const rl::GameObject* levelObject = level ? level->levelObject() : nullptr;
    const rl::GameObject* route = levelObject ? levelObject->findChild(kRouteChild) : nullptr;
    // A missing link anywhere in this chain ends in an empty list, and so in the log line below.
    std::vector<glm::vec3> points = route ? routePoints(*route) : std::vector<glm::vec3>{};
    if (points.empty() || enemies.empty()) {
        rl::logLine("bomber mission: no BomberRoute in the level object, or no enemy to walk it");
        return;
    }
    rl::GameObject* chosen = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (rl::GameObject* enemy : enemies) {
        if (!enemy->activeInHierarchy()) continue; // a later zombie wave, held back
        // Straight-line distance to the route's first point: of enemies 12 m and 7 m away, the
        // second is chosen.
        const float d = glm::distance(enemy->position(), points.front());
        if (d < nearest) {
            nearest = d;
            chosen = enemy;
        }
    }
    // Every enemy may be inactive; then no runner is made.
    if (!chosen) return;
    // Moved before settling, so that settle works on the new place.
    chosen->setPosition(points.front());
    rl::EnemySteering::settle(*chosen);
    // set cannot be null here: without it points would be empty and the method would have
    // returned.
    const Mission::ModeDifficulty* mode = set->difficulty();
    const float speed = mode ? Mission::ModeDifficulty::orOwn(mode->bomberWalkSpeed, walkSpeed) : walkSpeed;
    // points is moved away here, so its front has to be read before this.
    bomber_ = std::make_shared<RouteRunner>(*chosen, std::move(points), speed, "Walk", reachRadius);
}

void BomberObjective::onUpdate() {
    if (bomber_ && bomber_->step(rl::world().time().deltaTime)) {
        if (ObjectiveSet* set = objectiveSet()) set->lose(rules::LossReason::BomberReached);
    }
}

std::string BomberObjective::goalLine() const {
    if (!bomber_) return briefing; // the drone shot, before he sets out
    // The runner is kept after the walk ends, which tells a stopped bomber from one not yet
    // chosen.
    if (!bomber_->walking()) return stoppedGoal;
    // Rounded to whole metres: 12.4 reads as 12.
    const int metres = static_cast<int>(std::lround(bomber_->distanceLeft()));
    return rules::fillPlaceholders(goal, {{"metres", std::to_string(metres)}});
}

} // namespace ridgeline
